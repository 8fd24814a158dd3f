// The daily digest written from the stored log and MEMORY.md.
import { afterEach, beforeEach, describe, expect, test } from 'vitest';
import { setFixedClock } from '../../platform/clock';
import { appendRawLog, type RawLogEntry } from '../../storage/sqlite';
import { resetStore, useFreshStore } from '../../testing/freshStore';
import { composeDigest, digestFileText, digestPastDays, runAutoDigest } from './dailyDigest';
import { listMemoryFiles, readFile, writeFile } from './memory';

const DAY = '2025-03-01';
const zero = { messages: 0, aiResponses: 0, totalTokens: 0, avgResponseMs: 0, topIntents: {} };
const at = (time: string) => `${DAY}T${time}.000Z`;

describe('digest content', () => {
  test.each<[string, RawLogEntry[], string, { asked: string[]; decided: string[]; learned: string[] }]>([
    ['nothing that day', [{ ts: '2025-02-28T10:00:00.000Z', type: 'user', content: 'old' }], '- [2025-02-28] ✅ old plan', { asked: [], decided: [], learned: [] }],
    [
      'questions once each, flattened; decisions from marked entries and system notes; facts from memory and answers',
      [
        { ts: at('08:00:00'), type: 'user', content: 'Book\n  the   train' },
        { ts: at('08:00:01'), type: 'assistant', content: 'ok', facts: ['Train leaves 2025-03-02', 42 as unknown as string] },
        { ts: at('08:01:00'), type: 'user', content: 'Book the train' },
        { ts: at('08:02:00'), type: 'system', content: 'Forgot 1 entries matching "tea"' },
        { ts: at('08:03:00'), type: 'error', content: 'network down' },
      ],
      ['# Memory', '- [2025-02-28T09:00:00.000Z] likes coffee', `- [${at('08:00:05')}] likes trains`, `- [${DAY}] ✅ take the 9:10 train`, `- [${DAY}] 🎯 window seats`].join('\n'),
      {
        asked: ['Book the train'],
        decided: ['take the 9:10 train', 'Forgot 1 entries matching "tea"'],
        learned: ['likes trains', '🎯 window seats', 'Train leaves 2025-03-02'],
      },
    ],
  ])('%s', (_name, entries, memory, expected) => {
    const digest = composeDigest(DAY, zero, entries, memory);
    expect({ asked: digest.asked, decided: digest.decided, learned: digest.learned }).toEqual(expected);
  });

  test('the file text: numbers, intents, sections, a long list cut with a count', () => {
    const asked = Array.from({ length: 22 }, (_, i) => `q${i}`);
    const text = digestFileText({ day: DAY, stats: { ...zero, messages: 22, aiResponses: 1, totalTokens: 9, avgResponseMs: 5, topIntents: { coding: 2 } }, asked, decided: [], learned: ['x'] });
    expect(text.split('\n')).toEqual([
      `# Digest ${DAY}`,
      '',
      '📊 22 messages, 1 AI responses, 9 tokens, avg response 5ms',
      '🎯 Intents: coding 2',
      '',
      '## Asked',
      ...asked.slice(0, 20).map((q) => `- ${q}`),
      '- … and 2 more',
      '',
      '## Decided',
      '- (nothing)',
      '',
      '## Learned',
      '- x',
    ]);
  });
});

describe('writing digests', () => {
  beforeEach(() => {
    useFreshStore();
    setFixedClock(`${DAY}T12:00:00.000Z`);
  });
  afterEach(resetStore);

  test("today's digest is written from the stored log; a day without activity writes nothing", async () => {
    await runAutoDigest();
    expect(await listMemoryFiles()).toEqual([]);
    await appendRawLog({ ts: at('09:00:00'), type: 'user', content: 'plan the week', intent: 'general' });
    await appendRawLog({ ts: at('09:00:02'), type: 'assistant', content: '- call Anna on Monday', tokensUsed: 12, durationMs: 2000, facts: ['call Anna on Monday'] });
    await runAutoDigest();
    const text = await readFile(`digests/${DAY}.md`);
    expect(text).toContain('📊 1 messages, 1 AI responses, 12 tokens, avg response 2000ms');
    expect(text).toContain('## Asked\n- plan the week');
    expect(text).toContain('## Learned\n- call Anna on Monday');
  });

  test('at start-up the past days without a digest get one; digested days and today are left alone', async () => {
    await appendRawLog({ ts: '2025-02-27T09:00:00.000Z', type: 'user', content: 'first day' });
    await appendRawLog({ ts: '2025-02-28T09:00:00.000Z', type: 'user', content: 'second day' });
    await appendRawLog({ ts: at('09:00:00'), type: 'user', content: 'today' });
    await writeFile('digests/2025-02-28.md', 'kept as the user left it');
    expect(await digestPastDays()).toEqual(['2025-02-27']);
    expect(await readFile('digests/2025-02-27.md')).toContain('- first day');
    expect(await readFile('digests/2025-02-28.md')).toBe('kept as the user left it');
    expect(await listMemoryFiles()).not.toContain(`digests/${DAY}.md`);
  });
});
