// The only keys the credential store accepts: the credential settings and
// the account session (config/contract.json, which the shell reads too).
// Everything else belongs in ordinary storage.
import { ACCOUNT_SESSION_KEYS, CREDENTIAL_SETTINGS, type AccountSessionKey, type CredentialSetting } from './contract';

/** The provider keys and tokens among the settings. */
export { CREDENTIAL_SETTINGS };

export type CredentialKey = CredentialSetting | AccountSessionKey;

export const CREDENTIAL_KEYS: readonly CredentialKey[] = [...CREDENTIAL_SETTINGS, ...ACCOUNT_SESSION_KEYS];

export function isCredentialKey(key: unknown): key is CredentialKey {
  return typeof key === 'string' && (CREDENTIAL_KEYS as readonly string[]).includes(key);
}
