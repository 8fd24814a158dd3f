import { afterEach, describe, expect, test, vi } from 'vitest';
import { FAKE_BRIDGE_TOKEN, installFakeBridge, type FakeBridge } from '../testing/fakeBridge';
import { sendJson, sendText, type FakeHandler } from '../testing/fakeHttpServer';
import { isCredentialKey, type CredentialKey } from './credentialKeys';

let bridge: FakeBridge | null = null;

afterEach(async () => {
  await bridge?.uninstall();
  bridge = null;
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

// Each test gets a fresh module, so the in-memory stand-in starts empty.
async function load() {
  vi.resetModules();
  return import('./credentials');
}

/** A native credential store over the IPC protocol, backed by a Map. */
function nativeStore(values = new Map<string, string>()): FakeHandler {
  return (request, response) => {
    if (request.headers['x-corvanta-bridge'] !== FAKE_BRIDGE_TOKEN) {
      return sendJson(response, 403, { error: 'request refused: missing or wrong bridge token' });
    }
    const body = JSON.parse(request.body) as { key: string; value: string; keys: string[] };
    switch (request.path) {
      case '/credential/get':
        return sendJson(response, 200, { value: values.get(body.key) ?? null });
      case '/credential/getMany':
        return sendJson(response, 200, { values: Object.fromEntries(body.keys.map((key) => [key, values.get(key) ?? null])) });
      case '/credential/set':
        values.set(body.key, body.value);
        return sendJson(response, 200, {});
      case '/credential/delete':
        values.delete(body.key);
        return sendJson(response, 200, {});
      case '/credential/status':
        return sendJson(response, 200, { backend: 'file', fallback: true, notice: 'Keyring unavailable' });
      default:
        return sendJson(response, 404, { error: `no such IPC route \`${request.path}\`` });
    }
  };
}

test.each([
  ['anthropic_oauth_token', true],
  ['anthropic_api_key', true],
  ['openai_api_key', true],
  ['openai_session_token', true],
  ['google_api_key', true],
  ['private_server_key', true],
  ['sync_api_key', true],
  ['account_session', true],
  ['account_session-code-verifier', true],
  ['selected_model', false],
  ['ANTHROPIC_API_KEY', false],
  ['cv_settings_openai_api_key', false],
  ['', false],
  [42, false],
])('isCredentialKey(%j) is %s', (key, expected) => {
  expect(isCredentialKey(key)).toBe(expected);
});

describe('credential store over the native bridge', () => {
  test('sets, reads and removes values through the IPC scheme', async () => {
    const values = new Map<string, string>();
    bridge = await installFakeBridge(nativeStore(values));
    const { credentials } = await load();

    await credentials.set('openai_api_key', 'sk-test');
    expect(values.get('openai_api_key')).toBe('sk-test');
    await expect(credentials.get('openai_api_key')).resolves.toBe('sk-test');
    await credentials.remove('openai_api_key');
    await expect(credentials.get('openai_api_key')).resolves.toBeNull();
    await expect(credentials.status()).resolves.toEqual({ backend: 'file', fallback: true, notice: 'Keyring unavailable' });

    expect(bridge.server.requests.map((r) => [r.path, r.body])).toEqual([
      ['/credential/set', '{"key":"openai_api_key","value":"sk-test"}'],
      ['/credential/get', '{"key":"openai_api_key"}'],
      ['/credential/delete', '{"key":"openai_api_key"}'],
      ['/credential/get', '{"key":"openai_api_key"}'],
      ['/credential/status', '{}'],
    ]);
    expect(bridge.server.requests.every((r) => r.headers['content-type'] === 'application/json')).toBe(true);
  });

  test('reads several values in one call, an absent one as null', async () => {
    bridge = await installFakeBridge(nativeStore(new Map([['openai_api_key', 'sk-o'], ['google_api_key', '']])));
    const { credentials } = await load();
    await expect(credentials.getMany(['openai_api_key', 'anthropic_api_key', 'google_api_key'])).resolves.toEqual({
      openai_api_key: 'sk-o',
      anthropic_api_key: null,
      google_api_key: '',
    });
    expect(bridge.server.requests.map((r) => [r.path, r.body])).toEqual([
      ['/credential/getMany', '{"keys":["openai_api_key","anthropic_api_key","google_api_key"]}'],
    ]);
  });

  test('rejects with the native error text', async () => {
    // What the shell answers while the keyring is locked.
    const locked = {
      '/credential/set': "could not store google_api_key in the system keyring: the system keyring's default collection is locked",
      '/credential/get': 'could not read google_api_key from the system keyring: the keyring holding it is locked',
    };
    bridge = await installFakeBridge((request, response) =>
      sendJson(response, 500, { error: locked[request.path as keyof typeof locked] }),
    );
    const { credentials } = await load();
    await expect(credentials.set('google_api_key', 'k')).rejects.toBe(locked['/credential/set']);
    await expect(credentials.get('google_api_key')).rejects.toBe(locked['/credential/get']);
  });

  test.each([
    ['get', '{"value":5}'],
    ['get', '{}'],
    ['get', '[]'],
    ['getMany', '{"values":{"private_server_key":7}}'],
    ['getMany', '{"values":{}}'],
    ['getMany', '{"values":["x"]}'],
    ['getMany', '{"value":"x"}'],
    ['status', '{"backend":"file"}'],
    ['status', '{"backend":"file","fallback":"yes","notice":""}'],
    ['status', 'null'],
  ] as const)('refuses a damaged %s reply %s', async (operation, body) => {
    bridge = await installFakeBridge((_request, response) => sendText(response, 200, body, 'application/json'));
    const { credentials } = await load();
    const call =
      operation === 'get' ? credentials.get('private_server_key') : operation === 'getMany' ? credentials.getMany(['private_server_key']) : credentials.status();
    await expect(call).rejects.toBe(`Malformed reply from the credential store (${operation})`);
  });
});

describe('in-memory stand-in without a native shell', () => {
  test('keeps values for the page, reports the fallback and says so once', async () => {
    const info = vi.spyOn(console, 'info').mockImplementation(() => undefined);
    const { credentials } = await load();

    await expect(credentials.get('anthropic_api_key')).resolves.toBeNull();
    await credentials.set('anthropic_api_key', 'sk-ant');
    await credentials.set('account_session-code-verifier', 'verifier');
    await expect(credentials.get('anthropic_api_key')).resolves.toBe('sk-ant');
    await credentials.remove('anthropic_api_key');
    await credentials.remove('anthropic_api_key');
    await expect(credentials.get('anthropic_api_key')).resolves.toBeNull();
    await expect(credentials.get('account_session-code-verifier')).resolves.toBe('verifier');
    await expect(credentials.getMany(['anthropic_api_key', 'account_session-code-verifier'])).resolves.toEqual({
      anthropic_api_key: null,
      'account_session-code-verifier': 'verifier',
    });

    const status = await credentials.status();
    expect(status).toMatchObject({ backend: 'memory', fallback: true });
    expect(status.notice).not.toBe('');
    expect(info).toHaveBeenCalledTimes(1);
  });

  test('never touches web storage', async () => {
    vi.spyOn(console, 'info').mockImplementation(() => undefined);
    const touched: string[] = [];
    const trap = (name: string) =>
      new Proxy({}, { get: (_target, property) => touched.push(`${name}.${String(property)}`) });
    vi.stubGlobal('localStorage', trap('localStorage'));
    vi.stubGlobal('sessionStorage', trap('sessionStorage'));
    vi.stubGlobal('indexedDB', trap('indexedDB'));
    const { credentials } = await load();

    await credentials.set('openai_session_token', 'secret');
    await credentials.get('openai_session_token');
    await credentials.remove('openai_session_token');
    await credentials.status();
    expect(touched).toEqual([]);
  });
});

describe('unknown keys', () => {
  const operations = ['get', 'getMany', 'set', 'remove'] as const;
  test.each(operations.flatMap((operation) => ['selected_model', 'OPENAI_API_KEY', ''].map((key) => [operation, key] as const)))(
    '%s(%j) is refused before any call',
    async (operation, key) => {
      bridge = await installFakeBridge(nativeStore());
      const { credentials } = await load();
      const unknownKey = key as CredentialKey;
      const calls = {
        get: () => credentials.get(unknownKey),
        getMany: () => credentials.getMany(['openai_api_key', unknownKey]),
        set: () => credentials.set(unknownKey, 'v'),
        remove: () => credentials.remove(unknownKey),
      };
      const call = calls[operation]();
      await expect(call).rejects.toBe(`\`${key}\` is not a credential key`);
      expect(bridge.server.requests).toEqual([]);
    },
  );
});
