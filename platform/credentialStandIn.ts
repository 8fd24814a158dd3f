// Where there is no native shell, credentials live in memory only, for the
// life of the page. They must never reach local storage, session storage or
// IndexedDB: those are readable by any script of the origin and end up on disk.
import type { CredentialKey } from './credentialKeys';
import type { CredentialStatus, CredentialStore } from './credentialTypes';

export const MEMORY_NOTICE =
  'Credentials are kept in memory only and are lost when the page closes: no native credential store is available.';

export function createMemoryCredentialStore(): CredentialStore {
  const values = new Map<CredentialKey, string>();
  const status: CredentialStatus = { backend: 'memory', fallback: true, notice: MEMORY_NOTICE };
  return {
    get: (key) => Promise.resolve(values.get(key) ?? null),
    getMany: (keys) => Promise.resolve(Object.fromEntries(keys.map((key) => [key, values.get(key) ?? null]))),
    set: (key, value) => {
      values.set(key, value);
      return Promise.resolve();
    },
    remove: (key) => {
      values.delete(key);
      return Promise.resolve();
    },
    status: () => Promise.resolve({ ...status }),
  };
}
