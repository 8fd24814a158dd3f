import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import { setFixedClock } from '../../platform/clock';
import { resetStore, useFreshStore, type FreshStore } from '../../testing/freshStore';
import { formatRawStatsForBriefing, formatStats, getTodayRaw, getTodayStats, hookAfterResponse, hookBeforeResponse, hookError, hookSystem } from './rawLog';

let store: FreshStore;

beforeEach(() => {
  store = useFreshStore();
  setFixedClock('2025-03-01T08:15:30.000Z');
});
afterEach(() => {
  resetStore();
  vi.restoreAllMocks();
});

describe('hooks', () => {
  test('one exchange gives a user entry and an assistant entry with facts, model, provider, tokens and duration', async () => {
    const start = hookBeforeResponse('Can you remind me? Thanks!');
    expect(start).toBe(Date.parse('2025-03-01T08:15:30.000Z'));
    setFixedClock('2025-03-01T08:15:31.250Z');
    hookAfterResponse('Sure.\n- Call Anna on 2025-03-02', 'claude-sonnet-4', 'cloud', 120, start);

    expect(await getTodayRaw()).toEqual([
      { ts: '2025-03-01T08:15:30.000Z', type: 'user', content: 'Can you remind me? Thanks!', intent: 'reminder', sentiment: 'positive', facts: [] },
      {
        ts: '2025-03-01T08:15:31.250Z',
        type: 'assistant',
        content: 'Sure.\n- Call Anna on 2025-03-02',
        model: 'claude-sonnet-4',
        provider: 'cloud',
        tokensUsed: 120,
        durationMs: 1250,
        facts: ['Call Anna on 2025-03-02', '- Call Anna on 2025-03-02'],
      },
    ]);
    // Fields a hook does not set are absent from the stored entry, not null.
    expect(store.storage.getItem('cv_rawlog.0')).toContain(
      '{"ts":"2025-03-01T08:15:30.000Z","type":"user","content":"Can you remind me? Thanks!","intent":"reminder","sentiment":"positive","id":1740816930000}',
    );
  });

  test('error and system entries carry type and content only', async () => {
    hookError('Anthropic API error');
    hookSystem('Memory forgotten');
    expect((await getTodayRaw()).map(({ type, content, intent, facts }) => ({ type, content, intent, facts }))).toEqual([
      { type: 'error', content: 'Anthropic API error', intent: undefined, facts: [] },
      { type: 'system', content: 'Memory forgotten', intent: undefined, facts: [] },
    ]);
  });

  test('a failing store only warns "appendRaw failed:"; the caller gets its start time at once', async () => {
    store = useFreshStore(16);
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const start = hookBeforeResponse('hello');
    expect(start).toBe(Date.parse('2025-03-01T08:15:30.000Z'));
    expect(() => {
      hookAfterResponse('answer', 'm', 'local', 1, start);
      hookError('e');
      hookSystem('s');
    }).not.toThrow();
    await vi.waitFor(() => expect(warn).toHaveBeenCalledTimes(4));
    expect(warn.mock.calls.every(([tag, error]) => tag === 'appendRaw failed:' && error instanceof Error)).toBe(true);
  });

  test('bad arguments are logged as readable texts, never thrown over', async () => {
    hookBeforeResponse(undefined as unknown as string);
    hookError(new Error('boom') as unknown as string);
    hookAfterResponse(42 as unknown as string, 'm', 'local', Number.NaN, 'soon' as unknown as number);
    const [user, error, assistant] = await getTodayRaw();
    expect(user).toMatchObject({ content: '', intent: 'general', sentiment: 'neutral' });
    expect(error?.content).toBe('boom');
    expect(assistant).toMatchObject({ content: '42', tokensUsed: 0, durationMs: 0 });
  });

  test("entries of another UTC day are not today's", async () => {
    hookSystem('late yesterday');
    setFixedClock('2025-03-02T00:00:00.000Z');
    hookSystem('just after midnight');
    expect((await getTodayRaw()).map((e) => e.content)).toEqual(['just after midnight']);
  });
});

describe('briefing summary', () => {
  test('says so before the first message, and counts what the hooks logged after it', async () => {
    expect(await formatRawStatsForBriefing()).toBe('No conversations today yet.');
    const start = hookBeforeResponse('how are you?');
    hookAfterResponse('fine', 'm', 'p', 7, start);
    expect(await getTodayStats()).toMatchObject({ messages: 1, aiResponses: 1, totalTokens: 7, topIntents: { question: 1 } });
    expect(await formatRawStatsForBriefing()).toMatch(/^📊 Today: 1 messages, 1 AI responses\n⚡ Avg response: \d+ms, 7 tokens used\n🎯 Top intents: question\(1\)$/);
  });

  test.each([
    [
      'the three most frequent intents, highest first',
      { reminder: 1, question: 5, coding: 3, general: 2 },
      '\n🎯 Top intents: question(5), coding(3), general(2)',
    ],
    ['no intent line without intents', {}, ''],
  ])('%s', (_label, topIntents, intentLine) => {
    expect(formatStats({ messages: 4, aiResponses: 3, totalTokens: 900, avgResponseMs: 1200, topIntents })).toBe(
      `📊 Today: 4 messages, 3 AI responses\n⚡ Avg response: 1200ms, 900 tokens used${intentLine}`,
    );
  });
});
