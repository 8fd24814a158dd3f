import { afterEach, beforeEach, describe, expect, test } from 'vitest';
import { setFixedClock } from '../../platform/clock';
import { appendRawLog } from '../../storage/sqlite';
import { resetStore, useFreshStore } from '../../testing/freshStore';
import { SUGGESTIONS, analyzePatterns, getProactiveSuggestions } from './facts';
import { readFile, writeFile } from '../memory/memory';
import { moodOf, timeOfDay } from './patterns';
import { hookBeforeResponse } from '../memory/rawLog';

// Moments in the platform's own zone, so the local hour is what the test says.
const localMoment = (day: number, hour: number) => new Date(2025, 2, day, hour, 0, 0);

beforeEach(() => {
  useFreshStore();
  setFixedClock(localMoment(3, 14));
});

afterEach(resetStore);

const userSays = (...messages: string[]) => messages.forEach((message) => hookBeforeResponse(message));

describe('analyzePatterns', () => {
  test('three reminders create the pattern at 0.5; a later day with three more raises it to 0.6', async () => {
    userSays('remind me to call mum', 'Remind me at 5', 'напомни про встречу', 'hello');
    const first = await analyzePatterns();
    const createdAt = localMoment(3, 14).toISOString();
    expect(first.patterns).toEqual([
      {
        type: 'recurring',
        description: 'User frequently asks reminder questions',
        trigger: 'intent:reminder',
        suggestedAction: 'Proactively provide reminder information',
        confidence: 0.5,
        lastSeen: createdAt,
        count: 3,
      },
    ]);

    setFixedClock(localMoment(4, 14));
    userSays('remind me a', 'remind me b', 'remind me c', 'remind me d');
    const second = await analyzePatterns();
    expect(second.patterns).toHaveLength(1);
    expect(second.patterns[0]).toMatchObject({ confidence: 0.6, count: 4, lastSeen: localMoment(4, 14).toISOString() });
  });

  test('confidence climbs in steps of 0.1 to at most 1', async () => {
    userSays('remind me a', 'remind me b', 'remind me c');
    const seen: number[] = [];
    for (let run = 0; run < 7; run++) seen.push((await analyzePatterns()).patterns[0]!.confidence);
    expect(seen).toEqual([0.5, 0.6, 0.7, 0.8, 0.9, 1, 1]);
  });

  test('writes the state with two-space indentation and fields in order', async () => {
    userSays('remind me a', 'remind me b', 'remind me c');
    const state = await analyzePatterns();
    const text = await readFile('proactive-state.json');
    expect(text).toBe(JSON.stringify(state, null, 2));
    expect(Object.keys(JSON.parse(text) as object)).toEqual(['patterns', 'suggestions', 'lastAnalyzed', 'emotionalTrend']);
    expect(Object.keys(state.patterns[0]!)).toEqual([
      'type',
      'description',
      'trigger',
      'suggestedAction',
      'confidence',
      'lastSeen',
      'count',
    ]);
  });

  test('intents below three today leave older patterns as they are; entries without an intent count as general', async () => {
    const old = {
      type: 'recurring',
      description: 'User frequently asks coding questions',
      trigger: 'intent:coding',
      suggestedAction: 'Proactively provide coding information',
      confidence: 0.7,
      lastSeen: '2025-02-01T10:00:00.000Z',
      count: 5,
    };
    await writeFile('proactive-state.json', JSON.stringify({ patterns: [old], suggestions: [], lastAnalyzed: '', emotionalTrend: 'neutral' }));
    userSays('fix this code');
    for (const content of ['a', 'b', 'c']) await appendRawLog({ ts: localMoment(3, 14).toISOString(), type: 'user', content });
    await appendRawLog({ ts: localMoment(3, 14).toISOString(), type: 'assistant', content: 'code code code' });

    const state = await analyzePatterns();
    expect(state.patterns).toEqual([old, expect.objectContaining({ trigger: 'intent:general', count: 3 })]);
  });

  test.each([
    ['empty', ''],
    ['not JSON', '{"patterns": ['],
    ['without patterns', '{"suggestions": ["x"]}'],
    ['with a damaged pattern', '{"patterns": [null]}'],
    ['with a pattern whose confidence is text', '{"patterns": [{"trigger": "intent:reminder", "confidence": "high"}]}'],
  ])('a state file that is %s is replaced by a fresh state', async (_name, stored) => {
    await writeFile('proactive-state.json', stored);
    userSays('remind me a', 'remind me b', 'remind me c');
    const state = await analyzePatterns();
    expect(state.patterns).toEqual([expect.objectContaining({ trigger: 'intent:reminder', confidence: 0.5 })]);
  });

  test.each([
    ['positive mood', 14, ['great!', 'perfect', 'огонь'], [SUGGESTIONS.positive], 'positive'],
    ['frustrated', 14, ['wtf'], [SUGGESTIONS.negative], 'negative'],
    ['a late night streak', 23, Array.from({ length: 11 }, (_, i) => `note ${i}`), [SUGGESTIONS.nightStreak], 'neutral'],
    ['ten messages at night are no streak', 23, Array.from({ length: 10 }, (_, i) => `note ${i}`), [], 'neutral'],
    ['a quiet morning', 9, [], [SUGGESTIONS.morningBriefing], 'neutral'],
    ['a quiet early morning', 7, [], [], 'neutral'],
  ])('suggestions for %s', async (_name, hour, messages, suggestions, trend) => {
    setFixedClock(localMoment(3, hour));
    userSays(...messages);
    expect(await analyzePatterns()).toMatchObject({ suggestions, emotionalTrend: trend, lastAnalyzed: localMoment(3, hour).toISOString() });
    expect(await getProactiveSuggestions()).toEqual(suggestions);
  });
});

describe('moodOf', () => {
  test.each([
    [['great and perfect 👍'], 'neutral'], // each list counts once per message
    [['great', 'perfect'], 'positive'],
    [['broken'], 'neutral'],
    [['broken', 'ошибка'], 'negative'],
    [['зачем???'], 'negative'],
    [['Great!!!'], 'neutral'], // +1 and −2 in the same message, lower-cased
    [['bug', 'bug', 'bug', 'great', 'great', 'great', 'great'], 'positive'], // only the last five count
    [[], 'neutral'],
  ])('%j → %s', (messages, trend) => {
    expect(moodOf(messages)).toBe(trend);
  });
});

test.each([
  [0, 'early morning'],
  [7, 'early morning'],
  [8, 'morning'],
  [11, 'morning'],
  [12, 'afternoon'],
  [17, 'evening'],
  [21, 'evening'],
  [22, 'night'],
])('hour %i is %s', (hour, period) => {
  expect(timeOfDay(hour)).toBe(period);
});

describe('getProactiveSuggestions', () => {
  test.each([
    ['no state', null, []],
    ['a state that is not JSON', 'oops', []],
    ['a state without suggestions', '{"patterns": []}', []],
    ['a stored state', JSON.stringify({ patterns: [], suggestions: ['a', 'b'] }), ['a', 'b']],
  ])('with %s', async (_name, stored, expected) => {
    if (stored !== null) await writeFile('proactive-state.json', stored);
    expect(await getProactiveSuggestions()).toEqual(expected);
  });
});
