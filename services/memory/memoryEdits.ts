// The chat's "forget this" and "this is private" commands, applied to the
// lines of MEMORY.md.
import { isoNow } from '../../platform/clock';
import { MEMORY_FILE, appendToFile, readFile, writeFile } from './memory';

export const FORGET_LOG_FILE = 'forget-log.md';

/** Marks a line of MEMORY.md as private: it never leaves the device. */
export const PRIVATE_MARK = '🔒';

// Every line contains the empty text, so an empty query would match all of
// MEMORY.md; it matches nothing instead.
function matcher(query: string): (line: string) => boolean {
  const needle = typeof query === 'string' ? query.toLowerCase() : '';
  return needle === '' ? () => false : (line) => line.toLowerCase().includes(needle);
}

/**
 * Removes every line of MEMORY.md that contains the query, in any letter case
 * (headings too), notes the removal in forget-log.md and returns how many
 * lines went. Nothing matched leaves both files untouched.
 */
export async function forgetMemory(query: string): Promise<number> {
  const matches = matcher(query);
  const lines = (await readFile(MEMORY_FILE)).split('\n');
  const kept = lines.filter((line) => !matches(line));
  const removed = lines.length - kept.length;
  if (removed === 0) return 0;
  await writeFile(MEMORY_FILE, kept.join('\n'));
  // appendToFile starts a new line; the extra break leaves an empty line before the entry.
  await appendToFile(FORGET_LOG_FILE, `\n- [${isoNow()}] Forgot ${removed} entries matching "${query}"`);
  return removed;
}

/** Appends " 🔒" to every line of MEMORY.md that contains the query and carries no padlock yet. */
export async function markPrivate(query: string): Promise<void> {
  const matches = matcher(query);
  const lines = (await readFile(MEMORY_FILE)).split('\n');
  const marked = lines.map((line) => (matches(line) && !line.includes(PRIVATE_MARK) ? `${line} ${PRIVATE_MARK}` : line));
  await writeFile(MEMORY_FILE, marked.join('\n'));
}
