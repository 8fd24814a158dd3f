import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import { setClock } from '../platform/clock';
import { useStorage } from './backend';
import { forgetPagedLists } from './pagedList';
import { MESSAGE_CAP, getMessages, saveMessage, searchHistory } from './messages';
import { forgetIndexes } from './textIndex';
import { resetStore } from '../testing/freshStore';
import { MemoryStorage } from '../testing/memoryStorage';
import { storedHistory, storedHistoryKeys } from '../testing/storedHistory';

/** A Storage with WebKit's quota that can also refuse chosen writes, as a full disk or a crash between writes would. */
class RefusingStorage extends MemoryStorage {
  refuse: (key: string, value: string) => boolean = () => false;

  override setItem(key: string, value: string): void {
    if (this.refuse(key, value)) throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    super.setItem(key, value);
  }
}

let storage: RefusingStorage;

function restart(): void {
  forgetPagedLists();
  forgetIndexes();
}

beforeEach(() => {
  storage = new RefusingStorage();
  useStorage(storage);
  vi.spyOn(console, 'warn').mockImplementation(() => undefined);
  restart();
  let ms = Date.parse('2025-06-01T00:00:00.000Z');
  setClock(() => new Date(ms++));
});
afterEach(() => {
  vi.restoreAllMocks();
  restart();
  resetStore();
});

/** A history as the earlier single-list layout stored it: `count` messages, alternating user and answer, mixed scripts and Markdown. */
function singleListStore(count: number): Record<string, unknown>[] {
  const records: Record<string, unknown>[] = [];
  for (let i = 0; i < count; i++) {
    const at = Date.parse('2025-01-01T00:00:00.000Z') + i * 60_000;
    const user = i % 2 === 0;
    const content = user ? `Вопрос ${i}: как дела с "кавычками" и \\ слэшем?` : `## Ответ ${i}\n\n- point one\n- **point** two 🚀\n\n\`\`\`ts\nconst x = ${i};\n\`\`\``;
    const record: Record<string, unknown> = { id: at, role: user ? 'user' : 'assistant', content };
    if (!user) Object.assign(record, { model: 'claude-sonnet-4', model_type: 'online' });
    Object.assign(record, { tokens_used: user ? 0 : 120 + i, created_at: new Date(at).toISOString() });
    records.push(record);
  }
  return records;
}

async function everything(): Promise<Record<string, unknown>[]> {
  return ((await getMessages(MESSAGE_CAP)) as unknown as Record<string, unknown>[]).reverse();
}

describe('moving a single-list history into pages', () => {
  test('a 500-message store moves whole, in order, and the single list is gone', async () => {
    const old = singleListStore(500);
    storage.setItem('cv_messages', JSON.stringify(old));
    expect(await everything()).toEqual(old);
    expect(storedHistoryKeys(storage)).not.toContain('cv_messages');
    expect(storedHistory(storage)).toEqual(old);
    expect((await searchHistory('Ответ 499')).map((m) => m.content)).toEqual([old[499]!.content]);

    await saveMessage('user', 'next');
    const after = await everything();
    expect(after).toHaveLength(500);
    expect(after.slice(0, 499)).toEqual(old.slice(1));
    expect(after[499]).toMatchObject({ content: 'next' });
  });

  test.each([
    ['the third page write', (key: string) => key === 'cv_messages.2'],
    ['every page write after the first', (key: string) => /^cv_messages\.[1-9]/.test(key)],
    ['the first page write (every write refused)', () => true],
  ])('refused at %s, nothing is lost and the next start finishes the move', async (_label, refuseKey) => {
    const old = singleListStore(500);
    storage.setItem('cv_messages', JSON.stringify(old));
    storage.refuse = refuseKey;
    // While the move cannot finish, readers still see every message, and a save is refused rather than misplaced.
    expect(await everything()).toEqual(old);
    await expect(saveMessage('user', 'refused')).rejects.toThrow(/Local storage is full/);
    expect(storedHistory(storage)).toEqual(old);

    storage.refuse = () => false;
    restart();
    expect(await everything()).toEqual(old);
    expect(storedHistoryKeys(storage)).not.toContain('cv_messages');
    expect(storedHistory(storage)).toEqual(old);
  });

  test('a move stopped between a page write and the removal of the single list copies nothing twice', async () => {
    const old = singleListStore(60);
    // What an interruption leaves: the first pages written, the single list still whole.
    storage.setItem('cv_messages.0', JSON.stringify(old.slice(0, 25)));
    storage.setItem('cv_messages.1', JSON.stringify(old.slice(25, 50)));
    storage.setItem('cv_messages', JSON.stringify(old));
    expect(await everything()).toEqual(old);
    expect(storedHistory(storage)).toEqual(old);
  });

  test('a move that local storage can hold only one page beyond the history still finishes, by shortening the single list', async () => {
    const old = singleListStore(500);
    const text = JSON.stringify(old);
    // Room for the history (two bytes a character: it holds Cyrillic) and about one page more.
    storage = new RefusingStorage(text.length * 2 + 40_000);
    useStorage(storage);
    storage.setItem('cv_messages', text);
    expect(await everything()).toEqual(old);
    expect(storedHistoryKeys(storage)).not.toContain('cv_messages');
  });
});

describe('the cap and the order of messages', () => {
  async function fill(count: number): Promise<void> {
    for (let i = 0; i < count; i++) await saveMessage('user', `m${i}`);
  }

  test('the 500 newest are read across pages; the oldest page goes once it holds none of them', async () => {
    await fill(MESSAGE_CAP + 30);
    const stored = storedHistory(storage).map((m) => m.content);
    // Pages of 25: the page of m0..m24 went at the 525th save; m25..m29 stay on disk, hidden.
    expect(stored).toHaveLength(MESSAGE_CAP + 5);
    expect(stored[0]).toBe('m25');
    restart();
    const shown = (await everything()).map((m) => m.content);
    expect(shown).toHaveLength(MESSAGE_CAP);
    expect(shown[0]).toBe('m30');
    expect(shown.at(-1)).toBe(`m${MESSAGE_CAP + 29}`);
    expect((await getMessages(3)).map((m) => m.content)).toEqual([`m${MESSAGE_CAP + 29}`, `m${MESSAGE_CAP + 28}`, `m${MESSAGE_CAP + 27}`]);
  });

  test('at the cap a save writes the newest page only, so a stop after it leaves nothing out of order', async () => {
    await fill(MESSAGE_CAP);
    // Every page but the newest refuses writes: a save that touched another page would fail.
    storage.refuse = (key) => key.startsWith('cv_messages.') && key !== 'cv_messages.20';
    for (let i = 0; i < 24; i++) await saveMessage('user', `over ${i}`);
    storage.refuse = () => false;
    restart();
    const shown = (await everything()).map((m) => m.content);
    expect(shown).toHaveLength(MESSAGE_CAP);
    expect(shown[0]).toBe('m24');
    expect(shown.slice(-3)).toEqual(['over 21', 'over 22', 'over 23']);
  });

  test('a refused save of the newest page changes nothing stored and the next save lands after the last one kept', async () => {
    await fill(30);
    storage.refuse = (key) => key === 'cv_messages.1';
    await expect(saveMessage('user', 'lost')).rejects.toThrow(/Local storage is full: could not save cv_messages\.1/);
    storage.refuse = () => false;
    restart();
    await saveMessage('user', 'kept');
    expect((await getMessages(3)).map((m) => m.content)).toEqual(['kept', 'm29', 'm28']);
  });
});
