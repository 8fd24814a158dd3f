// The Private AI section's actions against fake OpenAI-compatible servers
// that send no CORS headers and refuse any request with an `Origin` header:
// once through the page's own fetch, once through the shell's commands
// (stand-in shell under Node), which must behave the same.
import { networkInterfaces } from 'node:os';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, test } from 'vitest';
import type { ProbeTarget } from '../../platform/commandStandIns';
import { closedPort, startFakeServer, sendJson, sendText, type FakeHandler, type FakeServer } from '../../testing/fakeHttpServer';
import { installStandInShell, modelList, refusingOrigins, startFakeLocalAi } from '../../testing/fakeLocalAi';
import { createLanNamespace, type LanNamespace } from '../../testing/lanNamespace';
import type { FakeBridge } from '../../testing/fakeBridge';
import { resetStore, useFreshStore, type FreshStore } from '../../testing/freshStore';
import { configureLocalProbes, type FoundServer } from '../../services/conversation/localServerTransport';
import { chatWithPrivateServer } from '../../services/conversation/privateServer';
import { getSetting, setSetting, useCredentialStore } from '../../storage/sqlite';
import { connectComputer, connectCustom, createPrivateAiState, disconnect, loadPrivateAi, SETUP_GUIDE, testConnection, typeKey } from './privateAiState';

const NAMES = ['Ollama', 'LM Studio', 'LocalAI', 'vLLM', 'text-generation-webui'];
// Short enough for the hanging cases, long enough for a cold first connection.
const PROBE_TIMEOUT_MS = 1_000;

/** What each of the five candidates does: list these models, hang, or not listen at all. */
type Candidate = string[] | 'hang' | 'closed';

let servers: FakeServer[] = [];
let elsewhere: FakeServer;

beforeAll(async () => {
  elsewhere = await startFakeLocalAi(['redirected-model']);
});

afterAll(() => elsewhere.close());
let shell: FakeBridge | null = null;

async function start(handler: FakeHandler, host = '127.0.0.1'): Promise<FakeServer> {
  const server = await startFakeServer(refusingOrigins(handler), host);
  servers.push(server);
  return server;
}

const listing =
  (ids: string[]): FakeHandler =>
  (request, response) =>
    request.path === '/v1/models' ? sendJson(response, 200, modelList(ids)) : sendText(response, 404, '');

/** Starts the candidates and points the probes (page or shell) at them. */
async function candidates(viaShell: boolean, behaviours: Candidate[]): Promise<(FakeServer | null)[]> {
  const targets: ProbeTarget[] = [];
  const started: (FakeServer | null)[] = [];
  for (const [index, behaviour] of behaviours.entries()) {
    const name = NAMES[index]!;
    if (behaviour === 'closed') {
      started.push(null);
      targets.push({ name, port: await closedPort() });
      continue;
    }
    const server = await start(behaviour === 'hang' ? () => undefined : listing(behaviour));
    started.push(server);
    targets.push({ name, port: server.port });
  }
  // In the shell each probe is a model listing with the scan's time-out; in a page, the page's own.
  if (viaShell) shell = await installStandInShell({ probes: targets, host: '127.0.0.1', scanTimeoutMs: PROBE_TIMEOUT_MS });
  configureLocalProbes({ targets, host: '127.0.0.1', timeoutMs: PROBE_TIMEOUT_MS });
  return started;
}

async function stored(): Promise<(string | null)[]> {
  return Promise.all([getSetting('private_server_url'), getSetting('private_server_key'), getSetting('private_server_enabled')]);
}

let store: FreshStore;

beforeEach(() => {
  store = useFreshStore();
});

/** A confirmation that records what it was shown and answers `answer`. */
function confirming(answer: boolean) {
  const shown: FoundServer[] = [];
  const confirm = (found: FoundServer) => {
    shown.push(found);
    return Promise.resolve(answer);
  };
  return { shown, confirm };
}

afterEach(async () => {
  resetStore();
  configureLocalProbes();
  await shell?.uninstall();
  shell = null;
  await Promise.all(servers.map((server) => server.close()));
  servers = [];
});

describe.each([
  ['the page fetch', false],
  ['the shell commands', true],
])('through %s', (_label, viaShell) => {
  describe('Connect Your Computer', () => {
    test.each<[string, Candidate[], string, number]>([
      ['the first candidate with models wins', [['llama3.2:3b', 'qwen3:8b'], ['lm-model']], '✅ Found Ollama with 2 models', 0],
      ['one model is reported in the singular', [['qwen3:8b']], '✅ Found Ollama with 1 model', 0],
      ['a server listing no models is skipped', ['closed', [], ['local-model', 'other']], '✅ Found LocalAI with 2 models', 2],
      ['a hanging server is given up', ['hang', 'closed', 'closed', ['vllm-model']], '✅ Found vLLM with 1 model', 3],
    ])('%s', async (_case, behaviours, status, winner) => {
      const started = await candidates(viaShell, behaviours);
      const state = createPrivateAiState();
      const { shown, confirm } = confirming(true);
      await connectComputer(state, confirm);
      expect(state.status.value).toBe(status);
      const expectedUrl = started[winner]?.url;
      expect(shown.map((found) => [found.name, found.url])).toEqual([[NAMES[winner], expectedUrl]]);
      expect(state.kind.value).toBe('local');
      expect(state.connected.value).toBe(true);
      expect(state.scanning.value).toBe(false);
      expect(state.models.value.length).toBeGreaterThan(0);
      expect(await stored()).toEqual([expectedUrl, null, 'true']);
      expect(state.address.value).toBe(started[winner]?.url);
      // The search stops at the first server with models.
      for (const later of started.slice(winner + 1)) expect(later?.requests ?? []).toEqual([]);
    });

    test('with every candidate hanging, the scan ends with the setup guide and stores nothing', async () => {
      await candidates(viaShell, ['hang', 'hang', 'hang', 'hang', 'hang']);
      const state = createPrivateAiState();
      const { shown, confirm } = confirming(true);
      await connectComputer(state, confirm);
      expect(shown).toEqual([]);
      expect(state.status.value).toBe(SETUP_GUIDE);
      expect(state.scanning.value).toBe(false);
      expect(state.connected.value).toBe(false);
      expect(await stored()).toEqual([null, null, null]);
    }, 20_000);

    test('a found server the user does not confirm is neither stored nor used', async () => {
      const [ollama] = await candidates(viaShell, [['qwen3:8b']]);
      await setSetting('private_server_url', 'http://192.168.1.10:11434');
      await setSetting('private_server_key', 'sk-for-that-server');
      await setSetting('private_server_enabled', 'true');
      const state = createPrivateAiState();
      const { shown, confirm } = confirming(false);
      await connectComputer(state, confirm);
      expect(shown.map((found) => found.url)).toEqual([ollama?.url]);
      expect([state.connected.value, state.kind.value, state.status.value, state.scanning.value]).toEqual([false, null, '', false]);
      expect(await stored()).toEqual(['http://192.168.1.10:11434', 'sk-for-that-server', 'true']);
    });

    test('the key saved for another server is never sent to the one found, and is dropped', async () => {
      const [ollama] = await candidates(viaShell, [['qwen3:8b']]);
      await setSetting('private_server_url', 'http://192.168.1.10:11434');
      await setSetting('private_server_key', 'sk-for-that-server');
      const state = createPrivateAiState();
      await loadPrivateAi(state);
      await connectComputer(state, confirming(true).confirm);
      expect(await stored()).toEqual([ollama?.url, '', 'true']);
      expect(state.key.value).toBe('');
      // The stand-in answers only the model list; what matters is what the chat sent.
      await chatWithPrivateServer([{ role: 'user', content: 'hi' }]).catch(() => undefined);
      expect(ollama?.requests.map((request) => request.path)).toEqual(['/v1/models', '/v1/models', '/v1/chat/completions']);
      expect(ollama?.requests.every((request) => request.headers.authorization === undefined)).toBe(true);
    });

    test('finding again the server the key was saved for keeps the key', async () => {
      const [ollama] = await candidates(viaShell, [['qwen3:8b']]);
      await setSetting('private_server_url', `${ollama?.url}/`);
      await setSetting('private_server_key', 'sk-local');
      await connectComputer(createPrivateAiState(), confirming(true).confirm);
      expect(await stored()).toEqual([ollama?.url, 'sk-local', 'true']);
    });
  });

  describe('Test & Connect', () => {
    test('a trailing "/" is requested without it and stored with it; a given key is sent and stored', async () => {
      const server = await start(listing(['m1', 'm2', 'm3']));
      if (viaShell) shell = await installStandInShell({});
      const state = createPrivateAiState();
      state.address.value = `  ${server.url}/ `;
      typeKey(state, ' sk-local ');
      await connectCustom(state);
      expect(state.status.value).toBe('✅ Connected! Models: 3');
      expect(state.kind.value).toBe('custom');
      expect(state.models.value).toEqual(['m1', 'm2', 'm3']);
      expect(server.requests.map((request) => request.path)).toEqual(['/v1/models']);
      expect(server.requests[0]?.headers.authorization).toBe('Bearer sk-local');
      expect(await stored()).toEqual([`${server.url}/`, 'sk-local', 'true']);
    });

    test('an empty key field sends no key and keeps the key stored for the same address', async () => {
      const server = await start(listing(['m1']));
      if (viaShell) shell = await installStandInShell({});
      await setSetting('private_server_url', `${server.url}/`);
      await setSetting('private_server_key', 'sk-stored');
      const state = createPrivateAiState();
      state.address.value = server.url;
      await testConnection(state);
      expect(server.requests[0]?.headers.authorization).toBeUndefined();
      expect(await stored()).toEqual([server.url, 'sk-stored', 'true']);
    });

    test('the stored key the field was filled with goes only to its own address; a typed key goes where it is typed', async () => {
      const server = await start(listing(['m1']));
      if (viaShell) shell = await installStandInShell({});
      await setSetting('private_server_url', 'http://192.168.1.10:11434');
      await setSetting('private_server_key', 'sk-for-that-server');
      await setSetting('private_server_enabled', 'true');
      const state = createPrivateAiState();
      await loadPrivateAi(state);
      expect(state.key.value).toBe('sk-for-that-server');
      state.address.value = server.url;
      await connectCustom(state);
      expect(server.requests[0]?.headers.authorization).toBeUndefined();
      expect(await stored()).toEqual([server.url, '', 'true']);
      expect(state.key.value).toBe('');

      typeKey(state, 'sk-typed');
      await testConnection(state);
      expect(server.requests[1]?.headers.authorization).toBe('Bearer sk-typed');
      expect(await stored()).toEqual([server.url, 'sk-typed', 'true']);
    });

    test('a server with no models is stored and connected, with zero models', async () => {
      const server = await start((_request, response) => sendJson(response, 200, { object: 'list' }));
      if (viaShell) shell = await installStandInShell({});
      const state = createPrivateAiState();
      state.address.value = server.url;
      await testConnection(state);
      expect(state.status.value).toBe('✅ Connected! Models: 0');
      expect(state.connected.value).toBe(true);
      expect(state.models.value).toEqual([]);
    });

    test.each<[string, FakeHandler, RegExp]>([
      ['an error status', (_request, response) => sendText(response, 401, 'no key'), /^❌ HTTP 401$/],
      ['a body that is not JSON', (_request, response) => sendText(response, 200, '<html>hello</html>'), /^❌ .+/],
      ['a redirect to a working server, which is not followed', (_request, response) => {
        response.writeHead(302, { Location: `${elsewhere.url}/v1/models` });
        response.end();
      }, /^❌ /],
    ])('%s fails with a status line and leaves the stored connection', async (_case, handler, status) => {
      const server = await start(handler);
      if (viaShell) shell = await installStandInShell({});
      await setSetting('private_server_url', 'http://old:11434');
      await setSetting('private_server_enabled', 'true');
      const state = createPrivateAiState();
      state.address.value = server.url;
      state.models.value = ['old-model'];
      await testConnection(state);
      expect(state.status.value).toMatch(status);
      expect(state.models.value).toEqual([]);
      expect(state.testing.value).toBe(false);
      expect(await stored()).toEqual(['http://old:11434', null, 'true']);
      expect(elsewhere.requests).toEqual([]);
    });

    test('an empty address asks for one and sends nothing', async () => {
      const state = createPrivateAiState();
      state.address.value = '   ';
      await testConnection(state);
      expect(state.status.value).toBe('❌ Enter server URL');
      expect(await stored()).toEqual([null, null, null]);
    });
  });
});

describe('a server on the local network', () => {
  // At an address of a network namespace of the test's own (none where namespaces cannot be made).
  let space: LanNamespace | null = null;
  let lan: FakeServer | null = null;

  beforeAll(async () => {
    space = await createLanNamespace();
    if (space) lan = await startFakeLocalAi(['lan-model'], space.address, undefined, undefined, await space.listen());
  }, 30000);

  afterAll(async () => {
    await lan?.close();
    await space?.remove();
  });

  test('the shell connects to it over plain http', async (context) => {
    if (!lan) return context.skip();
    shell = await installStandInShell({});
    const state = createPrivateAiState();
    state.address.value = lan.url;
    await connectCustom(state);
    expect(state.status.value).toBe('✅ Connected! Models: 1');
    expect(lan.requests.at(-1)?.headers.origin).toBeUndefined();
    expect(await stored()).toEqual([lan.url, null, 'true']);
    // Not one of this machine's own addresses: the traffic went into the namespace and nowhere else.
    const own = Object.values(networkInterfaces()).flatMap((entries) => (entries ?? []).map((entry) => entry.address));
    expect(own).not.toContain(space?.address);
  });
});

test('the section starts from the stored settings, and Disconnect clears them', async () => {
  await setSetting('private_server_url', 'http://192.168.1.10:11434/');
  await setSetting('private_server_key', 'sk-1');
  await setSetting('private_server_enabled', 'true');
  const state = createPrivateAiState();
  await loadPrivateAi(state);
  expect([state.address.value, state.key.value, state.connected.value]).toEqual(['http://192.168.1.10:11434/', 'sk-1', true]);
  state.models.value = ['m'];
  state.kind.value = 'local';
  state.status.value = '✅ Found Ollama with 1 model';
  await disconnect(state);
  expect(await stored()).toEqual(['', '', 'false']);
  expect([state.connected.value, state.models.value, state.kind.value, state.status.value]).toEqual([false, [], null, '']);
});

test('Disconnect while the settings are still being read: the forgotten address and key do not come back', async () => {
  await setSetting('private_server_url', 'http://192.168.1.10:11434/');
  await setSetting('private_server_key', 'sk-1');
  await setSetting('private_server_enabled', 'true');
  // A slow keyring: reads wait until the test lets them go.
  let release = () => undefined as void;
  const gate = new Promise<void>((resolve) => (release = resolve));
  const { credentials } = store;
  useCredentialStore({
    ...credentials,
    get: async (key) => (await gate, credentials.get(key)),
    getMany: async (keys) => (await gate, credentials.getMany(keys)),
  });
  const state = createPrivateAiState();
  const loading = loadPrivateAi(state);
  const leaving = disconnect(state);
  release();
  await Promise.all([loading, leaving]);
  expect([state.address.value, state.key.value, state.connected.value]).toEqual(['', '', false]);
  expect(await stored()).toEqual(['', '', 'false']);
});
