import type { CredentialKey } from './credentialKeys';

export interface CredentialStatus {
  /** "secret-service" or "file" from the native shell; "memory" for the page stand-in. */
  backend: string;
  /** True when credentials are not in the operating system's store. */
  fallback: boolean;
  /** What to tell the user about the fallback; empty when there is none. */
  notice: string;
}

/** Values read together: one member per key asked, null where nothing is stored. */
export type CredentialValues = Partial<Record<CredentialKey, string | null>>;

export interface CredentialStore {
  /** The stored value, or null when there is none. */
  get(key: CredentialKey): Promise<string | null>;
  /** Several values in one trip to the store; any key that cannot be read fails the whole call. */
  getMany(keys: readonly CredentialKey[]): Promise<CredentialValues>;
  set(key: CredentialKey, value: string): Promise<void>;
  /** Removing an absent key succeeds. */
  remove(key: CredentialKey): Promise<void>;
  status(): Promise<CredentialStatus>;
}
