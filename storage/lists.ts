// The record lists (cv_messages, cv_rawlog, cv_personas): one compact JSON
// array per key, rewritten whole on every change. Reading and writing are
// synchronous, so a read-change-write never interleaves with another.
import { readKey, writeKey } from './backend';

export type StoredRecord = Record<string, unknown>;

export const MESSAGES_KEY = 'cv_messages';
export const RAWLOG_KEY = 'cv_rawlog';
export const PERSONAS_KEY = 'cv_personas';

/**
 * The list under a key. Absent, empty or damaged data reads as the empty
 * list, silently; the next write replaces it. Entries that are not records
 * are skipped, so readers never meet a null or a bare number.
 */
export function readList(key: string): StoredRecord[] {
  return parseList(readKey(key));
}

function parseList(text: string | null): StoredRecord[] {
  if (!text) return [];
  let parsed: unknown;
  try {
    parsed = JSON.parse(text);
  } catch {
    return [];
  }
  if (!Array.isArray(parsed)) return [];
  return parsed.filter(isRecord);
}

export function writeList(key: string, list: readonly StoredRecord[]): void {
  writeKey(key, JSON.stringify(list));
}

/**
 * Per key, the text appendCapped() last wrote and its records. Appending a
 * message to a long conversation then does not parse the whole list again.
 * The records are this module's own, never handed out, and the stored text
 * itself is the check, so a change made by any other write is read afresh.
 */
const lastAppended = new Map<string, { text: string; records: readonly StoredRecord[] }>();

/** Appends one record and drops the oldest until at most `cap` remain, in one step. */
export function appendCapped(key: string, record: StoredRecord, cap: number): void {
  const text = readKey(key);
  const known = lastAppended.get(key);
  const list = known !== undefined && known.text === text ? [...known.records] : parseList(text);
  // A copy of its own: the caller's object may change later, the stored text cannot.
  list.push(JSON.parse(JSON.stringify(record)) as StoredRecord);
  if (list.length > cap) list.splice(0, list.length - cap);
  const next = JSON.stringify(list);
  // A refused write (storage full) throws here and leaves the cache as it was.
  writeKey(key, next);
  lastAppended.set(key, { text: next, records: list });
}

export function isRecord(value: unknown): value is StoredRecord {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/**
 * A caller's limit: the fallback when none (or not a number) is given, all
 * for Infinity, none for zero or less.
 */
export function normalizeLimit(limit: unknown, fallback: number): number {
  if (typeof limit !== 'number' || Number.isNaN(limit)) return fallback;
  return Math.max(0, Math.floor(limit));
}

/** The last `limit` entries, newest first. */
export function newestFirst<T>(list: readonly T[], limit: number): T[] {
  if (limit <= 0) return [];
  return list.slice(-limit).reverse();
}
