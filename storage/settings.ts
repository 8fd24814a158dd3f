// Settings: a text value under a key, kept in local storage as
// cv_settings_<key>, except the credential settings, which live in the
// credential store under the same key names. A credential that an earlier
// version left in local storage is moved into the credential store the first
// time it is read, so no key stays there in the clear.
import { CREDENTIAL_SETTINGS } from '../platform/credentialKeys';
import { failureText } from '../platform/failure';
import { getCredentialStore, readKey, removeKey, writeKey } from './backend';

export { CREDENTIAL_SETTINGS };

export const SETTINGS_PREFIX = 'cv_settings_';

export type CredentialSetting = (typeof CREDENTIAL_SETTINGS)[number];

export function isCredentialSetting(key: string): key is CredentialSetting {
  return (CREDENTIAL_SETTINGS as readonly string[]).includes(key);
}

/** The stored text, or null when the setting was never written. */
export async function getSetting(key: string): Promise<string | null> {
  checkKey(key);
  if (isCredentialSetting(key)) return inOrder(key, () => readCredential(key));
  return readKey(SETTINGS_PREFIX + key);
}

/**
 * Several settings at once, each as getSetting gives it. The credential
 * settings among them are read from the credential store in one trip.
 */
export async function getSettings<K extends string>(keys: readonly K[]): Promise<Record<K, string | null>> {
  for (const key of keys) checkKey(key);
  const credentialKeys = [...new Set<string>(keys)].filter(isCredentialSetting);
  const fromStore = credentialKeys.length > 0 ? await inOrderAll(credentialKeys, () => readCredentials(credentialKeys)) : {};
  const found = {} as Record<K, string | null>;
  for (const key of keys) found[key] = isCredentialSetting(key) ? (fromStore[key] ?? null) : readKey(SETTINGS_PREFIX + key);
  return found;
}

/** Stores the text, replacing any earlier value. */
export async function setSetting(key: string, value: string): Promise<void> {
  checkKey(key);
  if (typeof value !== 'string') throw new Error(`Setting ${key} must be a text, not ${typeof value}`);
  if (isCredentialSetting(key)) return inOrder(key, () => writeCredential(key, value));
  writeKey(SETTINGS_PREFIX + key, value);
}

function checkKey(key: unknown): asserts key is string {
  if (typeof key !== 'string' || key === '') throw new Error(`A setting key must be a non-empty text, not ${JSON.stringify(key)}`);
}

async function readCredential(key: CredentialSetting): Promise<string | null> {
  const store = getCredentialStore();
  return settleLegacyCopy(key, await credentialCall(`read ${key} from`, () => store.get(key)));
}

async function readCredentials(keys: readonly CredentialSetting[]): Promise<Partial<Record<CredentialSetting, string | null>>> {
  const store = getCredentialStore();
  const stored = await credentialCall(`read ${keys.join(', ')} from`, () => store.getMany(keys));
  const settled = await Promise.all(keys.map((key) => settleLegacyCopy(key, stored[key] ?? null)));
  return Object.fromEntries(keys.map((key, i) => [key, settled[i]]));
}

/** The credential's value once a copy an earlier version left in local storage is dealt with. */
async function settleLegacyCopy(key: CredentialSetting, stored: string | null): Promise<string | null> {
  const store = getCredentialStore();
  const legacy = readKey(SETTINGS_PREFIX + key);
  if (stored !== null) {
    // The credential store's value wins; a leftover copy is only a key in the clear.
    if (legacy !== null) removeKey(SETTINGS_PREFIX + key);
    return stored;
  }
  if (legacy === null) return null;
  // The local copy goes only once the credential store holds the value.
  await credentialCall(`move ${key} into`, () => store.set(key, legacy));
  removeKey(SETTINGS_PREFIX + key);
  return legacy;
}

async function writeCredential(key: CredentialSetting, value: string): Promise<void> {
  const store = getCredentialStore();
  await credentialCall(`save ${key} in`, () => store.set(key, value));
  if (readKey(SETTINGS_PREFIX + key) !== null) removeKey(SETTINGS_PREFIX + key);
}

async function credentialCall<T>(what: string, call: () => Promise<T>): Promise<T> {
  try {
    return await call();
  } catch (error) {
    // Never fall back to local storage: the caller learns the store failed.
    throw new Error(`Could not ${what} the credential store: ${failureText(error)}`, { cause: error });
  }
}

// Credential operations wait for each other per key, so a read that is moving
// a legacy value can never land after (and undo) a later save of the key.
const pending = new Map<string, Promise<unknown>>();

/** An operation on several keys, in order with the operations on each of them. */
function inOrderAll<T>(keys: readonly string[], operation: () => Promise<T>): Promise<T> {
  const previous = Promise.allSettled(keys.map((key) => pending.get(key) ?? Promise.resolve()));
  const result = previous.then(operation);
  for (const key of keys) track(key, result);
  return result;
}

function inOrder<T>(key: string, operation: () => Promise<T>): Promise<T> {
  const previous = pending.get(key) ?? Promise.resolve();
  const result = previous.then(operation, operation);
  track(key, result);
  return result;
}

/** The next operation on `key` waits for `operation`, whether it succeeds or fails. */
function track(key: string, operation: Promise<unknown>): void {
  const tail = operation.then(
    () => undefined,
    () => undefined,
  );
  pending.set(key, tail);
  void tail.then(() => {
    if (pending.get(key) === tail) pending.delete(key);
  });
}
