import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import { setFixedClock } from '../../platform/clock';
import { resetStore, useFreshStore, type FreshStore } from '../../testing/freshStore';
import {
  appendDailyLog,
  appendMemory,
  appendToFile,
  buildMemoryContext,
  ensureMemoryDir,
  getDailyLog,
  getMemory,
  getSoul,
  listMemoryFiles,
  readFile,
  writeFile,
} from './memory';

// The default texts as the user first sees them, written out independently of the code.
const SOUL = `# Who I Am

I'm your personal AI agent. I help you with daily tasks, answer questions, and remember things for you.

## My Style
- Concise and helpful
- I confirm before taking actions
- I remember your preferences

## What I Can Do
- Answer questions (offline & online)
- Remember things you tell me
- Morning briefings
- Scan documents with camera
- Manage tasks and reminders
`;

const MEMORY = `# Memory

This is where I store things I learn about you. The more we talk, the more useful I become.

## Preferences
- (I'll learn these as we chat)

## Important Dates
- (Tell me birthdays, deadlines, etc.)

## Notes
- (I'll save useful info here)
`;

let store: FreshStore;
let log: ReturnType<typeof vi.spyOn>;

beforeEach(() => {
  store = useFreshStore();
  setFixedClock('2025-03-01T08:15:30.123Z', { timeZone: 'UTC' });
  log = vi.spyOn(console, 'log').mockImplementation(() => undefined);
});
afterEach(() => {
  resetStore();
  vi.restoreAllMocks();
});

describe('ensureMemoryDir', () => {
  test('a first start writes exactly the default texts; a second changes nothing', async () => {
    await ensureMemoryDir();
    expect(store.storage.getItem('cv_settings_mem_SOUL.md')).toBe(SOUL);
    expect(store.storage.getItem('cv_settings_mem_MEMORY.md')).toBe(MEMORY);
    expect(log.mock.calls).toEqual([['✅ Created SOUL.md in SQLite'], ['✅ Created MEMORY.md in SQLite']]);

    await appendMemory('I like tea');
    const memory = await getMemory();
    log.mockClear();
    await ensureMemoryDir();
    expect([await getSoul(), await getMemory()]).toEqual([SOUL, memory]);
    expect(log).not.toHaveBeenCalled();
  });

  test.each([
    ['emptied', '', MEMORY],
    ['a single space', ' ', ' '],
  ])('MEMORY.md %s at start is %s', async (_label, text, expected) => {
    await writeFile('SOUL.md', 'mine');
    await writeFile('MEMORY.md', text);
    await ensureMemoryDir();
    expect([await getSoul(), await getMemory()]).toEqual(['mine', expected]);
  });
});

describe('files and entries', () => {
  test('appendToFile starts each entry on a new line; readFile of an absent file is empty', async () => {
    expect(await readFile('TASKS.md')).toBe('');
    await appendToFile('TASKS.md', 'one');
    await appendToFile('TASKS.md', 'two');
    expect(await readFile('TASKS.md')).toBe('\none\ntwo');
  });

  test('appendMemory adds "- [<UTC time>] <text>" as the last line and notes it on the console', async () => {
    await ensureMemoryDir();
    log.mockClear();
    await appendMemory('I like tea');
    expect(await getMemory()).toBe(`${MEMORY}\n- [2025-03-01T08:15:30.123Z] I like tea`);
    await appendMemory('x'.repeat(80));
    expect(log.mock.calls).toEqual([
      ['✅ Memory saved:', 'I like tea'],
      ['✅ Memory saved:', 'x'.repeat(50)],
    ]);
  });

  test("the daily log at 23:30 in New York is already the next UTC day's file, with the local time", async () => {
    setFixedClock('2025-03-02T04:30:00.000Z', { timeZone: 'America/New_York' });
    await appendDailyLog('Asked about the weather');
    expect(await readFile('2025-03-01.md')).toBe('');
    expect(await getDailyLog()).toMatch(/^\n- \[(11:30:00 PM|23:30:00)\] Asked about the weather$/);
    expect(await getDailyLog('2025-03-02')).toBe(await getDailyLog());
  });

  test('listMemoryFiles gives every memory file sorted by character code', async () => {
    await ensureMemoryDir();
    await appendDailyLog('x');
    await writeFile('forget-log.md', 'y');
    expect(await listMemoryFiles()).toEqual(['2025-03-01.md', 'MEMORY.md', 'SOUL.md', 'forget-log.md']);
  });

  test.each([
    ['appendMemory', () => appendMemory(undefined as unknown as string)],
    ['appendDailyLog', () => appendDailyLog(3 as unknown as string)],
    ['appendToFile', () => appendToFile('MEMORY.md', null as unknown as string)],
  ])('%s refuses a value that is not a text', async (_label, call) => {
    await expect(call()).rejects.toThrow(/must be a text/);
    expect(store.storage.length).toBe(0);
  });

  test('a store failure reaches the caller of appendMemory', async () => {
    store = useFreshStore(64);
    await expect(appendMemory('x'.repeat(100))).rejects.toThrow(/Local storage is full/);
  });
});

describe('buildMemoryContext', () => {
  test('joins identity and memory, without a log section on a day without a log', async () => {
    await writeFile('SOUL.md', 'soul');
    await writeFile('MEMORY.md', 'mem');
    await writeFile('2025-02-28.md', 'yesterday');
    expect(await buildMemoryContext()).toBe('## Identity\nsoul\n\n## Memory\nmem');
  });

  test("adds today's log", async () => {
    await writeFile('SOUL.md', 'soul');
    await writeFile('2025-03-01.md', '- [9:00:00 AM] hello');
    expect(await buildMemoryContext()).toBe("## Identity\nsoul\n\n## Memory\n\n\n## Today's Log\n- [9:00:00 AM] hello");
  });

  test.each([
    ['100', 100],
    ['the default of 2000', undefined],
  ])('cuts at %s characters and marks the cut', async (_label, limit) => {
    await ensureMemoryDir();
    await writeFile('2025-03-01.md', 'L'.repeat(3000));
    const full = `## Identity\n${SOUL}\n\n## Memory\n${MEMORY}\n\n## Today's Log\n${'L'.repeat(3000)}`;
    const max = limit ?? 2000;
    const context = await buildMemoryContext(limit);
    expect(context).toBe(`${full.slice(0, max)}\n...(truncated)`);
    expect(context).toHaveLength(max + 15);
  });

  test('a text of exactly the limit is not cut', async () => {
    await writeFile('SOUL.md', 's');
    const exact = '## Identity\ns\n\n## Memory\n';
    expect(await buildMemoryContext(exact.length)).toBe(exact);
  });
});
