import { describe, expect, test } from 'vitest';
import { computeRawLogStats } from './rawLogStats';

const DAY = '2025-03-01';
const user = (intent?: string, ts = `${DAY}T09:00:00.000Z`) => ({ ts, type: 'user', content: 'q', ...(intent ? { intent } : {}) });
const answer = (tokensUsed: unknown, durationMs: unknown, ts = `${DAY}T09:00:01.000Z`) => ({ ts, type: 'assistant', content: 'a', tokensUsed, durationMs });
const zero = { messages: 0, aiResponses: 0, totalTokens: 0, avgResponseMs: 0, topIntents: {} };

describe('activity statistics', () => {
  test.each([
    ['an empty log', [], zero],
    ['errors and system notes count nothing', [{ ts: `${DAY}T01:00:00Z`, type: 'error', content: 'x' }, { ts: `${DAY}T01:00:00Z`, type: 'system', content: 'y' }], zero],
    ['other days are left out', [user('search', '2025-02-28T23:59:59.999Z'), answer(10, 100, '2025-03-02T00:00:00.000Z')], zero],
    [
      'two exchanges: sums tokens, rounds the mean time',
      [user('question'), answer(120, 1000), user('coding'), answer(80, 1001)],
      { messages: 2, aiResponses: 2, totalTokens: 200, avgResponseMs: 1001, topIntents: { question: 1, coding: 1 } },
    ],
    [
      'intents counted in first-appearance order, a user entry without one is still a message',
      [user('coding'), user('question'), user('coding'), user()],
      { messages: 4, aiResponses: 0, totalTokens: 0, avgResponseMs: 0, topIntents: { coding: 2, question: 1 } },
    ],
    [
      'unknown durations (0) stay out of the mean',
      [answer(5, 0), answer(5, 400)],
      { messages: 0, aiResponses: 2, totalTokens: 10, avgResponseMs: 400, topIntents: {} },
    ],
    [
      'malformed fields count as absent, never as NaN',
      [answer('12', 'slow'), answer(Number.NaN, -5), answer(null, Infinity), { ts: 17, type: 'user' }, { type: 'user', content: 'no ts' }, answer(7, 70)],
      { messages: 0, aiResponses: 4, totalTokens: 7, avgResponseMs: 70, topIntents: {} },
    ],
  ])('%s', (_name, entries, expected) => {
    expect(computeRawLogStats(entries, DAY)).toEqual(expected);
  });
});
