// The "🔒 Private AI" section's state and its three actions: testing a typed
// address, finding a server on this computer, and disconnecting. The actions
// are plain async functions over the signals, so they run without a page.
import { signal } from '@preact/signals';
import { failureText } from '../../platform/failure';
import { findLocalServer, listServerModels } from '../../services/conversation/localServerTransport';
import { getSetting, setSetting } from '../../storage/sqlite';

/** The status value that shows the setup guide instead of a status line. */
export const SETUP_GUIDE = Symbol('setup guide');

export type ServerKind = 'local' | 'custom' | null;
export type PrivateAiStatus = string | typeof SETUP_GUIDE;

export function createPrivateAiState() {
  return {
    address: signal(''),
    key: signal(''),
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
  if (!state.address.value) state.address.value = url ?? '';
  if (!state.key.value) state.key.value = key ?? '';
  if (!state.acted.value) state.connected.value = enabled === 'true';
}

/** Tests the typed address by listing its models; a working one is stored and used. */
export async function testConnection(state: PrivateAiState): Promise<void> {
  const address = state.address.value.trim();
  if (!address) {
    state.status.value = '❌ Enter server URL';
    return;
  }
  const key = state.key.value.trim();
  state.acted.value = true;
  state.testing.value = true;
  state.status.value = '🔄 Testing connection...';
  try {
    const models = await listServerModels(address, key || undefined);
    state.models.value = models;
    state.status.value = `✅ Connected! Models: ${models.length}`;
    // The address is stored as typed (a trailing "/" stays); an empty key field keeps the stored key.
    await setSetting('private_server_url', address);
    if (key) await setSetting('private_server_key', key);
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

/** "⚡ Connect Your Computer": the first well-known local server with models is stored and used. */
export async function connectComputer(state: PrivateAiState): Promise<void> {
  state.acted.value = true;
  state.scanning.value = true;
  state.status.value = '🔍 Scanning your computer...';
  try {
    const found = await findLocalServer();
    if (!found) {
      state.status.value = SETUP_GUIDE;
      return;
    }
    state.address.value = found.url;
    state.models.value = found.models;
    state.kind.value = 'local';
    state.connected.value = true;
    // The stored key is left as it is.
    await setSetting('private_server_url', found.url);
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
  state.connected.value = false;
  state.models.value = [];
  state.kind.value = null;
  state.status.value = '';
}
