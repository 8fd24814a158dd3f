// Word search over the record lists (the chat history, cv_rawlog). The index
// lives in memory only: it is built from the stored list the first time a list
// is searched, and then follows each append. Keeping it in local
// storage would double what the lists take against the origin's quota (where
// any non-Latin-1 text counts two bytes a character), and a refused write of
// the index would leave it out of step with the list; building it for 500
// messages takes some tens of milliseconds, once. The stored text is the check that the index is
// current: any other write (clear, restore, another window) is seen and the
// index rebuilt on the next search.
import { readKey } from './backend';
import { parseList, type StoredRecord } from './lists';

/** Case-folded, compatibility-normalised text; ё is searched as е. */
export function foldText(text: string): string {
  return text.normalize('NFKC').toLowerCase().replace(/ё/g, 'е');
}

// Letters, digits and combining marks in any script; everything else separates words.
const WORD = /[\p{L}\p{N}\p{M}]+/gu;

// Scripts written without spaces between words: a run of their letters is
// split into words by the engine's word segmenter (a dictionary of each
// language), so that a Chinese, Japanese or Thai word is found inside a
// sentence. Where the engine has no segmenter, such a run stays one word.
const UNSPACED = /[\p{Script=Han}\p{Script=Hiragana}\p{Script=Katakana}\p{Script=Thai}\p{Script=Lao}\p{Script=Khmer}\p{Script=Myanmar}]/u;

interface WordSegmenter {
  segment(text: string): Iterable<{ segment: string; isWordLike?: boolean }>;
}
type SegmenterClass = new (locale?: string, options?: { granularity: 'word' }) => WordSegmenter;

let segmenter: { from: SegmenterClass; instance: WordSegmenter } | null = null;

function wordSegmenter(): WordSegmenter | null {
  const from = (Intl as { Segmenter?: SegmenterClass }).Segmenter;
  if (typeof from !== 'function') return null;
  if (segmenter?.from !== from) segmenter = { from, instance: new from(undefined, { granularity: 'word' }) };
  return segmenter.instance;
}

function splitUnspaced(run: string): string[] {
  const words = wordSegmenter();
  if (!words || !UNSPACED.test(run)) return [run];
  const parts: string[] = [];
  for (const { segment, isWordLike } of words.segment(run)) {
    if (isWordLike !== false) parts.push(...(segment.match(WORD) ?? []));
  }
  return parts.length > 0 ? parts : [run];
}

/** The words of a text, folded, in order (repeats kept). */
export function tokenize(text: string): string[] {
  return (foldText(text).match(WORD) ?? []).flatMap(splitUnspaced);
}

// A Russian noun or adjective changes its last vowel with its case (Прага,
// Праге, Прагу): a query word of four letters or more is also matched without
// that vowel, more weakly. Latin words are matched as typed.
const CYRILLIC_ENDING = /^(\p{Script=Cyrillic}{3,})[аяоеиыуюьй]$/u;

function stemOf(word: string): string {
  return CYRILLIC_ENDING.exec(word)?.[1] ?? word;
}

export interface ScoredRecord {
  record: StoredRecord;
  /** Position in the list's history: larger is newer. */
  seq: number;
  score: number;
}

const EXACT_WEIGHT = 2;
const PREFIX_WEIGHT = 1;

class ListIndex {
  /** The stored text this index reflects. */
  text: string | null;
  /** Records from oldest to newest; records[i] has sequence number base + i. */
  private records: StoredRecord[] = [];
  private words: (readonly string[])[] = [];
  private base = 0;
  private readonly postings = new Map<string, Set<number>>();

  constructor(
    text: string | null,
    records: readonly StoredRecord[],
    private readonly field: string,
  ) {
    this.text = text;
    for (const record of records) this.add(record);
  }

  add(record: StoredRecord): void {
    const seq = this.base + this.records.length;
    const value = record[this.field];
    const words = typeof value === 'string' ? [...new Set(tokenize(value))] : [];
    this.records.push(record);
    this.words.push(words);
    for (const word of words) {
      let docs = this.postings.get(word);
      if (!docs) this.postings.set(word, (docs = new Set()));
      docs.add(seq);
    }
  }

  /** Drops the oldest records until at most `cap` remain, as the list did. */
  trim(cap: number): void {
    while (this.records.length > cap) {
      const seq = this.base;
      for (const word of this.words[0] ?? []) {
        const docs = this.postings.get(word);
        docs?.delete(seq);
        if (docs?.size === 0) this.postings.delete(word);
      }
      this.records.shift();
      this.words.shift();
      this.base++;
    }
  }

  /**
   * Records holding every query word, whole or as the start of one of their
   * words (for Russian, also with another ending). A whole-word hit weighs
   * more than any other.
   */
  search(queryWords: readonly string[]): ScoredRecord[] {
    let scores: Map<number, number> | null = null;
    for (const query of new Set(queryWords)) {
      const hits = new Map<number, number>();
      const stem = stemOf(query);
      for (const [word, docs] of this.postings) {
        if (!word.startsWith(stem)) continue;
        const weight = word === query ? EXACT_WEIGHT : PREFIX_WEIGHT;
        for (const seq of docs) {
          if (scores !== null && !scores.has(seq)) continue;
          hits.set(seq, Math.max(hits.get(seq) ?? 0, weight));
        }
      }
      const next = new Map<number, number>();
      for (const [seq, weight] of hits) next.set(seq, (scores?.get(seq) ?? 0) + weight);
      scores = next;
      if (scores.size === 0) break;
    }
    const found: ScoredRecord[] = [];
    for (const [seq, score] of scores ?? []) {
      const record = this.records[seq - this.base];
      if (record) found.push({ record, seq, score });
    }
    return found;
  }

  /** Every record, with its sequence number, for searches the words cannot serve. */
  all(): ScoredRecord[] {
    return this.records.map((record, i) => ({ record, seq: this.base + i, score: 0 }));
  }
}

const indexes = new Map<string, ListIndex>();

/**
 * Where a list's records come from when they are not one stored text: a
 * version that changes with every change, and the records (oldest first),
 * read only when the index must be built.
 */
export interface IndexSource {
  version: string;
  records(): readonly StoredRecord[];
}

/** The index of the list under `key`, rebuilt when the stored list changed behind it. */
function currentIndex(key: string, field: string, source?: IndexSource): ListIndex {
  const text = source ? source.version : readKey(key);
  const known = indexes.get(key);
  if (known && known.text === text) return known;
  const index = new ListIndex(text, source ? source.records() : parseList(text), field);
  indexes.set(key, index);
  return index;
}

/** An append to a list with an IndexSource: the versions before and after, and the record (the index's to keep). */
export interface SourceAppend {
  previous: string;
  text: string;
  record: StoredRecord;
}

/**
 * Adds a record just appended to a list. When the index was not current
 * before the append, it is left to be rebuilt by the next search.
 */
export function indexAppended(key: string, appended: SourceAppend, cap: number): void {
  const index = indexes.get(key);
  if (!index || index.text !== appended.previous) {
    indexes.delete(key);
    return;
  }
  index.add(appended.record);
  index.trim(cap);
  index.text = appended.text;
}

/**
 * Records of the list under `key` whose `field` holds every word of the
 * query (as words or word beginnings), with their scores; unordered. A
 * query without any word (only signs or emoji) is matched as a plain
 * case-insensitive substring instead, with score 0.
 */
export function searchList(key: string, query: string, field = 'content', source?: IndexSource): ScoredRecord[] {
  const index = currentIndex(key, field, source);
  const words = tokenize(query);
  if (words.length > 0) return index.search(words);
  const needle = foldText(query);
  return index.all().filter(({ record }) => {
    const value = record[field];
    return typeof value === 'string' && foldText(value).includes(needle);
  });
}

/** Forgets every index (tests that swap the storage underneath). */
export function forgetIndexes(): void {
  indexes.clear();
}
