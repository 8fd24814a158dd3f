import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import { FAKE_BRIDGE_TOKEN, installFakeBridge, type FakeBridge } from '../testing/fakeBridge';
import { sendJson, type FakeHandler } from '../testing/fakeHttpServer';
import { CREDENTIAL_SETTINGS, getSetting, getSettings, setSetting, useCredentialStore } from './sqlite';
import { resetStore, useFreshStore, type FreshStore } from '../testing/freshStore';

let store: FreshStore;
let bridge: FakeBridge | null = null;

beforeEach(() => {
  store = useFreshStore();
});
afterEach(async () => {
  resetStore();
  await bridge?.uninstall();
  bridge = null;
  vi.restoreAllMocks();
});

/**
 * The native credential store behind the real platform client: a Map served
 * over the IPC protocol, or an error for every request when `failWith` is set.
 */
async function nativeCredentials(values: Map<string, string>, failWith?: string): Promise<FakeBridge> {
  const handler: FakeHandler = (request, response) => {
    if (request.headers['x-corvanta-bridge'] !== FAKE_BRIDGE_TOKEN) return sendJson(response, 403, { error: 'bad token' });
    if (failWith) return sendJson(response, 500, { error: failWith });
    const { key, value, keys } = JSON.parse(request.body) as { key: string; value: string; keys: string[] };
    if (request.path === '/credential/get') return sendJson(response, 200, { value: values.get(key) ?? null });
    if (request.path === '/credential/getMany') {
      return sendJson(response, 200, { values: Object.fromEntries(keys.map((k) => [k, values.get(k) ?? null])) });
    }
    if (request.path === '/credential/set') values.set(key, value);
    return sendJson(response, 200, {});
  };
  vi.spyOn(console, 'info').mockImplementation(() => undefined);
  useCredentialStore(null);
  return installFakeBridge(handler);
}

describe('plain settings', () => {
  test('are stored as plain text under cv_settings_<key>; a setting never written reads as null', async () => {
    expect(await getSetting('selected_model')).toBeNull();
    await setSetting('selected_model', 'auto');
    await setSetting('profile_custom_notes', '["a"]');
    await setSetting('ai_name', '');
    expect(store.storage.getItem('cv_settings_selected_model')).toBe('auto');
    expect(store.storage.getItem('cv_settings_profile_custom_notes')).toBe('["a"]');
    expect(await getSetting('ai_name')).toBe('');
    await setSetting('selected_model', 'gpt-4o');
    expect(await getSetting('selected_model')).toBe('gpt-4o');
  });

  test.each([
    ['an empty key', () => getSetting(''), /setting key must be a non-empty text/],
    ['a key that is not a text', () => setSetting(7 as unknown as string, 'x'), /setting key must be a non-empty text/],
    ['a value that is not a text', () => setSetting('ai_name', null as unknown as string), /Setting ai_name must be a text/],
  ])('refuse %s', async (_label, call, message) => {
    await expect(call()).rejects.toThrow(message);
    expect(store.storage.length).toBe(0);
  });

  test('a write that local storage refuses fails with a clear error and keeps the old value', async () => {
    store = useFreshStore(64);
    await setSetting('ai_name', 'Nova');
    await expect(setSetting('ai_name', 'Ж'.repeat(30))).rejects.toThrow('Local storage is full: could not save cv_settings_ai_name (30 characters)');
    expect(await getSetting('ai_name')).toBe('Nova');
  });
});

describe('credential settings', () => {
  test.each(CREDENTIAL_SETTINGS)('%s lives in the credential store, never in local storage', async (key) => {
    await setSetting(key, 'secret-1');
    expect(await store.credentials.get(key)).toBe('secret-1');
    expect(await getSetting(key)).toBe('secret-1');
    expect(store.storage.length).toBe(0);
  });

  test('a legacy value in local storage is found and moved into the native store at once', async () => {
    const values = new Map<string, string>();
    bridge = await nativeCredentials(values);
    store.storage.setItem('cv_settings_anthropic_api_key', 'sk-ant-legacy');

    expect(await getSetting('anthropic_api_key')).toBe('sk-ant-legacy');
    expect(values.get('anthropic_api_key')).toBe('sk-ant-legacy');
    expect(store.storage.getItem('cv_settings_anthropic_api_key')).toBeNull();
    expect(await getSetting('anthropic_api_key')).toBe('sk-ant-legacy');
    expect(bridge.server.requests.map((r) => r.path)).toEqual(['/credential/get', '/credential/set', '/credential/get']);
  });

  test('the next setSetting writes the credential store and removes a legacy copy', async () => {
    // A copy the read could not move (the store was failing then) is still there.
    store.storage.setItem('cv_settings_openai_api_key', 'sk-old');
    await setSetting('openai_api_key', 'sk-new');
    expect(await store.credentials.get('openai_api_key')).toBe('sk-new');
    expect(store.storage.getItem('cv_settings_openai_api_key')).toBeNull();
  });

  test("the credential store's value wins over a leftover local copy, which is removed", async () => {
    await store.credentials.set('google_api_key', 'AIza-current');
    store.storage.setItem('cv_settings_google_api_key', 'AIza-stale');
    expect(await getSetting('google_api_key')).toBe('AIza-current');
    expect(store.storage.getItem('cv_settings_google_api_key')).toBeNull();
  });

  test.each([
    ['one setting', () => getSetting('private_server_key')],
    ['several settings', () => getSettings(['private_server_url', 'private_server_key']).then((found) => found.private_server_key)],
  ])('a save called while a legacy value is being moved by a read of %s wins', async (_label, read) => {
    store.storage.setItem('cv_settings_private_server_key', 'old');
    const reading = read();
    const save = setSetting('private_server_key', 'new');
    expect(await reading).toBe('old');
    await save;
    expect(await getSetting('private_server_key')).toBe('new');
    expect(await store.credentials.get('private_server_key')).toBe('new');
    expect(store.storage.length).toBe(0);
  });

  test.each([
    ['reading', () => getSetting('openai_session_token'), 'Could not read openai_session_token from the credential store: Secret Service unavailable'],
    ['saving', () => setSetting('openai_session_token', 'tok'), 'Could not save openai_session_token in the credential store: Secret Service unavailable'],
  ])('a failing credential store fails %s with a clear message and never uses local storage', async (_label, call, message) => {
    bridge = await nativeCredentials(new Map(), 'Secret Service unavailable');
    await expect(call()).rejects.toThrow(message);
    expect(store.storage.length).toBe(0);
  });

  test('a legacy value that cannot be moved stays where it is and the read fails', async () => {
    const values = new Map<string, string>();
    bridge = await nativeCredentials(values);
    store.storage.setItem('cv_settings_anthropic_oauth_token', 'oauth-legacy');
    await bridge.uninstall();
    bridge = await nativeCredentials(values, 'keyring is locked');
    await expect(getSetting('anthropic_oauth_token')).rejects.toThrow(/credential store: keyring is locked/);
    expect(store.storage.getItem('cv_settings_anthropic_oauth_token')).toBe('oauth-legacy');
  });
});

describe('several settings at once', () => {
  test('plain ones from local storage, credentials in one trip to the store, a legacy copy moved on the way', async () => {
    const values = new Map([['openai_api_key', 'sk-o']]);
    bridge = await nativeCredentials(values);
    store.storage.setItem('cv_settings_selected_model', 'gpt-4o');
    store.storage.setItem('cv_settings_google_api_key', 'AIza-legacy');

    expect(await getSettings(['selected_model', 'openai_api_key', 'anthropic_api_key', 'google_api_key', 'openai_api_key'])).toEqual({
      selected_model: 'gpt-4o',
      openai_api_key: 'sk-o',
      anthropic_api_key: null,
      google_api_key: 'AIza-legacy',
    });
    expect(values.get('google_api_key')).toBe('AIza-legacy');
    expect(store.storage.getItem('cv_settings_google_api_key')).toBeNull();
    expect(bridge.server.requests.map((r) => [r.path, r.body])).toEqual([
      ['/credential/getMany', '{"keys":["openai_api_key","anthropic_api_key","google_api_key"]}'],
      ['/credential/set', '{"key":"google_api_key","value":"AIza-legacy"}'],
    ]);
  });

  test('a read begun after a save of one of the keys sees the saved value', async () => {
    const save = setSetting('anthropic_api_key', 'sk-ant-new');
    const read = getSettings(['anthropic_api_key', 'openai_api_key']);
    await save;
    expect(await read).toEqual({ anthropic_api_key: 'sk-ant-new', openai_api_key: null });
  });

  test('a failing store fails the read with a message naming the keys, and local storage is never used', async () => {
    bridge = await nativeCredentials(new Map(), 'Secret Service unavailable');
    await expect(getSettings(['openai_api_key', 'google_api_key'])).rejects.toThrow(
      'Could not read openai_api_key, google_api_key from the credential store: Secret Service unavailable',
    );
    expect(store.storage.length).toBe(0);
  });
});
