// For tests of anything that uses the store: an empty in-memory Storage with
// WebKit's quota and an empty in-memory credential store, installed in one
// call and removed in another.
import { resetClock } from '../platform/clock';
import { createMemoryCredentialStore } from '../platform/credentialStandIn';
import type { CredentialStore } from '../platform/credentials';
import { useCredentialStore, useStorage } from '../storage/backend';
import { MemoryStorage } from './memoryStorage';

export interface FreshStore {
  storage: MemoryStorage;
  credentials: CredentialStore;
}

export function useFreshStore(quotaBytes?: number): FreshStore {
  const storage = new MemoryStorage(quotaBytes);
  const credentials = createMemoryCredentialStore();
  useStorage(storage);
  useCredentialStore(credentials);
  return { storage, credentials };
}

/** Back to the page's local storage, the platform's credential store and the system clock. */
export function resetStore(): void {
  useStorage(null);
  useCredentialStore(null);
  resetClock();
}
