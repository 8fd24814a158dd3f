// The assistant's memory files: SOUL.md (who it is), MEMORY.md (what it knows
// about the user), one activity log per UTC day (YYYY-MM-DD.md) and the files
// of fact extraction, all kept as texts in the store. Before an answer the
// chat folds identity, memory and today's log into one context text.
import { dayKey, isoNow, localTimeOfDay } from '../../platform/clock';
import { appendMemoryFile, getMemoryFile, listMemoryStoreFiles, setMemoryFile } from '../../storage/sqlite';
import { DEFAULT_MEMORY, DEFAULT_SOUL } from './memoryDefaults';

export { DEFAULT_MEMORY, DEFAULT_SOUL } from './memoryDefaults';

export const SOUL_FILE = 'SOUL.md';
export const MEMORY_FILE = 'MEMORY.md';

/**
 * Writes the default SOUL.md and MEMORY.md where they read as empty. A file
 * holding any text at all, even a single space, is left alone.
 */
export async function ensureMemoryDir(): Promise<void> {
  if ((await getMemoryFile(SOUL_FILE)) === '') {
    await setMemoryFile(SOUL_FILE, DEFAULT_SOUL);
    console.log('✅ Created SOUL.md in SQLite');
  }
  if ((await getMemoryFile(MEMORY_FILE)) === '') {
    await setMemoryFile(MEMORY_FILE, DEFAULT_MEMORY);
    console.log('✅ Created MEMORY.md in SQLite');
  }
}

/** The file's text; the empty text when it does not exist. */
export function readFile(name: string): Promise<string> {
  return getMemoryFile(name);
}

export function writeFile(name: string, text: string): Promise<void> {
  return setMemoryFile(name, text);
}

/** Appends a line break and then the text, so each entry starts on a new line. */
export async function appendToFile(name: string, text: string): Promise<void> {
  requireText(text, name);
  await appendMemoryFile(name, `\n${text}`);
}

export function getSoul(): Promise<string> {
  return readFile(SOUL_FILE);
}

export function getMemory(): Promise<string> {
  return readFile(MEMORY_FILE);
}

/** One day's log (`date` as YYYY-MM-DD), today's UTC day when not given. */
export function getDailyLog(date?: string): Promise<string> {
  return readFile(`${date ?? dayKey()}.md`);
}

/** Appends "- [<ISO time>] <text>" to MEMORY.md. */
export async function appendMemory(text: string): Promise<void> {
  requireText(text, MEMORY_FILE);
  await appendToFile(MEMORY_FILE, `- [${isoNow()}] ${text}`);
  console.log('✅ Memory saved:', text.slice(0, 50));
}

/** Appends "- [<local time of day>] <text>" to today's log file. */
export async function appendDailyLog(text: string): Promise<void> {
  requireText(text, 'the daily log');
  await appendToFile(`${dayKey()}.md`, `- [${localTimeOfDay()}] ${text}`);
}

/** Names of all memory files, sorted by character code. */
export function listMemoryFiles(): Promise<string[]> {
  return listMemoryStoreFiles();
}

/**
 * Identity, memory and today's log as one text for the system prompt. Longer
 * than `maxLength` characters (2000 when not given), it is cut there and
 * marked, so it may exceed the limit by the 15 characters of the mark.
 */
export async function buildMemoryContext(maxLength = 2000): Promise<string> {
  const [soul, memory, log] = await Promise.all([getSoul(), getMemory(), getDailyLog()]);
  let context = `## Identity\n${soul}\n\n## Memory\n${memory}`;
  if (log !== '') context += `\n\n## Today's Log\n${log}`;
  if (context.length > maxLength) context = `${context.slice(0, Math.max(0, maxLength))}\n...(truncated)`;
  return context;
}

function requireText(text: unknown, where: string): asserts text is string {
  if (typeof text !== 'string') throw new Error(`Text appended to ${where} must be a text, not ${typeof text}`);
}
