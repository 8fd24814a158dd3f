import { afterEach, beforeEach, describe, expect, test } from 'vitest';
import { setFixedClock } from '../platform/clock';
import {
  appendMemoryFile,
  appendRawLog,
  deleteCustomPersona,
  deleteMemoryFile,
  getCustomPersonas,
  getMemoryFile,
  getOnlineUsageToday,
  getRawLogStats,
  getTodayRawLog,
  incrementOnlineUsage,
  listMemoryStoreFiles,
  saveCustomPersona,
  setMemoryFile,
  setSetting,
  type RawLogEntry,
} from './sqlite';
import { storedHistory } from '../testing/storedHistory';
import { resetStore, useFreshStore, type FreshStore } from '../testing/freshStore';

let store: FreshStore;

beforeEach(() => {
  store = useFreshStore();
  setFixedClock('2025-03-01T08:15:30.123Z');
});
afterEach(resetStore);

describe('online usage', () => {
  test('counts answers per UTC day; the token count is not kept', async () => {
    expect(await getOnlineUsageToday()).toBe(0);
    await incrementOnlineUsage(1500);
    await incrementOnlineUsage(1500);
    expect(await getOnlineUsageToday()).toBe(2);
    expect(store.storage.getItem('cv_settings_usage_2025-03-01')).toBe('2');
    expect(store.storage.length).toBe(1);
  });

  test('at 23:30 in a zone behind UTC the next UTC day is already counting', async () => {
    await incrementOnlineUsage();
    // 23:30 on 1 March in New York is 04:30 UTC on 2 March.
    setFixedClock('2025-03-02T04:30:00.000Z', { timeZone: 'America/New_York' });
    expect(await getOnlineUsageToday()).toBe(0);
    await incrementOnlineUsage();
    expect(store.storage.getItem('cv_settings_usage_2025-03-01')).toBe('1');
    expect(store.storage.getItem('cv_settings_usage_2025-03-02')).toBe('1');
  });

  test.each([
    ['a damaged counter counts as 0', 'lots', 0, '1'],
    ['a decimal text is parsed as an integer', '7', 7, '8'],
    ['leading digits are taken', '3 answers', 3, '4'],
  ])('%s', async (_label, stored, read, after) => {
    store.storage.setItem('cv_settings_usage_2025-03-01', stored);
    expect(await getOnlineUsageToday()).toBe(read);
    await incrementOnlineUsage();
    expect(store.storage.getItem('cv_settings_usage_2025-03-01')).toBe(after);
  });
});

describe('memory-file store', () => {
  test('absent and empty files read as the empty text; delete removes the key', async () => {
    expect(await getMemoryFile('TASKS.md')).toBe('');
    await setMemoryFile('TASKS.md', '');
    expect(await getMemoryFile('TASKS.md')).toBe('');
    await setMemoryFile('TASKS.md', '- buy milk');
    expect(store.storage.getItem('cv_settings_mem_TASKS.md')).toBe('- buy milk');
    await deleteMemoryFile('TASKS.md');
    expect(store.storage.getItem('cv_settings_mem_TASKS.md')).toBeNull();
  });

  test('appending b to a leaves ab, with nothing between', async () => {
    await setMemoryFile('MEMORY.md', 'a');
    await appendMemoryFile('MEMORY.md', 'b');
    expect(await getMemoryFile('MEMORY.md')).toBe('ab');
  });

  test('appends started together all land, in call order', async () => {
    await Promise.all(Array.from({ length: 20 }, (_, i) => appendMemoryFile('MEMORY.md', `[${i}]`)));
    expect(await getMemoryFile('MEMORY.md')).toBe(Array.from({ length: 20 }, (_, i) => `[${i}]`).join(''));
  });

  test('a write after an append that was not awaited still lands last', async () => {
    const append = appendMemoryFile('SOUL.md', 'appended');
    const write = setMemoryFile('SOUL.md', 'replaced');
    await Promise.all([append, write]);
    expect(await getMemoryFile('SOUL.md')).toBe('replaced');
  });

  test('lists only memory files, sorted by character code', async () => {
    for (const name of ['forget-log.md', 'SOUL.md', '2025-03-01.md', 'MEMORY.md', 'proactive-state.json', 'CONTACTS.md']) {
      await setMemoryFile(name, 'x');
    }
    await setSetting('selected_model', 'auto');
    await setSetting('memo', 'not a memory file');
    store.storage.setItem('cv_messages', '[]');
    store.storage.setItem('other_mem_X.md', 'foreign key');
    expect(await listMemoryStoreFiles()).toEqual(['2025-03-01.md', 'CONTACTS.md', 'MEMORY.md', 'SOUL.md', 'forget-log.md', 'proactive-state.json']);
  });

  test.each([
    ['an empty name', ''],
    ['a missing name', undefined],
  ])('refuses %s', async (_label, name) => {
    await expect(setMemoryFile(name as string, 'x')).rejects.toThrow(/memory file name must be a non-empty text/);
    expect(store.storage.length).toBe(0);
  });

  test('a full local storage fails the append and keeps the file as it was', async () => {
    store = useFreshStore(1024);
    await setMemoryFile('MEMORY.md', 'kept');
    await expect(appendMemoryFile('MEMORY.md', 'Ж'.repeat(600))).rejects.toThrow(/Local storage is full: could not save cv_settings_mem_MEMORY.md/);
    expect(await getMemoryFile('MEMORY.md')).toBe('kept');
  });
});

describe('custom personas', () => {
  const persona = (key: string, name: string) => ({ key, icon: '🦊', name, description: '', tone: 'friendly', length: 'medium', creativity: 'balanced', instructions: '' });

  test('saving an existing key replaces the record in place; a new key appends', async () => {
    await saveCustomPersona(persona('custom_1', 'One'));
    await saveCustomPersona(persona('custom_2', 'Two'));
    await saveCustomPersona(persona('custom_3', 'Three'));
    await saveCustomPersona(persona('custom_2', 'Second'));
    expect((await getCustomPersonas()).map((p) => [p.key, p.name])).toEqual([
      ['custom_1', 'One'],
      ['custom_2', 'Second'],
      ['custom_3', 'Three'],
    ]);
  });

  test('delete removes every record with the key; only the first duplicate is replaced', async () => {
    store.storage.setItem('cv_personas', JSON.stringify([persona('a', '1'), persona('b', '2'), persona('a', '3')]));
    await saveCustomPersona(persona('a', 'new'));
    expect((await getCustomPersonas()).map((p) => p.name)).toEqual(['new', '2', '3']);
    await deleteCustomPersona('a');
    expect((await getCustomPersonas()).map((p) => p.key)).toEqual(['b']);
  });

  test('refuses a persona without a text key', async () => {
    await expect(saveCustomPersona({ name: 'x' } as unknown as { key: string })).rejects.toThrow(/text field "key"/);
  });
});

describe('raw log', () => {
  const entry = (content: string, ts = '2025-03-01T08:00:00.000Z'): RawLogEntry => ({ ts, type: 'system', content });

  test('keeps the newest 200 entries', async () => {
    for (let i = 0; i < 201; i++) await appendRawLog(entry(`e${i}`));
    const stored = (storedHistory(store.storage, 'cv_rawlog') as unknown as RawLogEntry[]).slice(-200);
    expect([stored[0]?.content, stored[199]?.content]).toEqual(['e1', 'e200']);
  });

  test('adds its own id after the given fields, replacing any id the caller brought', async () => {
    await appendRawLog({ id: 5, ts: '2025-03-01T08:00:00.000Z', type: 'user', content: 'hi', intent: 'general' });
    expect(store.storage.getItem('cv_rawlog.0')).toBe('[{"ts":"2025-03-01T08:00:00.000Z","type":"user","content":"hi","intent":"general","id":1740816930123}]');
  });

  test("today's entries are those whose ts begins with today's UTC day key", async () => {
    store.storage.setItem('cv_rawlog', JSON.stringify([{ type: 'system', content: 'no ts' }, entry('yesterday', '2025-02-28T23:59:59.999Z'), null]));
    await appendRawLog(entry('early', '2025-03-01T00:00:00.000Z'));
    await appendRawLog(entry('late', '2025-03-01T23:59:59.999Z'));
    expect((await getTodayRawLog()).map((e) => e.content)).toEqual(['early', 'late']);
  });

  test('statistics count the stored day, read today by default, and survive damaged entries', async () => {
    store.storage.setItem(
      'cv_rawlog',
      JSON.stringify([
        null,
        { type: 'user', content: 'no ts', intent: 'question' },
        { ts: '2025-02-28T23:59:59.999Z', type: 'user', content: 'yesterday', intent: 'search' },
        { ts: '2025-03-01T08:00:00.000Z', type: 'assistant', content: 'bad fields', tokensUsed: 'many', durationMs: null },
      ]),
    );
    await appendRawLog({ ts: '2025-03-01T08:00:01.000Z', type: 'user', content: 'remind me', intent: 'reminder' });
    await appendRawLog({ ts: '2025-03-01T08:00:02.000Z', type: 'assistant', content: 'ok', tokensUsed: 30, durationMs: 300 });
    const today = { messages: 1, aiResponses: 2, totalTokens: 30, avgResponseMs: 300, topIntents: { reminder: 1 } };
    expect(await getRawLogStats()).toEqual(today);
    expect(await getRawLogStats('2025-03-01')).toEqual(today);
    expect(await getRawLogStats('2025-02-28')).toEqual({ messages: 1, aiResponses: 0, totalTokens: 0, avgResponseMs: 0, topIntents: { search: 1 } });
  });
});
