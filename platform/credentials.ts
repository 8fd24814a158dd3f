// Client of the credential store. Inside the native shell it reaches the
// operating system's store over the IPC scheme; elsewhere an in-memory
// stand-in answers. Bad keys and values are refused before anything is
// called, with the texts the shell would answer.
import { getBridge, type NativeBridge } from './bridge';
import { errorTexts, expectedType } from './contract';
import { isCredentialKey, type CredentialKey } from './credentialKeys';
import { createMemoryCredentialStore } from './credentialStandIn';
import type { CredentialStatus, CredentialStore, CredentialValues } from './credentialTypes';
import { fail } from './failure';
import { callNative } from './ipc';

export type { CredentialStatus, CredentialStore, CredentialValues } from './credentialTypes';
export { CREDENTIAL_KEYS, isCredentialKey, type CredentialKey } from './credentialKeys';

let standIn: CredentialStore | null = null;

function getStandIn(): CredentialStore {
  if (!standIn) {
    console.info('[Credentials] No native shell: credentials are kept in memory only for this page.');
    standIn = createMemoryCredentialStore();
  }
  return standIn;
}

function malformed(operation: string): Promise<never> {
  return fail(`Malformed reply from the credential store (${operation})`);
}

function field(reply: unknown, name: string): unknown {
  return typeof reply === 'object' && reply !== null ? (reply as Record<string, unknown>)[name] : undefined;
}

const native = {
  async get(bridge: NativeBridge, key: CredentialKey): Promise<string | null> {
    const value = field(await callNative(bridge, 'credential/get', { key }), 'value');
    if (value !== null && typeof value !== 'string') return malformed('get');
    return value;
  },
  async getMany(bridge: NativeBridge, keys: readonly CredentialKey[]): Promise<CredentialValues> {
    const values = field(await callNative(bridge, 'credential/getMany', { keys }), 'values');
    if (typeof values !== 'object' || values === null || Array.isArray(values)) return malformed('getMany');
    const found: CredentialValues = {};
    for (const key of keys) {
      const value = (values as Record<string, unknown>)[key];
      if (value !== null && typeof value !== 'string') return malformed('getMany');
      found[key] = value;
    }
    return found;
  },
  async status(bridge: NativeBridge): Promise<CredentialStatus> {
    const reply = await callNative(bridge, 'credential/status', {});
    const backend = field(reply, 'backend');
    const fallback = field(reply, 'fallback');
    const notice = field(reply, 'notice');
    if (typeof backend !== 'string' || typeof fallback !== 'boolean' || typeof notice !== 'string') {
      return malformed('status');
    }
    return { backend, fallback, notice };
  },
};

// Arguments are checked before anything is called, in the shell's order and
// with its texts, so a bad call reads the same with or without the shell.
type Operation = 'get' | 'set' | 'delete' | 'getMany';

function notAString(operation: Operation, argument: string, value: unknown): string | null {
  if (value === undefined) return errorTexts.credentialArgumentMissing(operation, argument);
  if (typeof value !== 'string') return errorTexts.credentialArgumentWrongType(operation, argument, expectedType('string'), value);
  return null;
}

function badKey(operation: Operation, key: unknown, argument = 'key'): string | null {
  return notAString(operation, argument, key) ?? (isCredentialKey(key) ? null : errorTexts.notACredentialKey(String(key)));
}

function badKeyList(keys: unknown): string | null {
  if (keys === undefined) return errorTexts.credentialArgumentMissing('getMany', 'keys');
  if (!Array.isArray(keys)) return errorTexts.credentialArgumentWrongType('getMany', 'keys', expectedType('array'), keys);
  for (const [i, key] of (keys as unknown[]).entries()) {
    const refused = badKey('getMany', key, `keys[${i}]`);
    if (refused !== null) return refused;
  }
  return null;
}

export async function getCredential(key: CredentialKey): Promise<string | null> {
  const refused = badKey('get', key);
  if (refused !== null) return fail(refused);
  const bridge = getBridge();
  return bridge ? native.get(bridge, key) : getStandIn().get(key);
}

/** Several values in one trip to the store: one member per key asked. */
export async function getCredentials(keys: readonly CredentialKey[]): Promise<CredentialValues> {
  const refused = badKeyList(keys);
  if (refused !== null) return fail(refused);
  const bridge = getBridge();
  return bridge ? native.getMany(bridge, keys) : getStandIn().getMany(keys);
}

export async function setCredential(key: CredentialKey, value: string): Promise<void> {
  const refused = badKey('set', key) ?? notAString('set', 'value', value);
  if (refused !== null) return fail(refused);
  const bridge = getBridge();
  if (!bridge) return getStandIn().set(key, value);
  await callNative(bridge, 'credential/set', { key, value });
}

export async function removeCredential(key: CredentialKey): Promise<void> {
  const refused = badKey('delete', key);
  if (refused !== null) return fail(refused);
  const bridge = getBridge();
  if (!bridge) return getStandIn().remove(key);
  await callNative(bridge, 'credential/delete', { key });
}

export async function credentialStatus(): Promise<CredentialStatus> {
  const bridge = getBridge();
  return bridge ? native.status(bridge) : getStandIn().status();
}

/** The same operations as one object, for code that takes a store as a dependency. */
export const credentials: CredentialStore = {
  get: getCredential,
  getMany: getCredentials,
  set: setCredential,
  remove: removeCredential,
  status: credentialStatus,
};
