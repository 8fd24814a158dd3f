// The daily digest: one memory file per UTC day, "digests/YYYY-MM-DD.md",
// saying what the user asked, what was decided and what was learned that day.
// It is composed from the day's activity log and the MEMORY.md entries
// stamped that day, with no model involved, so the same day always reads the
// same. Days are digested at start-up once they are over (while the log still
// holds them: it keeps only its newest entries), and today's digest is
// rewritten every tenth online answer and whenever the Memory screen opens it.
import { dayKey } from '../../platform/clock';
import { getRawLogDays, getRawLogForDay, getRawLogStats, type RawLogEntry, type RawLogStats } from '../../storage/sqlite';
import { MEMORY_FILE, listMemoryFiles, readFile, writeFile } from './memory';
import { parseMemoryEntry } from './memoryLines';

export const DIGEST_PREFIX = 'digests/';
export const DIGEST_ASKED_MAX = 20;
const ASKED_CHARS = 120;
/** Fact extraction marks the decisions it writes to MEMORY.md with this sign. */
const DECISION_MARK = '✅';

export function digestFileName(day: string): string {
  return `${DIGEST_PREFIX}${day}.md`;
}

/** A day's digest before it is written out. */
export interface DayDigest {
  day: string;
  stats: RawLogStats;
  asked: string[];
  decided: string[];
  learned: string[];
}

function oneLine(text: unknown, max: number): string {
  const flat = (typeof text === 'string' ? text : '')
    .replace(/\s+/g, ' ')
    .trim();
  return flat.length > max ? `${flat.slice(0, max)}…` : flat;
}

function unique(items: readonly string[]): string[] {
  return [...new Set(items.filter((item) => item !== ''))];
}

/**
 * Asked: the user's messages, once each. Decided: the day's MEMORY.md entries
 * marked as decisions and the system notes (forgetting, private marking).
 * Learned: the day's other MEMORY.md entries and the facts picked from answers.
 */
export function composeDigest(day: string, stats: RawLogStats, entries: readonly RawLogEntry[], memoryText: string): DayDigest {
  const ofDay = entries.filter((e) => typeof e.ts === 'string' && e.ts.startsWith(day));
  const memory = memoryText
    .split('\n')
    .map(parseMemoryEntry)
    .filter((entry) => entry !== null && entry.stamp.startsWith(day))
    .map((entry) => entry?.text.trim() ?? '');
  const decisions = memory.filter((text) => text.startsWith(DECISION_MARK)).map((text) => text.slice(DECISION_MARK.length).trim());
  return {
    day,
    stats,
    asked: unique(ofDay.filter((e) => e.type === 'user').map((e) => oneLine(e.content, ASKED_CHARS))),
    decided: unique([...decisions, ...ofDay.filter((e) => e.type === 'system').map((e) => oneLine(e.content, ASKED_CHARS))]),
    learned: unique([
      ...memory.filter((text) => !text.startsWith(DECISION_MARK)),
      ...ofDay.flatMap((e) => (e.type === 'assistant' && Array.isArray(e.facts) ? e.facts.filter((f) => typeof f === 'string').map((f) => oneLine(f, 200)) : [])),
    ]),
  };
}

function list(title: string, items: readonly string[], max = Infinity): string[] {
  if (items.length === 0) return [`## ${title}`, '- (nothing)'];
  const shown = items.slice(0, max).map((item) => `- ${item}`);
  if (items.length > max) shown.push(`- … and ${items.length - max} more`);
  return [`## ${title}`, ...shown];
}

/** The three sections, as Markdown. */
export function digestSections(digest: DayDigest): string {
  return [...list('Asked', digest.asked, DIGEST_ASKED_MAX), '', ...list('Decided', digest.decided), '', ...list('Learned', digest.learned)].join('\n');
}

/** The digest file: the day's numbers, then the three sections. */
export function digestFileText(digest: DayDigest): string {
  const { stats } = digest;
  const intents = Object.entries(stats.topIntents).map(([intent, count]) => `${intent} ${count}`);
  return [
    `# Digest ${digest.day}`,
    '',
    `📊 ${stats.messages} messages, ${stats.aiResponses} AI responses, ${stats.totalTokens} tokens, avg response ${stats.avgResponseMs}ms`,
    ...(intents.length > 0 ? [`🎯 Intents: ${intents.join(', ')}`] : []),
    '',
    digestSections(digest),
  ].join('\n');
}

/** The digest of a day (today when not given), or null when the log holds nothing of it. */
export async function buildDigest(day: string = dayKey()): Promise<DayDigest | null> {
  const entries = await getRawLogForDay(day);
  if (entries.length === 0) return null;
  return composeDigest(day, await getRawLogStats(day), entries, await readFile(MEMORY_FILE));
}

/** Writes the day's digest file (today's when not given); a day without activity writes nothing. */
export async function runAutoDigest(day: string = dayKey()): Promise<void> {
  const digest = await buildDigest(day);
  if (!digest) return;
  const text = digestFileText(digest);
  const name = digestFileName(day);
  if ((await readFile(name)) !== text) await writeFile(name, text);
}

/** Digests the past days of the log that have no digest yet; returns the days written. */
export async function digestPastDays(): Promise<string[]> {
  const today = dayKey();
  const existing = new Set(await listMemoryFiles());
  const pending = (await getRawLogDays()).filter((day) => day < today && !existing.has(digestFileName(day)));
  for (const day of pending) await runAutoDigest(day);
  return pending;
}
