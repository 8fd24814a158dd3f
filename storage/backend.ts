// Where the store keeps its data: the page's local storage (or a Storage a
// test hands in) and the credential store of the platform layer (or one a
// test hands in). Every read and write of a local-storage key passes here, so
// a refused write becomes one clear error everywhere.
import { credentials } from '../platform/credentials';
import { Failure, failureText } from '../platform/failure';
import type { CredentialStore } from '../platform/credentials';

let storageOverride: Storage | null = null;
let credentialOverride: CredentialStore | null = null;

/** Points the store at another Storage (tests, benchmarks); null returns to the page's local storage. */
export function useStorage(storage: Storage | null): void {
  storageOverride = storage;
}

/** Points credential settings at another credential store (tests); null returns to the platform's. */
export function useCredentialStore(store: CredentialStore | null): void {
  credentialOverride = store;
}

export function getStorage(): Storage {
  if (storageOverride) return storageOverride;
  let storage: Storage | undefined;
  try {
    // Reading the property itself throws where the page may not use storage.
    storage = (globalThis as { localStorage?: Storage }).localStorage;
  } catch (error) {
    throw new Error(`Local storage is not available: ${failureText(error)}`, { cause: error });
  }
  if (!storage) throw new Error('Local storage is not available in this environment');
  return storage;
}

export function getCredentialStore(): CredentialStore {
  return credentialOverride ?? credentials;
}

export function readKey(key: string): string | null {
  return getStorage().getItem(key);
}

type WriteListener = (key: string) => void;
const writeListeners = new Set<WriteListener>();

/**
 * Calls the listener with the key of every write and removal that took
 * effect (after it, on the same turn); returns the operation that ends it.
 * Listeners must be quick: they run inside every store write.
 */
export function onKeyWritten(listener: WriteListener): () => void {
  writeListeners.add(listener);
  return () => {
    writeListeners.delete(listener);
  };
}

function written(key: string): void {
  for (const listener of writeListeners) {
    try {
      listener(key);
    } catch (error) {
      // The write itself succeeded; a listener's fault is its own.
      console.warn('[Store] A write listener failed:', failureText(error));
    }
  }
}

/** Writes one key in one step. A refused write throws and leaves the key's old value. */
export function writeKey(key: string, value: string): void {
  const storage = getStorage();
  try {
    storage.setItem(key, value);
    written(key);
  } catch (error) {
    if (isQuotaError(error)) {
      throw new Failure('refused', `Local storage is full: could not save ${key} (${value.length} characters)`, { provider: 'store', cause: error });
    }
    throw new Failure('refused', `Could not save ${key} in local storage: ${failureText(error)}`, { provider: 'store', cause: error });
  }
}

export function removeKey(key: string): void {
  try {
    getStorage().removeItem(key);
    written(key);
  } catch (error) {
    throw new Error(`Could not remove ${key} from local storage: ${failureText(error)}`, { cause: error });
  }
}

/** Every key currently in local storage, in the storage's own order. */
export function allKeys(): string[] {
  const storage = getStorage();
  const keys: string[] = [];
  for (let i = 0; i < storage.length; i++) {
    const key = storage.key(i);
    if (key !== null) keys.push(key);
  }
  return keys;
}

function isQuotaError(error: unknown): boolean {
  if (typeof error !== 'object' || error === null) return false;
  const { name, code } = error as { name?: unknown; code?: unknown };
  // 22 is the legacy code of QUOTA_EXCEEDED_ERR; Firefox names it differently.
  return name === 'QuotaExceededError' || name === 'NS_ERROR_DOM_QUOTA_REACHED' || code === 22;
}

