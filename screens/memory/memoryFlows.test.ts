// The Memory screen's flows over a real in-memory store, with the user's
// answers given through a stand-in for the dialogs.
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { setFixedClock } from '../../platform/clock';
import { MEMORY_FILE, appendMemory, readFile, writeFile } from '../../services/memory/memory';
import { FakeScreenUi, settle } from '../../testing/fakeScreenUi';
import { resetStore, useFreshStore } from '../../testing/freshStore';
import { MEMORY_AREAS } from './areas';
import { memoryListRows } from './memoryEntries';
import { createMemoryScreen, hasUnsavedChanges, storeDeps, type MemoryDeps } from './memoryScreenState';

const area = (name: string) => {
  const found = MEMORY_AREAS.find((a) => a.name === name);
  if (!found) throw new Error(name);
  return found;
};

let fake: FakeScreenUi;
let saved: { name: string; type: string; text: string }[];

function screen(over: Partial<MemoryDeps> = {}) {
  return createMemoryScreen(fake.ui, {
    ...storeDeps,
    saveTextFile: (name, type, text) => {
      saved.push({ name, type, text });
      return Promise.resolve('saved');
    },
    ...over,
  });
}

beforeEach(() => {
  useFreshStore();
  setFixedClock('2025-03-01T08:15:30.123Z');
  fake = new FakeScreenUi();
  saved = [];
});
afterEach(() => resetStore());

describe('memory list', () => {
  it('a delete keeps what was remembered after the view opened', async () => {
    await writeFile(MEMORY_FILE, '# Memory\n- [t1] likes tea\n- [t2] lives in Lisbon');
    const s = screen();
    await s.openArea(area('Long-term Memory'));
    await appendMemory('owns a bike');
    const lisbon = memoryListRows(s.file.value!.text).entries[1]!;
    s.askDelete(lisbon);
    expect(fake.titles).toEqual(['Delete? / Remove: "lives in Lisbon"?']);
    await fake.press('Delete?', 'Delete');
    const stored = await readFile(MEMORY_FILE);
    expect(stored).toBe('# Memory\n- [t1] likes tea\n- [2025-03-01T08:15:30.123Z] owns a bike');
    expect(s.file.value?.text).toBe(stored);
    expect(hasUnsavedChanges(s.file.value)).toBe(false);
    s.back();
    expect(s.file.value).toBeNull();
  });

  it('Cancel deletes nothing', async () => {
    await writeFile(MEMORY_FILE, '- [t] x');
    const s = screen();
    await s.openFile(MEMORY_FILE);
    s.askDelete(memoryListRows(s.file.value!.text).entries[0]!);
    await fake.press('Delete?', 'Cancel');
    expect(await readFile(MEMORY_FILE)).toBe('- [t] x');
  });

  it.each([
    ['blank', '   ', '# Memory'],
    ['trimmed', '  plays chess ', '# Memory\n- [2025-03-01T08:15:30.123Z] plays chess'],
  ])('add from the list with a %s answer', async (_case, answer, expected) => {
    await writeFile(MEMORY_FILE, '# Memory');
    const s = screen();
    await s.openFile(MEMORY_FILE);
    s.addFromList();
    await fake.answer('Add Memory', answer);
    expect(await readFile(MEMORY_FILE)).toBe(expected);
    expect(s.file.value?.text).toBe(expected);
  });

  it('add from the main list opens the memory list on the fresh file', async () => {
    const s = screen();
    s.addFromMain();
    await fake.answer('Add Memory', 'speaks Greek');
    expect(s.file.value).toMatchObject({ name: MEMORY_FILE, text: '\n- [2025-03-01T08:15:30.123Z] speaks Greek', editing: false });
  });

  it('a refused delete says why and keeps the view', async () => {
    await writeFile(MEMORY_FILE, '- [t] x\n- [t] y');
    const s = screen({ writeFile: () => Promise.reject(new Error('Local storage is full: could not save')) });
    await s.openFile(MEMORY_FILE);
    s.askDelete(memoryListRows(s.file.value!.text).entries[0]!);
    await fake.press('Delete?', 'Delete');
    expect(fake.titles).toEqual(['Error / Local storage is full: could not save']);
    expect(s.file.value?.text).toBe('- [t] x\n- [t] y');
  });
});

describe('file views', () => {
  it('an absent file opens with no text; Back after typing asks, Keep editing keeps the text', async () => {
    const s = screen();
    await s.openArea(area('Knowledge Graph'));
    expect(s.file.value).toMatchObject({ name: 'graph.json', text: '', editing: false });
    s.edit();
    s.setText('{}');
    s.back();
    await fake.press('Unsaved changes', 'Keep editing');
    expect(s.file.value?.text).toBe('{}');
    s.back();
    await fake.press('Unsaved changes', 'Discard');
    expect(s.file.value).toBeNull();
    expect(await readFile('graph.json')).toBe('');
  });

  it('a file that was empty when opened and written elsewhere since is asked about before saving over it', async () => {
    const s = screen();
    await s.openArea(area('Knowledge Graph'));
    s.edit();
    s.setText('{"entities": []}');
    await writeFile('graph.json', '{"entities": ["kept"]}');
    await s.save();
    expect(fake.titles).toEqual(['Changed elsewhere / This file changed since you opened it. Save your version anyway?']);
    await fake.press('Changed elsewhere', 'Cancel');
    expect(await readFile('graph.json')).toBe('{"entities": ["kept"]}');
  });

  it('save writes, feels success and alerts; a change made elsewhere is asked about first', async () => {
    await writeFile('habits', 'runs');
    const s = screen();
    await s.openFile('habits');
    s.edit();
    s.setText('runs daily');
    await writeFile('habits', 'swims');
    await s.save();
    expect(fake.titles).toEqual(['Changed elsewhere / This file changed since you opened it. Save your version anyway?']);
    await fake.press('Changed elsewhere', 'Cancel');
    expect(await readFile('habits')).toBe('swims');
    expect(s.file.value?.editing).toBe(true);
    await s.save();
    await fake.press('Changed elsewhere', 'Save');
    expect(await readFile('habits')).toBe('runs daily');
    expect(fake.titles).toEqual(['✅ Saved / habits updated.']);
    expect(fake.felt).toEqual(['success']);
    expect(s.file.value).toMatchObject({ baseline: 'runs daily', editing: false });
    // Saved over once, the next save of the same view goes through without asking.
    s.edit();
    s.setText('runs twice');
    await s.save();
    expect(await readFile('habits')).toBe('runs twice');
  });

  it('a refused write shows its message and keeps the typed text', async () => {
    useFreshStore(64);
    const s = screen();
    await s.openFile('habits');
    s.edit();
    s.setText('x'.repeat(200));
    await s.save();
    expect(fake.titles[0]).toMatch(/^Error \/ Local storage is full/);
    expect(s.file.value).toMatchObject({ text: 'x'.repeat(200), editing: true });
    expect(hasUnsavedChanges(s.file.value)).toBe(true);
  });

  it('a read failure alerts and opens nothing', async () => {
    const s = screen({ readFile: () => Promise.reject(new Error('gone')) });
    await s.openArea(area('Habit Tracker'));
    expect(fake.titles).toEqual(['Error / Could not read file']);
    expect(s.file.value).toBeNull();
  });

  it('"raw/today" saved becomes a file that the next export lists', async () => {
    const s = screen({ getTodayRaw: () => Promise.resolve([{ ts: '2025-03-01T08:00:00.000Z', type: 'user', content: 'hello', facts: [] }]) });
    await s.openArea(area('Raw Logs'));
    expect(s.file.value?.name).toBe('raw/today');
    s.back();
    expect(s.file.value).toBeNull();
    expect(fake.shown).toEqual([]);
    await s.openArea(area('Raw Logs'));
    s.edit();
    await s.save();
    await fake.press('✅ Saved', 'OK');
    await s.exportAll();
    expect(saved).toHaveLength(1);
    expect(saved[0]).toMatchObject({ name: 'corvanta-memory-export.md', type: 'text/markdown' });
    expect(saved[0]?.text).toContain('## FILE: raw/today');
    expect(fake.felt).toEqual(['success', 'success']);
  });
});

describe('export', () => {
  it.each([
    ['a failure with a message', () => Promise.reject(new Error('disk full')), 'Export failed / disk full'],
    ['a failure without one', () => Promise.reject(new Error('')), 'Export failed / Unknown error'],
  ])('%s alerts', async (_case, saveTextFile, title) => {
    const s = screen({ saveTextFile });
    await s.exportAll();
    expect(fake.titles).toEqual([title]);
  });

  it('a cancelled save is silent', async () => {
    const s = screen({ saveTextFile: () => Promise.resolve('cancelled') });
    await s.exportAll();
    expect(fake.shown).toEqual([]);
    expect(fake.felt).toEqual([]);
  });
});

describe('statistics', () => {
  it('count today\'s facts and keep the old numbers when the statistics fail', async () => {
    let fail = false;
    const s = screen({
      getTodayStats: () => (fail ? Promise.reject(new Error('x')) : Promise.resolve({ messages: 4, aiResponses: 0, totalTokens: 0, avgResponseMs: 0, topIntents: {} })),
      getTodayRaw: () => Promise.resolve([{ ts: '', type: 'assistant', content: '', facts: ['a', 'b'] }, { ts: '', type: 'user', content: '', facts: [] }]),
    });
    await s.refreshStats();
    expect(s.stats.value).toEqual({ messages: 4, facts: 2, entities: 0 });
    fail = true;
    await s.refreshStats();
    expect(s.stats.value).toEqual({ messages: 4, facts: 2, entities: 0 });
  });

  it('a failure in counting facts alone gives 0 facts', async () => {
    const s = screen({ getTodayRaw: () => Promise.reject(new Error('x')) });
    await s.refreshStats();
    await settle();
    expect(s.stats.value).toEqual({ messages: 0, facts: 0, entities: 0 });
  });
});
