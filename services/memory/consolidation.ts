// Merging MEMORY.md entries on the device, with no model: an entry whose words
// nearly repeat a newer entry's is a duplicate, and an entry that gives a
// subject ("my city is …", "city: …") a value a newer entry replaces is
// contradicted. In both cases the newest entry stays. Nothing is removed
// without a preview: the screen shows the plan, and applying it keeps the
// previous MEMORY.md so the user can undo once.
import { isoNow } from '../../platform/clock';
import { deleteMemoryFile } from '../../storage/sqlite';
import { MEMORY_FILE, appendToFile, readFile, writeFile } from './memory';
import { parseMemoryEntry } from './memoryLines';

/** Entry counts of MEMORY.md before and after a consolidation. */
export interface ConsolidationResult {
  before: number;
  after: number;
}

export interface Removal {
  /** The removed entry's text (without its stamp). */
  text: string;
  reason: 'duplicate' | 'contradicted';
  /** The newer entry that stays in its place. */
  keptText: string;
}

export interface ConsolidationPlan extends ConsolidationResult {
  removals: Removal[];
  /** MEMORY.md as the plan was made from it, and as it would become. */
  source: string;
  result: string;
}

/** Share of distinct words two entries must have in common to count as the same. */
export const SIMILARITY_THRESHOLD = 0.8;
/** Fewest removable entries for memory to need consolidating. */
export const CONSOLIDATION_THRESHOLD = 1;
/** The previous MEMORY.md, kept for one undo. */
export const BACKUP_FILE = 'MEMORY.before-consolidation.md';
/** What each consolidation removed, for the user to look back at. */
export const REPORT_FILE = 'consolidation';

/** Lower-cased words of letters and digits in any script; signs and emoji are dropped. */
export function normalisedTokens(text: string): Set<string> {
  return new Set(text.normalize('NFKC').toLowerCase().match(/[\p{L}\p{N}]+/gu) ?? []);
}

export function similarity(a: Set<string>, b: Set<string>): number {
  if (a.size === 0 || b.size === 0) return 0;
  let shared = 0;
  for (const token of a) if (b.has(token)) shared += 1;
  return shared / (a.size + b.size - shared);
}

// Only forms that plainly name a subject: "X: value", "X = value", "my X is value", "мой X — value".
const SUBJECT_FORMS = [/^(.+?)\s*[:=]\s+(.+)$/u, /^((?:my|мой|моя|моё|мои)\s.+?)\s+(?:is|are|—|-|это)\s+(.+)$/iu];

/** The subject and value of an entry that states one, as normalised words. */
export function subjectOf(text: string): { subject: string; value: string } | null {
  const plain = text.replace(/^[^\p{L}\p{N}]+/u, '');
  for (const form of SUBJECT_FORMS) {
    const match = form.exec(plain);
    if (!match) continue;
    const subject = [...normalisedTokens(match[1] ?? '')].join(' ');
    const value = [...normalisedTokens(match[2] ?? '')].join(' ');
    if (subject !== '' && value !== '') return { subject, value };
  }
  return null;
}

interface Entry {
  index: number;
  stamp: string;
  text: string;
  tokens: Set<string>;
  stated: { subject: string; value: string } | null;
}

/** The plan for a MEMORY.md text; the same text always gives the same plan. */
export function planConsolidation(source: string): ConsolidationPlan {
  const lines = source.split('\n');
  const entries: Entry[] = [];
  lines.forEach((line, index) => {
    const parsed = parseMemoryEntry(line);
    if (parsed) entries.push({ index, stamp: parsed.stamp, text: parsed.text.trim(), tokens: normalisedTokens(parsed.text), stated: subjectOf(parsed.text) });
  });
  // Newest first: by stamp (ISO times and dates sort as text), a later line first among equals.
  const newestFirst = [...entries].sort((a, b) => (a.stamp === b.stamp ? b.index - a.index : a.stamp < b.stamp ? 1 : -1));
  const kept: Entry[] = [];
  const removed = new Map<number, Removal>();
  for (const entry of newestFirst) {
    const twin = kept.find((k) => (entry.tokens.size === 0 ? k.text === entry.text : similarity(entry.tokens, k.tokens) >= SIMILARITY_THRESHOLD));
    const stated = entry.stated;
    const replacer = stated && kept.find((k) => k.stated !== null && k.stated.subject === stated.subject && k.stated.value !== stated.value);
    if (twin) removed.set(entry.index, { text: entry.text, reason: 'duplicate', keptText: twin.text });
    else if (replacer) removed.set(entry.index, { text: entry.text, reason: 'contradicted', keptText: replacer.text });
    else kept.push(entry);
  }
  const removals = entries.filter((e) => removed.has(e.index)).map((e) => removed.get(e.index) as Removal);
  return {
    before: entries.length,
    after: entries.length - removals.length,
    removals,
    source,
    result: lines.filter((_, index) => !removed.has(index)).join('\n'),
  };
}

export async function previewConsolidation(): Promise<ConsolidationPlan> {
  return planConsolidation(await readFile(MEMORY_FILE));
}

export async function needsConsolidation(): Promise<boolean> {
  return (await previewConsolidation()).removals.length >= CONSOLIDATION_THRESHOLD;
}

/** One line of the preview and of the report. */
export function describeRemoval(removal: Removal): string {
  return removal.reason === 'duplicate' ? `- ${removal.text} (repeats "${removal.keptText}")` : `- ${removal.text} (replaced by "${removal.keptText}")`;
}

/**
 * Applies a plan the user has seen (or, without one, the current plan): the
 * previous MEMORY.md goes to the backup first. A plan made from a MEMORY.md
 * that has changed since is refused, so nothing unseen is removed.
 */
export async function consolidateMemory(seen?: ConsolidationPlan): Promise<ConsolidationResult | null> {
  const current = await readFile(MEMORY_FILE);
  if (seen && seen.source !== current) throw new Error('MEMORY.md changed since the preview; nothing was removed. Please try again.');
  const plan = seen ?? planConsolidation(current);
  if (plan.removals.length === 0) return { before: plan.before, after: plan.after };
  await writeFile(BACKUP_FILE, current);
  await writeFile(MEMORY_FILE, plan.result);
  await appendToFile(REPORT_FILE, [`## ${isoNow()}: ${plan.before} → ${plan.after} entries`, ...plan.removals.map(describeRemoval)].join('\n'));
  return { before: plan.before, after: plan.after };
}

export async function canUndoConsolidation(): Promise<boolean> {
  return (await readFile(BACKUP_FILE)) !== '';
}

/**
 * Puts the previous MEMORY.md back, once. Lines written to MEMORY.md since the
 * consolidation are kept after it. Gives false when there is nothing to undo.
 */
export async function undoConsolidation(): Promise<boolean> {
  const previous = await readFile(BACKUP_FILE);
  if (previous === '') return false;
  const had = new Set(previous.split('\n'));
  const since = (await readFile(MEMORY_FILE)).split('\n').filter((line) => line.trim() !== '' && !had.has(line));
  await writeFile(MEMORY_FILE, [previous, ...since].join('\n'));
  await deleteMemoryFile(BACKUP_FILE);
  await appendToFile(REPORT_FILE, `## ${isoNow()}: undone, the previous MEMORY.md is back`);
  return true;
}
