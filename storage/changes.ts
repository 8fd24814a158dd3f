// What changed in the store, told to whoever listens as it happens: a memory
// file, a setting (not a credential: those live in the credential store) or
// the chat history. Other keys (the activity log, counters) are not told.
import { onKeyWritten } from './backend';
import { history } from './messages';
import { SETTINGS_PREFIX } from './settings';

const MEMORY_PREFIX = `${SETTINGS_PREFIX}mem_`;

export type StoreChange = { kind: 'memory'; name: string } | { kind: 'setting'; key: string } | { kind: 'messages' };

export function changeOf(storageKey: string): StoreChange | null {
  if (history.owns(storageKey)) return { kind: 'messages' };
  if (storageKey.startsWith(MEMORY_PREFIX)) return { kind: 'memory', name: storageKey.slice(MEMORY_PREFIX.length) };
  if (storageKey.startsWith(SETTINGS_PREFIX)) return { kind: 'setting', key: storageKey.slice(SETTINGS_PREFIX.length) };
  return null;
}

/** Calls the listener after each change of a memory file, a setting or the history; returns the operation that ends it. */
export function onStoreChange(listener: (change: StoreChange) => void): () => void {
  return onKeyWritten((key) => {
    const change = changeOf(key);
    if (change) listener(change);
  });
}
