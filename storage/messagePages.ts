// The history's layout in local storage: pages of at most PAGE_SIZE records
// under cv_messages.0, cv_messages.1, … (oldest page first, oldest record
// first within a page). A save rewrites only the newest page, one small
// write that is on disk when it returns, instead of the whole list: at the
// cap a single list is hundreds of kilobytes, and a local-storage write costs
// by its size. Each page write is atomic, so whatever stops between two
// writes leaves the records in order; an extra record left by an unfinished
// trim is hidden by reading only the newest `cap` and dropped by the next save.
//
// The pages and their records are kept in memory. The stored text of the
// newest page is the check that nobody else wrote: when it differs, the pages
// are read afresh.
//
// Earlier versions kept the whole history as one array under cv_messages.
// That key, when present, is moved into pages before anything else happens
// (see migrateSingleList).
import { allKeys, readKey, removeKey, writeKey, getStorage } from './backend';
import { MESSAGES_KEY, parseList, type StoredRecord } from './lists';

export const PAGE_SIZE = 25;
const PAGE_PREFIX = `${MESSAGES_KEY}.`;
const PAGE_NUMBER = /^(0|[1-9]\d{0,8})$/;

export function pageKey(n: number): string {
  return `${PAGE_PREFIX}${n}`;
}

/** Whether a local-storage key holds (part of) the history, in either layout. */
export function isMessagesKey(key: string): boolean {
  return key === MESSAGES_KEY || (key.startsWith(PAGE_PREFIX) && PAGE_NUMBER.test(key.slice(PAGE_PREFIX.length)));
}

interface Page {
  n: number;
  text: string;
  records: StoredRecord[];
}

interface PagedList {
  storage: Storage;
  pages: Page[];
  /** Records of the single-list layout not yet moved into pages (newer than every page). */
  pending: StoredRecord[];
  count: number;
  /** Changes with every change of the records, so followers (the word index) can tell. */
  version: string;
}

let state: PagedList | null = null;
let versions = 0;

function nextVersion(): string {
  versions += 1;
  return `messages v${versions}`;
}

function readPages(): Page[] {
  const pages: Page[] = [];
  for (const key of allKeys()) {
    if (!key.startsWith(PAGE_PREFIX)) continue;
    const suffix = key.slice(PAGE_PREFIX.length);
    if (!PAGE_NUMBER.test(suffix)) continue;
    const text = readKey(key) ?? '';
    pages.push({ n: Number(suffix), text, records: parseList(text) });
  }
  return pages.sort((a, b) => a.n - b.n);
}

function load(): PagedList {
  const pages = readPages();
  const loaded: PagedList = { storage: getStorage(), pages, pending: [], count: 0, version: nextVersion() };
  recount(loaded);
  return loaded;
}

function recount(list: PagedList): void {
  list.count = list.pages.reduce((sum, page) => sum + page.records.length, 0) + list.pending.length;
}

/**
 * The history as stored, moved into pages first when the single-list layout
 * is still there. A move that local storage refuses part-way leaves the
 * unmoved part under cv_messages and its records readable here, as
 * `pending`; the next call goes on from there.
 */
function current(): PagedList {
  const storage = getStorage();
  const newest = state?.pages.at(-1);
  const fresh =
    state !== null && state.storage === storage && state.pending.length === 0 && (newest === undefined || readKey(pageKey(newest.n)) === newest.text);
  if (!fresh || state === null) state = load();
  if (state.pending.length > 0 || readKey(MESSAGES_KEY) !== null) {
    try {
      migrateSingleList(state);
    } catch (error) {
      console.warn('[Store] The history could not yet be moved into pages:', error instanceof Error ? error.message : error);
    }
  }
  return state;
}

/**
 * Moves the single list under cv_messages into pages after the pages there
 * are, then removes it. Pages are written from the oldest records on; only
 * when local storage refuses one is the single list shortened by what the
 * pages already hold, so the move needs room for one page more than the
 * history, never for two copies. Interrupted anywhere, it resumes: pages
 * whose records the single list still begins with are not copied twice.
 * Throws the refusal when even one page does not fit.
 */
function migrateSingleList(list: PagedList): void {
  const text = readKey(MESSAGES_KEY);
  if (text === null) {
    list.pending = [];
    recount(list);
    return;
  }
  let rest = withoutCopied(list.pages, parseList(text));
  list.pending = rest;
  list.version = nextVersion();
  recount(list);
  let shortened = true;
  while (rest.length > 0) {
    const chunk = rest.slice(0, PAGE_SIZE);
    const n = (list.pages.at(-1)?.n ?? -1) + 1;
    const pageText = JSON.stringify(chunk);
    try {
      writeKey(pageKey(n), pageText);
    } catch (error) {
      if (shortened) throw error;
      // Make room: the single list gives up what the pages already hold.
      writeKey(MESSAGES_KEY, JSON.stringify(rest));
      shortened = true;
      continue;
    }
    list.pages.push({ n, text: pageText, records: chunk });
    rest = rest.slice(chunk.length);
    list.pending = rest;
    shortened = false;
  }
  removeKey(MESSAGES_KEY);
  list.pending = [];
  list.version = nextVersion();
  recount(list);
}

/**
 * What of `single` is not yet in pages: when the pages from some page on
 * hold exactly the records `single` begins with, those were copied before an
 * interruption and are dropped from it.
 */
function withoutCopied(pages: readonly Page[], single: StoredRecord[]): StoredRecord[] {
  if (pages.length === 0 || single.length === 0) return single;
  for (let start = 0; start < pages.length; start++) {
    const copied = pages.slice(start).flatMap((page) => page.records);
    if (copied.length === 0 || copied.length > single.length) continue;
    if (JSON.stringify(copied) === JSON.stringify(single.slice(0, copied.length))) return single.slice(copied.length);
  }
  return single;
}

/**
 * The history's version as stored now (any change to it gives another) and
 * its records, oldest first, the newest `cap` only, read once when asked;
 * the records stay this module's own.
 */
export function pagedSnapshot(cap: number): { version: string; records(): readonly StoredRecord[] } {
  const list = current();
  return {
    version: list.version,
    records: () => {
      const all = list.pages.flatMap((page) => page.records).concat(list.pending);
      return all.slice(Math.max(0, all.length - cap));
    },
  };
}

/** The newest `limit` records, newest first, from the newest pages only; copies, the caller's to change. */
export function readNewest(limit: number, cap: number): StoredRecord[] {
  const list = current();
  const wanted = Math.min(limit, cap, list.count);
  const found: StoredRecord[] = [];
  for (let i = list.pending.length - 1; i >= 0 && found.length < wanted; i--) found.push(list.pending[i]!);
  for (let p = list.pages.length - 1; p >= 0 && found.length < wanted; p--) {
    const records = list.pages[p]!.records;
    for (let i = records.length - 1; i >= 0 && found.length < wanted; i--) found.push(records[i]!);
  }
  return JSON.parse(JSON.stringify(found)) as StoredRecord[];
}

/** Reads the stored history into memory (moving it into pages first when it is a single list). */
export function preparePaged(): void {
  current();
}

export interface PagedAppend {
  previousVersion: string;
  version: string;
  record: StoredRecord;
}

/**
 * Appends one record with one write of the newest page (a new page when it
 * is full), then drops the oldest records beyond `cap`. A refused append
 * throws and changes nothing; a refused trim is only reported, since reads
 * never show more than `cap` and the next save trims again.
 */
export function appendPaged(record: StoredRecord, cap: number): PagedAppend {
  const list = current();
  if (list.pending.length > 0) migrateSingleList(list);
  const previousVersion = list.version;
  const copy = JSON.parse(JSON.stringify(record)) as StoredRecord;
  const newest = list.pages.at(-1);
  const page: Page =
    newest !== undefined && newest.records.length < PAGE_SIZE
      ? { n: newest.n, text: '', records: [...newest.records, copy] }
      : { n: (newest?.n ?? -1) + 1, text: '', records: [copy] };
  page.text = JSON.stringify(page.records);
  writeKey(pageKey(page.n), page.text);
  if (newest !== undefined && newest.n === page.n) list.pages[list.pages.length - 1] = page;
  else list.pages.push(page);
  list.count += 1;
  try {
    trimOldest(list, cap);
  } catch (error) {
    console.warn('[Store] The oldest messages beyond the cap could not be dropped yet:', error instanceof Error ? error.message : error);
  }
  list.version = nextVersion();
  return { previousVersion, version: list.version, record: copy };
}

function trimOldest(list: PagedList, cap: number): void {
  while (list.count > cap && list.pages.length > 0) {
    const oldest = list.pages[0]!;
    const excess = list.count - cap;
    if (oldest.records.length <= excess) {
      removeKey(pageKey(oldest.n));
      list.pages.shift();
      list.count -= oldest.records.length;
      continue;
    }
    const records = oldest.records.slice(excess);
    const text = JSON.stringify(records);
    writeKey(pageKey(oldest.n), text);
    list.pages[0] = { n: oldest.n, text, records };
    list.count -= excess;
  }
}

/** Removes every page and the single list of the earlier layout. */
export function clearPaged(): void {
  const storage = getStorage();
  for (const key of allKeys()) if (isMessagesKey(key)) removeKey(key);
  state = { storage, pages: [], pending: [], count: 0, version: nextVersion() };
}

/** Forgets what is kept in memory, as a restart would (tests). */
export function forgetPagedState(): void {
  state = null;
}
