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

/**
 * Per key, a stored text and its records, where the text is exactly the
 * records as JSON.stringify writes them: appendCapped() wrote it, or
 * primeAppends() checked it. Appending a message to a long conversation then
 * neither parses nor rewrites the whole list as JSON; it splices the text.
 * The records are this module's own, never handed out, and the stored text
 * itself is the check, so a change made by any other write is read afresh.
 */
const appendable = new Map<string, { text: string; records: StoredRecord[] }>();

/** What an append wrote: the list's text before and after, and the record's own text. */
export interface AppendResult {
  previous: string | null;
  text: string;
  recordText: string;
}

/** Appends one record and drops the oldest until at most `cap` remain, in one step. */
export function appendCapped(key: string, record: StoredRecord, cap: number): AppendResult {
  const text = readKey(key);
  const known = appendable.get(key);
  // A copy of its own: the caller's object may change later, the stored text cannot.
  const recordText = JSON.stringify(record);
  const copy = JSON.parse(recordText) as StoredRecord;
  let records: StoredRecord[];
  let next: string;
  if (known !== undefined && text !== null && known.text === text) {
    records = [...known.records, copy];
    const drop = Math.max(0, records.length - cap);
    // Each record's text and the comma after it, as JSON.stringify joined them.
    let cut = 1;
    for (let i = 0; i < drop; i++) cut += JSON.stringify(records[i]).length + 1;
    records.splice(0, drop);
    const kept = text.slice(Math.min(cut, text.length - 1), -1);
    next = kept === '' ? `[${recordText}]` : `[${kept},${recordText}]`;
  } else {
    records = parseList(text);
    records.push(copy);
    if (records.length > cap) records.splice(0, records.length - cap);
    next = JSON.stringify(records);
  }
  // A refused write (storage full) throws here and leaves the cache as it was.
  writeKey(key, next);
  appendable.set(key, { text: next, records });
  return { previous: text, text: next, recordText };
}

/**
 * Reads the list under `key` once ahead of the first append (at a quiet
 * moment), so that append costs no parse either.
 */
export function primeAppends(key: string): void {
  const text = readKey(key);
  if (!text || appendable.get(key)?.text === text) return;
  const records = parseList(text);
  // Only a text in JSON.stringify's own form can be spliced.
  if (JSON.stringify(records) === text) appendable.set(key, { text, records });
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
