// The activity log's storage: entries oldest first, the newest 200 kept, in
// pages of 25 (cv_rawlog.0, cv_rawlog.1, …: pagedList.ts). The store adds `id` (milliseconds at appending) after the
// fields it is given and otherwise keeps entries as they come.
// Asynchronous by contract, these operations finish their work over local storage before returning.
/* eslint-disable @typescript-eslint/require-await */
import { dayKey, nowMs } from '../platform/clock';
import { computeRawLogStats } from './rawLogStats';
import { RAWLOG_KEY, isRecord, type StoredRecord } from './lists';
import { PagedList } from './pagedList';
import { indexAppended, searchList, tokenize } from './textIndex';

export const RAWLOG_CAP = 200;

const log = new PagedList(RAWLOG_KEY, RAWLOG_CAP);

const DAY = /^\d{4}-\d{2}-\d{2}/;

export type RawLogType = 'user' | 'assistant' | 'error' | 'system';

/** One activity-log entry; fields a hook does not set are absent. */
export interface RawLogEntry {
  ts: string;
  type: RawLogType;
  content: string;
  model?: string;
  provider?: string;
  tokensUsed?: number;
  durationMs?: number;
  intent?: string;
  sentiment?: string;
  facts?: string[];
  /** Added by the store. */
  id?: number;
}

export interface RawLogStats {
  messages: number;
  aiResponses: number;
  totalTokens: number;
  avgResponseMs: number;
  topIntents: Record<string, number>;
}

export async function appendRawLog(entry: RawLogEntry): Promise<void> {
  if (!isRecord(entry)) throw new Error('A raw-log entry must be an object');
  // An `id` the caller brought would keep its place; the store's goes last.
  const { id: _given, ...fields } = entry as StoredRecord;
  const appended = log.append({ ...fields, id: nowMs() });
  indexAppended(RAWLOG_KEY, { previous: appended.previousVersion, text: appended.version, record: appended.record }, RAWLOG_CAP);
}

/** Reads the log once at a quiet moment (moving it into pages if it is one list), so that the next append need not. */
export function prepareRawLogAppends(): void {
  log.prepare();
}

/**
 * Activity-log entries whose content holds every word of the query (as a
 * word or a word's beginning), best first: whole words count more than
 * beginnings, the query's words side by side more again; among equals the
 * newest first. `day` (a UTC day key) keeps only that day's entries.
 */
export async function searchRawLog(query: string, day?: string): Promise<RawLogEntry[]> {
  if (typeof query !== 'string') throw new Error(`A search query must be a text, not ${typeof query}`);
  if (query.trim() === '') return [];
  const phrase = tokenize(query).join(' ');
  const ranked = searchList(RAWLOG_KEY, query, 'content', log.snapshot())
    .filter(({ record }) => day === undefined || (typeof record.ts === 'string' && record.ts.startsWith(day)))
    .map((hit) => {
      // A phrase bonus only for several words, where it tells entries apart.
      const content = hit.record.content;
      const together = phrase.includes(' ') && typeof content === 'string' && tokenize(content).join(' ').includes(phrase);
      return { ...hit, score: hit.score + (together ? PHRASE_BONUS : 0) };
    });
  ranked.sort((a, b) => b.score - a.score || b.seq - a.seq);
  return ranked.map(({ record }) => JSON.parse(JSON.stringify(record)) as RawLogEntry);
}

const PHRASE_BONUS = 3;

/** Today's entries (`ts` begins with today's UTC day key), oldest first. */
export async function getTodayRawLog(): Promise<RawLogEntry[]> {
  const today = dayKey();
  return log.readAll().filter((e) => typeof e.ts === 'string' && e.ts.startsWith(today)) as unknown as RawLogEntry[];
}

/** The entries of one UTC day (`ts` begins with `date`), oldest first, as stored. */
export async function getRawLogForDay(date: string): Promise<RawLogEntry[]> {
  return log.readAll().filter((e) => typeof e.ts === 'string' && e.ts.startsWith(date)) as unknown as RawLogEntry[];
}

/** The UTC days (`YYYY-MM-DD`) that have kept entries, oldest first. */
export async function getRawLogDays(): Promise<string[]> {
  const days = new Set<string>();
  for (const e of log.readAll()) if (typeof e.ts === 'string' && DAY.test(e.ts)) days.add(e.ts.slice(0, 10));
  return [...days].sort();
}

/** The statistics of one UTC day (`YYYY-MM-DD`, today when not given) over the kept entries. */
export async function getRawLogStats(date?: string): Promise<RawLogStats> {
  return computeRawLogStats(log.readAll(), typeof date === 'string' && date !== '' ? date : dayKey());
}
