// invoke() inside the native shell: a real HTTP server speaks the IPC
// protocol and the bridge object points at it.
import { afterEach, describe, expect, test, vi } from 'vitest';
import { FAKE_BRIDGE_TOKEN, installFakeBridge, type FakeBridge } from '../testing/fakeBridge';
import { closedPort, sendJson, sendText, startFakeServer } from '../testing/fakeHttpServer';
import { errorTexts } from './contract';
import { invoke } from './invoke';

let bridge: FakeBridge | null = null;

afterEach(async () => {
  await bridge?.uninstall();
  bridge = null;
  vi.restoreAllMocks();
});

const entries = [{ models: ['llama3', 'phi'], name: 'Ollama', port: 11434, url: 'http://localhost:11434' }];

describe('invoke over the native bridge', () => {
  test('posts the named command with the token and JSON arguments, and resolves with the result', async () => {
    bridge = await installFakeBridge((request, response) =>
      sendJson(response, 200, request.path === '/cmd/scan_local_ai' ? entries : { echoed: JSON.parse(request.body) as unknown }),
    );

    await expect(invoke('scan_local_ai')).resolves.toEqual(entries);
    const args = { url: 'http://localhost:1234', model: 'm', messages: [{ role: 'user', content: 'Hi' }], apiKey: null };
    await expect(invoke('chat_local', args)).resolves.toEqual({ echoed: args });

    const [scan, chat] = bridge.server.requests;
    expect(scan).toMatchObject({ method: 'POST', path: '/cmd/scan_local_ai', body: '{}' });
    expect(scan?.headers['x-corvanta-bridge']).toBe(FAKE_BRIDGE_TOKEN);
    expect(scan?.headers['content-type']).toBe('application/json');
    expect(chat?.path).toBe('/cmd/chat_local');
    expect(chat?.headers['x-corvanta-bridge']).toBe(FAKE_BRIDGE_TOKEN);
  });

  test('percent-encodes the name, so a trailing blank reaches the native side and is refused there', async () => {
    const refused = errorTexts.unknownCommand('chat_local ');
    bridge = await installFakeBridge((_request, response) => sendJson(response, 404, { error: refused }));
    const reason: unknown = await invoke('chat_local ' as 'chat_local', { url: 'u', model: 'm', messages: [] }).catch((e: unknown) => e);
    expect(bridge.server.requests[0]?.path).toBe('/cmd/chat_local%20');
    expect(reason).toBe(refused);
  });

  test('passes any JSON result of chat_local through', async () => {
    bridge = await installFakeBridge((_request, response) => sendText(response, 200, 'null', 'application/json'));
    await expect(invoke('chat_local', { url: 'u', model: 'm', messages: [] })).resolves.toBeNull();
  });

  test.each([
    ['the error text of a refused call', 403, '{"error":"request refused: missing or wrong bridge token"}', 'request refused: missing or wrong bridge token'],
    ['the error text of a failed command', 500, '{"error":"could not create the HTTP client: libcurl could not make a handle"}', 'could not create the HTTP client: libcurl could not make a handle'],
    ['the status when the error reply is not JSON', 500, '<h1>Internal</h1>', /status 500/],
    ['the status when the error reply has no error text', 404, '{"message":"no such command"}', /status 404/],
    ['the status when the error member is not a text', 400, '{"error":{"code":1}}', /status 400/],
    ['a clear text when a 200 reply is not JSON', 200, 'ok', /not JSON/],
    ['a clear text when a scan result is not a list', 200, '{"servers":[]}', 'Malformed reply to scan_local_ai from the native shell'],
    ['a clear text when a scan entry is damaged', 200, '[{"name":"Ollama","port":11434}]', 'Malformed reply to scan_local_ai from the native shell'],
  ])('rejects with %s', async (_name, status, body, expected) => {
    bridge = await installFakeBridge((_request, response) => sendText(response, status, body, 'application/json'));
    const reason: unknown = await invoke('scan_local_ai').catch((e: unknown) => e);
    expect(typeof reason).toBe('string');
    if (typeof expected === 'string') expect(reason).toBe(expected);
    else expect(reason).toMatch(expected);
  });

  test('rejects with the fetch failure text when the IPC scheme does not answer', async () => {
    globalThis.__CORVANTA__ = Object.freeze({ ipcBase: `http://127.0.0.1:${await closedPort()}/`, token: 'ab' });
    try {
      const reason: unknown = await invoke('scan_local_ai').catch((e: unknown) => e);
      expect(reason).toMatch(/ECONNREFUSED/);
    } finally {
      delete globalThis.__CORVANTA__;
    }
  });

  test('falls back to the stand-ins when the bridge object is malformed', async () => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    vi.spyOn(console, 'info').mockImplementation(() => undefined);
    bridge = await installFakeBridge((_request, response) => sendJson(response, 200, {}));
    const localServer = await startFakeServer((_request, response) => sendJson(response, 200, { via: 'page' }));
    globalThis.__CORVANTA__ = { ipcBase: `${bridge.server.url}/`, token: 42 };
    try {
      await expect(invoke('chat_local', { url: localServer.url, model: 'm', messages: [] })).resolves.toEqual({ via: 'page' });
      expect(bridge.server.requests).toEqual([]);
    } finally {
      await localServer.close();
    }
  });
});
