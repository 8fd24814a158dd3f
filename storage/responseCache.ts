// Answers kept by question, for the offline handler: cv_response_cache holds
// a list of records, oldest first, one per normalised question. It is kept
// small, since it shares the origin's local-storage quota with the history
// (and any non-Latin-1 text counts two bytes a character there): at most
// CACHE_CAP answers and CACHE_CHAR_BUDGET characters, the oldest going first.
// A refused write throws and leaves the cache as it was.
// Asynchronous by contract, these operations finish their work over local storage before returning.
/* eslint-disable @typescript-eslint/require-await */
import { nowMs } from '../platform/clock';
import { removeKey } from './backend';
import { readList, writeList, type StoredRecord } from './lists';
import { foldText } from './textIndex';

export const RESPONSE_CACHE_KEY = 'cv_response_cache';
export const CACHE_CAP = 50;
export const CACHE_CHAR_BUDGET = 100_000;
/** A longer answer is not cached: it would push out too many others. */
export const CACHE_MAX_ANSWER = 20_000;

export interface CachedResponse {
  response: string;
  model: string;
  created_at: string;
}

interface CacheRecord extends CachedResponse {
  question: string;
}

/**
 * The form a question is cached under: letter case, runs of white space and
 * closing punctuation do not make another question, nor do ё and е.
 */
export function normalizeQuestion(question: string): string {
  return foldText(question)
    .replace(/\s+/gu, ' ')
    .trim()
    .replace(/^[¿¡\s]+/u, '')
    .replace(/[\s?!.…,;:]+$/u, '');
}

function isCacheRecord(record: StoredRecord): record is StoredRecord & CacheRecord {
  return (
    typeof record.question === 'string' &&
    typeof record.response === 'string' &&
    typeof record.model === 'string' &&
    typeof record.created_at === 'string'
  );
}

function readCache(): CacheRecord[] {
  return readList(RESPONSE_CACHE_KEY).filter(isCacheRecord);
}

/** Keeps the answer for the question, replacing an earlier answer to the same question. */
export async function cacheResponse(question: string, answer: string, model: string): Promise<void> {
  if (typeof question !== 'string' || typeof answer !== 'string') throw new Error('A cached answer needs its question and answer as texts');
  const key = normalizeQuestion(question);
  if (key === '' || answer.trim() === '' || answer.length > CACHE_MAX_ANSWER) return;
  const record: CacheRecord = {
    question: key,
    response: answer,
    model: typeof model === 'string' ? model : '',
    created_at: new Date(nowMs()).toISOString(),
  };
  const kept = readCache().filter((entry) => entry.question !== key);
  kept.push(record);
  let chars = kept.reduce((sum, entry) => sum + entry.question.length + entry.response.length, 0);
  while (kept.length > CACHE_CAP || chars > CACHE_CHAR_BUDGET) {
    const oldest = kept.shift()!;
    chars -= oldest.question.length + oldest.response.length;
  }
  writeList(RESPONSE_CACHE_KEY, kept as unknown as StoredRecord[]);
}

/** The answer cached for the question (in its normalised form), or null. */
export async function findCachedResponse(question: string): Promise<CachedResponse | null> {
  if (typeof question !== 'string') throw new Error(`A cache lookup needs the question as a text, not ${typeof question}`);
  const key = normalizeQuestion(question);
  if (key === '') return null;
  const found = readCache().find((entry) => entry.question === key);
  return found ? { response: found.response, model: found.model, created_at: found.created_at } : null;
}

/** Forgets every cached answer. */
export function clearResponseCache(): void {
  removeKey(RESPONSE_CACHE_KEY);
}
