import { afterEach, beforeEach, describe, expect, test } from 'vitest';
import { setClock, setFixedClock } from '../platform/clock';
import { clearMessages, getMessages, saveMessage, searchHistory } from './sqlite';
import { resetStore, useFreshStore, type FreshStore } from '../testing/freshStore';
import { storedHistory, storedHistoryKeys } from '../testing/storedHistory';

let store: FreshStore;

beforeEach(() => {
  store = useFreshStore();
  setFixedClock('2025-03-01T08:15:30.123Z');
});
afterEach(resetStore);

/** Saves user messages "m0", "m1", … one millisecond apart. */
async function saveNumbered(count: number, text = (i: number) => `m${i}`): Promise<void> {
  let ms = Date.parse('2025-03-01T00:00:00.000Z');
  setClock(() => new Date(ms));
  for (let i = 0; i < count; i++) {
    await saveMessage('user', text(i));
    ms += 1;
  }
}

describe('message records', () => {
  test('a user message carries id, role, content, tokens_used 0 and created_at, in that order, with no null fields', async () => {
    await saveMessage('user', 'hi');
    expect(store.storage.getItem('cv_messages.0')).toBe(
      '[{"id":1740816930123,"role":"user","content":"hi","tokens_used":0,"created_at":"2025-03-01T08:15:30.123Z"}]',
    );
  });

  test('an answer carries model and model_type between content and tokens_used', async () => {
    await saveMessage('assistant', 'hello', 'claude-sonnet-4', 'online', 42);
    await saveMessage('assistant', 'offline', undefined, 'offline');
    expect(storedHistory(store.storage)).toEqual([
      { id: 1740816930123, role: 'assistant', content: 'hello', model: 'claude-sonnet-4', model_type: 'online', tokens_used: 42, created_at: '2025-03-01T08:15:30.123Z' },
      { id: 1740816930123, role: 'assistant', content: 'offline', model_type: 'offline', tokens_used: 0, created_at: '2025-03-01T08:15:30.123Z' },
    ]);
    expect(Object.keys((await getMessages())[1] ?? {})).toEqual(['id', 'role', 'content', 'model', 'model_type', 'tokens_used', 'created_at']);
  });

  test('an answer\'s marks come last and only when set; an unset or false mark leaves no field', async () => {
    await saveMessage('assistant', 'cut', 'gemini-2.5-flash', 'online', 7, { stopped: true, ending: 'length' });
    await saveMessage('assistant', 'filtered', 'gpt-4o', 'online', undefined, { ending: 'safety' });
    await saveMessage('assistant', 'whole', 'gpt-4o', 'online', undefined, {});
    await saveMessage('assistant', 'from older code', 'gpt-4o', 'online', undefined, { stopped: false, ending: null } as unknown as object);
    const [cut, filtered, whole, older] = storedHistory(store.storage);
    expect(Object.keys(cut ?? {})).toEqual(['id', 'role', 'content', 'model', 'model_type', 'tokens_used', 'created_at', 'stopped', 'ending']);
    expect(cut).toMatchObject({ tokens_used: 7, stopped: true, ending: 'length' });
    expect(filtered).not.toHaveProperty('stopped');
    expect(filtered).toHaveProperty('ending', 'safety');
    for (const record of [whole, older]) expect(Object.keys(record ?? {})).toEqual(['id', 'role', 'content', 'model', 'model_type', 'tokens_used', 'created_at']);
  });

  test('the 501st message pushes out the oldest; getMessages gives the newest 50, newest first', async () => {
    await saveNumbered(501);
    const kept = (await getMessages(500)).reverse();
    expect(kept).toHaveLength(500);
    expect(kept[0]?.content).toBe('m1');
    expect(kept[499]?.content).toBe('m500');
    // Records beyond the cap stay on disk only until their whole page is beyond it.
    expect(storedHistory(store.storage).length).toBeLessThan(500 + 25);

    const newest = await getMessages();
    expect(newest).toHaveLength(50);
    expect(newest.map((m) => m.content).slice(0, 2)).toEqual(['m500', 'm499']);
    expect(newest[49]?.content).toBe('m451');
  });

  test.each([
    ['no limit', undefined, ['m4', 'm3', 'm2', 'm1', 'm0']],
    ['limit 2', 2, ['m4', 'm3']],
    ['limit larger than the list', 99, ['m4', 'm3', 'm2', 'm1', 'm0']],
    ['limit 0', 0, []],
    ['negative limit', -1, []],
    ['fractional limit', 2.7, ['m4', 'm3']],
    ['NaN falls back to 50', Number.NaN, ['m4', 'm3', 'm2', 'm1', 'm0']],
  ])('getMessages with %s', async (_label, limit, contents) => {
    await saveNumbered(5);
    expect((await getMessages(limit)).map((m) => m.content)).toEqual(contents);
  });

  test('clearMessages leaves an empty list', async () => {
    await saveNumbered(3);
    await clearMessages();
    expect(storedHistoryKeys(store.storage)).toEqual([]);
    expect(await getMessages()).toEqual([]);
  });

  test.each([
    ['not JSON', 'not json{'],
    ['an object', '{"id":1}'],
    ['JSON null', 'null'],
    ['a text', '"hello"'],
    ['empty', ''],
  ])('a damaged list (%s) reads as empty and the next save writes a list of one', async (_label, damaged) => {
    store.storage.setItem('cv_messages', damaged);
    expect(await getMessages()).toEqual([]);
    await saveMessage('user', 'fresh');
    expect(storedHistory(store.storage)).toHaveLength(1);
  });

  test('entries that are not records are skipped rather than handed to readers', async () => {
    store.storage.setItem('cv_messages', '[null, 3, "x", [1], {"id":1,"role":"user","content":"kept","tokens_used":0,"created_at":"t"}]');
    expect((await getMessages()).map((m) => m.content)).toEqual(['kept']);
  });

  test.each([
    ['role', () => saveMessage('system' as 'user', 'x'), /role must be "user" or "assistant"/],
    ['content', () => saveMessage('user', undefined as unknown as string), /content must be a text/],
    ['stopped mark', () => saveMessage('assistant', 'x', undefined, undefined, undefined, { stopped: 'yes' as unknown as true }), /stopped mark must be true or left out, not "yes"/],
    ['empty ending', () => saveMessage('assistant', 'x', undefined, undefined, undefined, { ending: '' }), /ending must be a non-empty text or left out, not ""/],
    ['ending that is not a text', () => saveMessage('assistant', 'x', undefined, undefined, undefined, { ending: 1 as unknown as string }), /ending must be a non-empty text or left out, not 1/],
  ])('refuses a bad %s without touching the list', async (_label, save, message) => {
    await expect(save()).rejects.toThrow(message);
    expect(storedHistoryKeys(store.storage)).toEqual([]);
  });
});

describe('searchHistory', () => {
  test('matches case-insensitively and returns matches newest first', async () => {
    await saveMessage('user', 'hello there');
    await saveMessage('assistant', 'Nothing here');
    await saveMessage('assistant', 'Say HeLLo back');
    expect((await searchHistory('HELLO')).map((m) => m.content)).toEqual(['Say HeLLo back', 'hello there']);
  });

  test('matches non-Latin text case-insensitively', async () => {
    await saveMessage('user', 'Привет, мир');
    expect((await searchHistory('ПРИВЕТ')).map((m) => m.content)).toEqual(['Привет, мир']);
  });

  test.each([
    ['no limit keeps the ten newest of eleven', undefined, ['hit 10', 'hit 9', 'hit 8', 'hit 7', 'hit 6', 'hit 5', 'hit 4', 'hit 3', 'hit 2', 'hit 1']],
    ['limit 3', 3, ['hit 10', 'hit 9', 'hit 8']],
    ['limit 0', 0, []],
  ])('%s', async (_label, limit, contents) => {
    await saveNumbered(22, (i) => (i % 2 === 0 ? `hit ${i / 2}` : `miss ${i}`));
    expect((await searchHistory('HIT', limit)).map((m) => m.content)).toEqual(contents);
  });

  test('records without text content never match', async () => {
    store.storage.setItem('cv_messages', '[{"id":1,"role":"user"},{"id":2,"role":"user","content":42},{"id":3,"role":"user","content":"42"}]');
    expect((await searchHistory('4')).map((m) => m.id)).toEqual([3]);
    expect((await searchHistory('')).map((m) => m.id)).toEqual([3]);
  });
});

describe('a full local storage', () => {
  test('fails saveMessage with a clear error and keeps the previous list; the next save appends to that list', async () => {
    store = useFreshStore(4096);
    await saveMessage('user', 'first');
    const before = storedHistory(store.storage);
    await expect(saveMessage('user', 'Ж'.repeat(2000))).rejects.toThrow(/^Local storage is full: could not save cv_messages/);
    expect(storedHistory(store.storage)).toEqual(before);
    await saveMessage('user', 'third');
    expect((await getMessages()).map((m) => m.content)).toEqual(['third', 'first']);
  });
});

describe('saves in a row', () => {
  test.each<[string, (storage: Storage) => Promise<void> | void, string[]]>([
    ['the list is cleared', () => clearMessages(), ['after']],
    ['another copy of the list is written', (storage) => storage.setItem('cv_messages.0', JSON.stringify([{ id: 1, role: 'user', content: 'restored', tokens_used: 0, created_at: '2025-01-01T00:00:00.000Z' }])), ['after', 'restored']],
    ['the stored list is damaged', (storage) => storage.setItem('cv_messages.0', '[{"id": 1,'), ['after']],
  ])('append to what is stored when, between two saves, %s', async (_name, change, expected) => {
    await saveNumbered(3);
    await change(store.storage);
    await saveMessage('user', 'after');
    expect((await getMessages()).map((m) => m.content)).toEqual(expected);
  });
});
