// The record lists: one compact JSON array per key, rewritten whole on every
// change (cv_personas, the offline queue, the response cache), and the keys
// of the long ones stored in pages (cv_messages, cv_rawlog: pagedList.ts). Reading and writing are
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

export function parseList(text: string | null): StoredRecord[] {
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
