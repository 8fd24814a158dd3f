// The raw memory-file layer: each file's whole text is the setting
// mem_<file name>, i.e. the key cv_settings_mem_<file name>. An absent file
// and an empty one read alike, as the empty text.
// Asynchronous by contract, these operations finish their work over local storage before returning.
/* eslint-disable @typescript-eslint/require-await */
import { allKeys, readKey, removeKey, writeKey } from './backend';
import { SETTINGS_PREFIX } from './settings';

const MEMORY_PREFIX = `${SETTINGS_PREFIX}mem_`;

function fileKey(name: unknown): string {
  if (typeof name !== 'string' || name === '') throw new Error(`A memory file name must be a non-empty text, not ${JSON.stringify(name)}`);
  return MEMORY_PREFIX + name;
}

export async function getMemoryFile(name: string): Promise<string> {
  return readKey(fileKey(name)) ?? '';
}

export async function setMemoryFile(name: string, text: string): Promise<void> {
  const key = fileKey(name);
  if (typeof text !== 'string') throw new Error(`The text of ${name} must be a text, not ${typeof text}`);
  writeKey(key, text);
}

/**
 * Stores the old text directly followed by `text` (callers add their own line
 * breaks). The read and the write happen in one step without yielding, so
 * appends to one file run one after another and never lose each other.
 */
export async function appendMemoryFile(name: string, text: string): Promise<void> {
  const key = fileKey(name);
  if (typeof text !== 'string') throw new Error(`Text appended to ${name} must be a text, not ${typeof text}`);
  writeKey(key, (readKey(key) ?? '') + text);
}

/** Names of all memory files, sorted by character code. */
export async function listMemoryStoreFiles(): Promise<string[]> {
  return allKeys()
    .filter((key) => key.startsWith(MEMORY_PREFIX) && key.length > MEMORY_PREFIX.length)
    .map((key) => key.slice(MEMORY_PREFIX.length))
    .sort(byCharacterCode);
}

export async function deleteMemoryFile(name: string): Promise<void> {
  removeKey(fileKey(name));
}

function byCharacterCode(a: string, b: string): number {
  return a < b ? -1 : a > b ? 1 : 0;
}
