// The native credential store as the page sees it, for Playwright tests of
// the built interface in Chromium: a real loopback HTTP server that answers
// the credential part of the IPC protocol (with the CORS headers a page of
// another origin needs), and the bridge object the shell would inject.
import type { Page } from '@playwright/test';
import { sendJson, startFakeServer, type FakeServer } from './fakeHttpServer';

export const CREDENTIAL_BRIDGE_TOKEN = 'feedc0de'.repeat(4);

export interface FakeCredentialBridge extends FakeServer {
  /** What the store holds, by key. */
  values: Map<string, string>;
  /** While set, every write fails with this text, as a locked keyring does. */
  refuseWrites: string | null;
  /** Makes the page find this store instead of its in-memory stand-in. */
  install(page: Page): Promise<void>;
}

const CORS = {
  'Access-Control-Allow-Origin': '*',
  'Access-Control-Allow-Methods': 'POST',
  'Access-Control-Allow-Headers': 'Content-Type, X-Corvanta-Bridge',
};

export async function startFakeCredentialBridge(): Promise<FakeCredentialBridge> {
  const values = new Map<string, string>();
  const bridge = {} as FakeCredentialBridge;
  const server = await startFakeServer((request, response) => {
    for (const [name, value] of Object.entries(CORS)) response.setHeader(name, value);
    if (request.method === 'OPTIONS') {
      response.writeHead(204);
      response.end();
      return;
    }
    if (request.headers['x-corvanta-bridge'] !== CREDENTIAL_BRIDGE_TOKEN) {
      sendJson(response, 403, { error: 'Refused: wrong bridge token' });
      return;
    }
    const body = JSON.parse(request.body || '{}') as { key?: string; value?: string };
    switch (request.path) {
      case '/credential/status':
        sendJson(response, 200, { backend: 'secret-service', fallback: false, notice: '' });
        return;
      case '/credential/get':
        sendJson(response, 200, { value: values.get(body.key ?? '') ?? null });
        return;
      case '/credential/set':
        if (bridge.refuseWrites) {
          sendJson(response, 500, { error: bridge.refuseWrites });
          return;
        }
        values.set(body.key ?? '', body.value ?? '');
        sendJson(response, 200, {});
        return;
      case '/credential/delete':
        values.delete(body.key ?? '');
        sendJson(response, 200, {});
        return;
      default:
        sendJson(response, 404, { error: `No such call: ${request.path}` });
    }
  });
  return Object.assign(bridge, server, {
    values,
    refuseWrites: null,
    install: (page: Page) =>
      page.addInitScript(
        ([ipcBase, token]) => {
          globalThis.__CORVANTA__ = Object.freeze({ ipcBase, token });
        },
        [`${server.url}/`, CREDENTIAL_BRIDGE_TOKEN] as const,
      ),
  });
}
