// The "🔒 Private AI" section's state and its three actions: testing a typed
// address, finding a server on this computer, and disconnecting. The actions
// are plain async functions over the signals, so they run without a page.
import { signal } from '@preact/signals';
import { failureText } from '../../platform/failure';
import { findLocalServer, listServerModels, withoutTrailingSlash, type FoundServer } from '../../services/conversation/localServerTransport';
import { getSetting, setSetting } from '../../storage/sqlite';

/** The status value that shows the setup guide instead of a status line. */
export const SETUP_GUIDE = Symbol('setup guide');

export type ServerKind = 'local' | 'custom' | null;
export type PrivateAiStatus = string | typeof SETUP_GUIDE;

export function createPrivateAiState() {
  return {
    address: signal(''),
    key: signal(''),
    /** Whether the key field holds what the user typed, not the stored key it was filled with. */
    keyTyped: signal(false),
    connected: signal(false),
    models: signal<string[]>([]),
    kind: signal<ServerKind>(null),
    status: signal<PrivateAiStatus>(''),
    testing: signal(false),
    scanning: signal(false),
    panelOpen: signal(false),
    /** Set by the first probe, test or disconnect: what the settings said before is stale from then on. */
    acted: signal(false),
  };
}

export type PrivateAiState = ReturnType<typeof createPrivateAiState>;

/** The three settings, read once when the settings screen is created. */
export async function loadPrivateAi(state: PrivateAiState): Promise<void> {
  const [url, key, enabled] = await Promise.all([
    getSetting('private_server_url'),
    getSetting('private_server_key'),
    getSetting('private_server_enabled'),
  ]);
  // The credential store may answer after the user has typed or pressed a
  // button (the system keyring can be slow); the read must not undo that.
  // After a probe, test or disconnect what it read is stale altogether (a
  // disconnected server's address and key must not come back into the fields).
  if (state.acted.value) return;
  if (!state.address.value) state.address.value = url ?? '';
  if (!state.key.value && !state.keyTyped.value) state.key.value = key ?? '';
  state.connected.value = enabled === 'true';
}

/** The key field as the user types it. */
export function typeKey(state: PrivateAiState, value: string): void {
  state.key.value = value;
  state.keyTyped.value = true;
}

// A stored key belongs to the address it was saved for, so it is never sent
// to, or kept for, another one.
async function isStoredAddress(address: string): Promise<boolean> {
  const stored = await getSetting('private_server_url');
  return !!stored && withoutTrailingSlash(stored.trim()) === withoutTrailingSlash(address);
}

async function forgetStoredKey(state: PrivateAiState): Promise<void> {
  if (await getSetting('private_server_key')) await setSetting('private_server_key', '');
  if (!state.keyTyped.value) state.key.value = '';
}

/** Tests the typed address by listing its models; a working one is stored and used. */
export async function testConnection(state: PrivateAiState): Promise<void> {
  const address = state.address.value.trim();
  if (!address) {
    state.status.value = '❌ Enter server URL';
    return;
  }
  state.acted.value = true;
  state.testing.value = true;
  state.status.value = '🔄 Testing connection...';
  try {
    const sameAddress = await isStoredAddress(address);
    // A key the field was filled with from the store goes only to its own address.
    const key = state.keyTyped.value || sameAddress ? state.key.value.trim() : '';
    const models = await listServerModels(address, key || undefined);
    state.models.value = models;
    state.status.value = `✅ Connected! Models: ${models.length}`;
    // The address is stored as typed (a trailing "/" stays); an empty key
    // field keeps the stored key for the same address and drops it for another.
    await setSetting('private_server_url', address);
    if (key) await setSetting('private_server_key', key);
    else if (!sameAddress) await forgetStoredKey(state);
    await setSetting('private_server_enabled', 'true');
    state.connected.value = true;
  } catch (error) {
    state.status.value = `❌ ${failureText(error) || 'Connection failed'}`;
    state.models.value = [];
  } finally {
    state.testing.value = false;
  }
}

/** The custom panel's button: the server becomes a custom one, then it is tested. */
export function connectCustom(state: PrivateAiState): Promise<void> {
  state.kind.value = 'custom';
  return testConnection(state);
}

/** Shows the server the probe found and answers whether the user wants to connect to it. */
export type ConfirmFound = (found: FoundServer) => Promise<boolean>;

/**
 * "⚡ Connect Your Computer": the first well-known local server with models
 * is shown to the user, and stored and used once the user confirms it.
 */
export async function connectComputer(state: PrivateAiState, confirm: ConfirmFound): Promise<void> {
  state.acted.value = true;
  state.scanning.value = true;
  state.status.value = '🔍 Scanning your computer...';
  try {
    const found = await findLocalServer();
    if (!found) {
      state.status.value = SETUP_GUIDE;
      return;
    }
    // Whatever answers on a well-known port is only a candidate until the user has seen its address.
    if (!(await confirm(found))) {
      state.status.value = '';
      return;
    }
    const sameAddress = await isStoredAddress(found.url);
    state.address.value = found.url;
    state.models.value = found.models;
    state.kind.value = 'local';
    state.connected.value = true;
    await setSetting('private_server_url', found.url);
    // A key saved for another server is never sent to this one.
    if (!sameAddress) await forgetStoredKey(state);
    await setSetting('private_server_enabled', 'true');
    const count = found.models.length;
    state.status.value = `✅ Found ${found.name} with ${count} model${count > 1 ? 's' : ''}`;
  } catch (error) {
    state.status.value = `❌ ${failureText(error) || 'Connection failed'}`;
  } finally {
    state.scanning.value = false;
  }
}

/** "Disconnect": the server is no longer used and its address and key are forgotten. */
export async function disconnect(state: PrivateAiState): Promise<void> {
  state.acted.value = true;
  await setSetting('private_server_url', '');
  await setSetting('private_server_key', '');
  await setSetting('private_server_enabled', 'false');
  // The key is forgotten, so the field no longer shows it.
  state.key.value = '';
  state.keyTyped.value = false;
  state.connected.value = false;
  state.models.value = [];
  state.kind.value = null;
  state.status.value = '';
}
