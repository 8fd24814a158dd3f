// A record list stored in pages: at most `pageSize` records under <key>.0,
// <key>.1, … (oldest page first, oldest record first within a page). An
// append rewrites only the newest page, one small write that is on disk when
// it returns, instead of the whole list: at its cap a single list is hundreds
// of kilobytes, and a local-storage write costs by its size. Each page write
// is atomic, so whatever stops between two writes leaves the records in
// order. Reads show only the newest `cap` records; the oldest page is dropped
// once it holds none of them, so records beyond the cap are never rewritten.
//
// The pages and their records are kept in memory. The stored text of the
// newest page is the check that nobody else wrote: when it differs, the pages
// are read afresh.
//
// Earlier versions kept each list as one array under <key> itself. That key,
// when present, is moved into pages before anything else happens (see
// migrateSingleList).
import { allKeys, getStorage, readKey, removeKey, writeKey } from './backend';
import { parseList, type StoredRecord } from './lists';

const PAGE_NUMBER = /^(0|[1-9]\d{0,8})$/;

interface Page {
  n: number;
  text: string;
  records: StoredRecord[];
}

interface Loaded {
  storage: Storage;
  pages: Page[];
  /** Records of the single-list layout not yet moved into pages (newer than every page). */
  pending: StoredRecord[];
  count: number;
  /** Changes with every change of the records, so followers (the word index) can tell. */
  version: string;
}

/** What an append did: the list's versions before and after, and the record as stored (the list's own). */
export interface PagedAppend {
  previousVersion: string;
  version: string;
  record: StoredRecord;
}

let versions = 0;
const lists = new Set<PagedList>();

export class PagedList {
  private state: Loaded | null = null;
  private readonly prefix: string;

  /**
   * @param key the list's name: pages are `${key}.0`, `${key}.1`, …; `key`
   *   itself is the single list of earlier versions
   * @param cap how many of the newest records are kept
   */
  constructor(
    readonly key: string,
    readonly cap: number,
    readonly pageSize = 25,
  ) {
    this.prefix = `${key}.`;
    lists.add(this);
  }

  pageKey(n: number): string {
    return `${this.prefix}${n}`;
  }

  /** Whether a local-storage key holds (part of) this list, in either layout. */
  owns(key: string): boolean {
    return key === this.key || (key.startsWith(this.prefix) && PAGE_NUMBER.test(key.slice(this.prefix.length)));
  }

  /** Reads the stored list into memory (moving it into pages first when it is a single list). */
  prepare(): void {
    this.current();
  }

  /**
   * The list's version as stored now (any change gives another) and its
   * records, oldest first, the newest `cap` only, gathered once when asked;
   * the records stay this list's own.
   */
  snapshot(): { version: string; records(): readonly StoredRecord[] } {
    const list = this.current();
    const cap = this.cap;
    return {
      version: list.version,
      records: () => {
        const all = list.pages.flatMap((page) => page.records).concat(list.pending);
        return all.slice(Math.max(0, all.length - cap));
      },
    };
  }

  /** Every kept record, oldest first; copies, the caller's to change. */
  readAll(): StoredRecord[] {
    return JSON.parse(JSON.stringify(this.snapshot().records())) as StoredRecord[];
  }

  /** The newest `limit` records, newest first, from the newest pages only; copies, the caller's to change. */
  readNewest(limit: number): StoredRecord[] {
    const list = this.current();
    const wanted = Math.min(limit, this.cap, list.count);
    const found: StoredRecord[] = [];
    for (let i = list.pending.length - 1; i >= 0 && found.length < wanted; i--) found.push(list.pending[i]!);
    for (let p = list.pages.length - 1; p >= 0 && found.length < wanted; p--) {
      const records = list.pages[p]!.records;
      for (let i = records.length - 1; i >= 0 && found.length < wanted; i--) found.push(records[i]!);
    }
    return JSON.parse(JSON.stringify(found)) as StoredRecord[];
  }

  /**
   * Appends one record with one write of the newest page (a new page when it
   * is full), then drops the oldest records beyond the cap. A refused append
   * throws and changes nothing; a refused trim is only reported, since reads
   * never show more than the cap and the next append trims again.
   */
  append(record: StoredRecord): PagedAppend {
    const list = this.current();
    if (list.pending.length > 0) this.migrateSingleList(list);
    const previousVersion = list.version;
    const copy = JSON.parse(JSON.stringify(record)) as StoredRecord;
    const newest = list.pages.at(-1);
    const intoNewest = newest !== undefined && newest.records.length < this.pageSize;
    const records = intoNewest ? [...newest.records, copy] : [copy];
    const page: Page = { n: intoNewest ? newest.n : (newest?.n ?? -1) + 1, text: JSON.stringify(records), records };
    writeKey(this.pageKey(page.n), page.text);
    if (intoNewest) list.pages[list.pages.length - 1] = page;
    else list.pages.push(page);
    list.count += 1;
    try {
      this.trimOldest(list);
    } catch (error) {
      console.warn(`[Store] The oldest records of ${this.key} beyond its cap could not be dropped yet:`, error instanceof Error ? error.message : error);
    }
    list.version = nextVersion(this.key);
    return { previousVersion, version: list.version, record: copy };
  }

  /** Removes every page and the single list of the earlier layout. */
  clear(): void {
    const storage = getStorage();
    for (const key of allKeys()) if (this.owns(key)) removeKey(key);
    this.state = { storage, pages: [], pending: [], count: 0, version: nextVersion(this.key) };
  }

  /** Forgets what is kept in memory, as a restart would. */
  forget(): void {
    this.state = null;
  }

  /**
   * The list as stored, moved into pages first when the single-list layout
   * is still there. A move that local storage refuses part-way leaves the
   * unmoved part under the single key and its records readable here, as
   * `pending`; the next call goes on from there.
   */
  private current(): Loaded {
    const storage = getStorage();
    let list = this.state;
    const newest = list?.pages.at(-1);
    const fresh = list !== null && list.storage === storage && list.pending.length === 0 && (newest === undefined || readKey(this.pageKey(newest.n)) === newest.text);
    if (!fresh || list === null) list = this.state = this.load(storage);
    if (list.pending.length > 0 || readKey(this.key) !== null) {
      try {
        this.migrateSingleList(list);
      } catch (error) {
        console.warn(`[Store] ${this.key} could not yet be moved into pages:`, error instanceof Error ? error.message : error);
      }
    }
    return list;
  }

  private load(storage: Storage): Loaded {
    const pages: Page[] = [];
    for (const key of allKeys()) {
      if (!key.startsWith(this.prefix)) continue;
      const suffix = key.slice(this.prefix.length);
      if (!PAGE_NUMBER.test(suffix)) continue;
      const text = readKey(key) ?? '';
      pages.push({ n: Number(suffix), text, records: parseList(text) });
    }
    pages.sort((a, b) => a.n - b.n);
    const loaded: Loaded = { storage, pages, pending: [], count: 0, version: nextVersion(this.key) };
    recount(loaded);
    return loaded;
  }

  /**
   * Moves the single list into pages after the pages there are, then removes
   * it. Pages are written from the oldest records on; only when local
   * storage refuses one is the single list shortened by what the pages
   * already hold, so the move needs room for one page more than the list,
   * never for two copies. Interrupted anywhere, it resumes: pages whose
   * records the single list still begins with are not copied twice. Throws
   * the refusal when even one page does not fit.
   */
  private migrateSingleList(list: Loaded): void {
    const text = readKey(this.key);
    if (text === null) {
      list.pending = [];
      recount(list);
      return;
    }
    let rest = withoutCopied(list.pages, parseList(text));
    list.pending = rest;
    list.version = nextVersion(this.key);
    recount(list);
    let shortened = true;
    while (rest.length > 0) {
      const chunk = rest.slice(0, this.pageSize);
      const n = (list.pages.at(-1)?.n ?? -1) + 1;
      const pageText = JSON.stringify(chunk);
      try {
        writeKey(this.pageKey(n), pageText);
      } catch (error) {
        if (shortened) throw error;
        // Make room: the single list gives up what the pages already hold.
        writeKey(this.key, JSON.stringify(rest));
        shortened = true;
        continue;
      }
      list.pages.push({ n, text: pageText, records: chunk });
      rest = rest.slice(chunk.length);
      list.pending = rest;
      shortened = false;
    }
    removeKey(this.key);
    list.pending = [];
    list.version = nextVersion(this.key);
    recount(list);
  }

  /**
   * Drops the oldest pages that lie wholly beyond the cap. A page that still
   * holds some of the newest `cap` records is kept whole, its older records
   * hidden by reads, so an append at the cap writes one page only, never the
   * oldest page as well; at most `pageSize - 1` hidden records stay on disk.
   */
  private trimOldest(list: Loaded): void {
    while (list.pages.length > 0 && list.count - list.pages[0]!.records.length >= this.cap) {
      const oldest = list.pages.shift()!;
      removeKey(this.pageKey(oldest.n));
      list.count -= oldest.records.length;
    }
  }
}

function nextVersion(key: string): string {
  versions += 1;
  return `${key} v${versions}`;
}

function recount(list: Loaded): void {
  list.count = list.pages.reduce((sum, page) => sum + page.records.length, 0) + list.pending.length;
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

/** Forgets what every paged list keeps in memory, as a restart would (tests). */
export function forgetPagedLists(): void {
  for (const list of lists) list.forget();
}
