// The chat screen's pipeline end to end against real loopback servers for the
// providers, the hosted proxy, the private server, web search and the
// knowledge feed, over an in-memory store.
import type { ServerResponse } from 'node:http';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, test, vi } from 'vitest';
import { configureServices } from '../../platform/config';
import { setClock, setFixedClock } from '../../platform/clock';
import { configureRequestTimeouts } from '../../services/http/requestTimeouts';
import { SYSTEM_PROMPT } from '../../services/conversation/prompt';
import type { NetworkPage } from '../../services/conversation/network';
import { loadModel, setEngineFactory, unload, type ChatEngine, type CompletionRequest } from '../../services/conversation/webllm';
import {
  getMemoryFile,
  getMessages,
  getOnlineUsageToday,
  getQueuedMessages,
  getSetting,
  getTodayRawLog,
  incrementOnlineUsage,
  saveMessage,
  setMemoryFile,
  setSetting,
  useCredentialStore,
  type MessageRecord,
} from '../../storage/sqlite';
import { closedPort, type FakeHandler, type RecordedRequest } from '../../testing/fakeHttpServer';
import { hang, replyJson, replyText, startFakeService, type FakeService } from '../../testing/fakeService';
import { drop, replyStream, sse } from '../../testing/fakeStreamingServer';
import { resetStore, useFreshStore, type FreshStore } from '../../testing/freshStore';
import { READ_AHEAD_MS, createChatSession, type ChatSession } from './chatSession';
import type { DisplayMessage } from '../../services/conversation/answer/entries';
import { WELCOME_TEXT } from './welcome';

let proxy: FakeService;
let anthropic: FakeService;
let openai: FakeService;
let gemini: FakeService;
let search: FakeService;
let knowledge: FakeService;
let privateServer: FakeService;
let store: FreshStore;

const START = '2025-03-01T08:00:00.000Z';

const PROXY_ANSWER = { content: 'From the proxy.', model: 'gemini-2.5-flash', tokensUsed: 9 };
const ANTHROPIC_REPLY = {
  content: [{ type: 'text', text: 'From Claude.' }],
  model: 'claude-opus-4-20250514',
  usage: { input_tokens: 10, output_tokens: 3 },
};
const PRIVATE_REPLY = { model: 'llama3', choices: [{ message: { content: 'From the private server.' } }] };

beforeAll(async () => {
  const started = await Promise.all(Array.from({ length: 7 }, () => startFakeService()));
  [proxy, anthropic, openai, gemini, search, knowledge, privateServer] = started as [FakeService, FakeService, FakeService, FakeService, FakeService, FakeService, FakeService];
});

afterAll(async () => {
  await Promise.all([proxy, anthropic, openai, gemini, search, knowledge, privateServer].map((s) => s.close()));
});

function servePrivate(chatHandler: FakeHandler): void {
  privateServer.answer((request, response) =>
    request.path === '/v1/models' ? replyJson({ data: [{ id: 'llama3' }] })(request, response) : chatHandler(request, response),
  );
}

beforeEach(() => {
  for (const service of [proxy, anthropic, openai, gemini, search, knowledge, privateServer]) service.reset();
  proxy.answer(replyJson(PROXY_ANSWER));
  configureServices({
    proxyBaseUrl: proxy.url,
    anthropicBaseUrl: anthropic.url,
    openaiBaseUrl: openai.url,
    geminiBaseUrl: gemini.url,
    duckduckgoBaseUrl: search.url,
    knowledgeBaseUrl: knowledge.url,
  });
  store = useFreshStore();
  setFixedClock(START);
  vi.stubGlobal('navigator', { onLine: true, platform: 'Linux x86_64' });
  for (const method of ['log', 'warn', 'error'] as const) vi.spyOn(console, method).mockImplementation(() => undefined);
});

afterEach(async () => {
  await unload();
  setEngineFactory();
  configureServices();
  configureRequestTimeouts();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
  resetStore();
});

async function startSession(): Promise<ChatSession> {
  const session = createChatSession({ platformName: () => 'Linux x86_64' });
  await session.start();
  return session;
}

async function ask(session: ChatSession, text: string): Promise<DisplayMessage[]> {
  await session.send(text);
  await session.whenIdle();
  return session.state.messages.value;
}

/** Stored records, oldest first. */
async function stored(): Promise<MessageRecord[]> {
  return (await getMessages(500)).reverse();
}

function lastOf<T>(list: readonly T[]): T {
  return list[list.length - 1]!;
}

/** The chat requests a service received (background work may add others). */
function chatRequests(service: FakeService, path: string): RecordedRequest[] {
  return service.requests.filter((r) => r.path.startsWith(path));
}

function bodyOf(request: RecordedRequest): { messages: { role: string; content: string }[]; system?: string } {
  return JSON.parse(request.body) as { messages: { role: string; content: string }[]; system?: string };
}

/** Stores `count` alternating messages "old 0", "old 1", …, one millisecond apart, then sets the clock back. */
async function seedHistory(count: number): Promise<void> {
  let ms = Date.parse('2025-03-01T07:00:00.000Z');
  setClock(() => new Date(ms++));
  for (let i = 0; i < count; i++) await saveMessage(i % 2 === 0 ? 'user' : 'assistant', `old ${i}`, i % 2 === 0 ? undefined : 'gpt-4o', i % 2 === 0 ? undefined : 'online');
  setFixedClock(START);
}

describe('start-up', () => {
  test('an empty store shows only the welcome entry, which is not stored and shows again at the next start', async () => {
    const session = await startSession();
    const { state } = session;
    expect(state.messages.value).toEqual([
      { id: 'msg_welcome', role: 'assistant', content: WELCOME_TEXT, modelType: 'local', model: 'corvanta', timestamp: '2025-03-01T08:00:00.000Z' },
    ]);
    expect([state.initialised.value, state.statusLabel.value, state.localBadge.value, state.mode.value]).toEqual([true, 'Auto', false, 'local']);
    expect(await stored()).toEqual([]);
    expect(await getMemoryFile('SOUL.md')).not.toBe('');
    expect((await startSession()).state.messages.value.map((m) => m.id)).toEqual(['msg_welcome']);
  });

  test('loads the 50 newest records oldest first, with absent fields left out', async () => {
    await seedHistory(60);
    const { state } = await startSession();
    const list = state.messages.value;
    expect(list).toHaveLength(50);
    expect(list.map((m) => m.content).slice(0, 2)).toEqual(['old 10', 'old 11']);
    expect(list[0]).toEqual({ id: 'msg_1740812400010', role: 'user', content: 'old 10', timestamp: '2025-03-01T07:00:00.010Z' });
    expect(list[1]).toMatchObject({ role: 'assistant', model: 'gpt-4o', modelType: 'online' });
  });

  test.each<[string, Record<string, string>, boolean, string, boolean]>([
    ['nothing selected', {}, false, 'Auto', false],
    ['a selected model', { selected_model: 'gemini-2.5-flash' }, false, 'Gemini Flash', false],
    ['an id no table lists', { selected_model: 'foo' }, false, 'foo', false],
    ['a loaded on-device model', { selected_model: 'gemini-2.5-flash' }, true, '⚡ Gemma 2B', true],
  ])('status label with %s', async (_name, settings, onDevice, label, badge) => {
    for (const [key, value] of Object.entries(settings)) await setSetting(key, value);
    if (onDevice) await loadFakeEngine(() => 'unused');
    const { state } = await startSession();
    expect([state.statusLabel.value, state.localBadge.value]).toEqual([label, badge]);
  });

  test('the focus refresh takes up stored messages the list lacks, and does nothing before start-up', async () => {
    const session = createChatSession();
    await session.refresh();
    expect(session.state.messages.value).toEqual([]);
    await session.start();
    await seedHistory(3);
    await session.refresh();
    expect(session.state.messages.value.map((m) => m.content)).toEqual(['old 0', 'old 1', 'old 2']);
  });
});

describe('built-in commands', () => {
  test.each<[string, string, string | RegExp, string | null]>([
    ['/setup', 'setup', /^# 🖥️ Local AI Setup Guide\n\n\*\*Your platform:\*\* Linux\n/, null],
    ['can you help me install ollama', 'setup', /OLLAMA_ORIGINS=corvanta:\/\/localhost ollama serve/, null],
    ['/MODEL', 'model', /^🧠 \*\*Current model:\*\* 🔄 Auto\n\n✅ 🔄 Auto\n/, null],
    ['/model Opus', 'model_set', '✅ Model switched to **claude-opus-4-6-20250605**', 'claude-opus-4-6-20250605'],
    ['/model Foo', 'model_set', '✅ Model switched to **foo**', 'foo'],
  ])('%j is answered by the chat itself and its reply is not stored', async (text, suffix, content, selected) => {
    const session = await startSession();
    const list = await ask(session, text);
    const reply = lastOf(list);
    expect(reply.id).toMatch(new RegExp(`^msg_\\d+_${suffix}$`));
    expect(reply).toMatchObject({ role: 'assistant', modelType: 'local', model: 'corvanta' });
    expect(reply.content).toMatch(content);
    expect(await getSetting('selected_model')).toBe(selected);
    expect((await stored()).map((r) => [r.role, r.content])).toEqual([['user', text]]);
    expect(proxy.requests).toHaveLength(0);
    expect(session.state.statusLabel.value).toBe('Auto');
    // After a restart the command is in the history and the reply is not.
    expect((await startSession()).state.messages.value.map((m) => m.content)).toEqual([text]);
  });

  test('"/models" is an ordinary message', async () => {
    const list = await ask(await startSession(), '/models');
    expect(lastOf(list).content).toBe('From the proxy.');
  });
});

describe('online route', () => {
  test('without credentials the proxy answers; prompt, history, counters and records as specified', async () => {
    await setMemoryFile('MEMORY.md', '# Memory\n- Name: Ana');
    const session = await startSession();
    const list = await ask(session, 'hello there');
    const [request] = chatRequests(proxy, '/api/chat');
    const { messages } = bodyOf(request!);
    expect(messages[0]!.role).toBe('system');
    expect(messages[0]!.content.startsWith(SYSTEM_PROMPT)).toBe(true);
    expect(messages[0]!.content).toContain('## User Context (from device memory)\n');
    expect(messages[0]!.content).toContain('- Name: Ana');
    // The welcome entry goes along on the online route.
    expect(messages.slice(1)).toEqual([
      { role: 'assistant', content: WELCOME_TEXT },
      { role: 'user', content: 'hello there' },
    ]);
    expect(lastOf(list)).toMatchObject({ role: 'assistant', content: 'From the proxy.', modelType: 'online', model: 'gemini-2.5-flash' });
    expect(lastOf(list).id).toMatch(/^msg_\d+_ai$/);
    expect(list.find((m) => m.role === 'user')).toMatchObject({ content: 'hello there', status: 'sent' });
    const { state } = session;
    expect([state.statusLabel.value, state.mode.value, state.onlineCount.value, state.loading.value]).toEqual(['Gemini Flash', 'online', 1, false]);
    expect(await getOnlineUsageToday()).toBe(1);
    const records = await stored();
    expect(records.map((r) => [r.role, r.content, r.model, r.model_type])).toEqual([
      ['user', 'hello there', undefined, undefined],
      ['assistant', 'From the proxy.', 'gemini-2.5-flash', 'online'],
    ]);
    expect(await getMemoryFile('2025-03-01.md')).toContain('Q: hello there... → online');
    expect((await getTodayRawLog()).map((e) => e.type)).toEqual(['user', 'assistant']);
  });

  describe('credentials read while the user types', () => {
    /** Counts the reads that reach the credential store; `failFirst` makes the first one fail. */
    function countReads(failFirst = false): () => number {
      const inner = store.credentials;
      let reads = 0;
      const counted = async <T>(read: () => Promise<T>): Promise<T> => {
        reads += 1;
        if (failFirst && reads === 1) throw new Error('the keyring is locked');
        return read();
      };
      useCredentialStore({ ...inner, get: (key) => counted(() => inner.get(key)), getMany: (keys) => counted(() => inner.getMany(keys)) });
      return () => reads;
    }

    test('serve the next send: one read, made before it', async () => {
      await setSetting('anthropic_api_key', 'sk-ant-typed');
      anthropic.answer(replyJson(ANTHROPIC_REPLY));
      const session = await startSession();
      const reads = countReads();
      session.prepareToSend();
      session.prepareToSend();
      await new Promise((resolve) => setTimeout(resolve, 0));
      expect(reads()).toBe(1);
      await ask(session, 'hello');
      expect(reads()).toBe(1);
      expect(anthropic.only().headers['x-api-key']).toBe('sk-ant-typed');
    });

    test.each([
      ['once they are older than the read-ahead window', () => setFixedClock(Date.parse(START) + READ_AHEAD_MS)],
      ['once the user was on another tab', (session: ChatSession) => session.refresh()],
    ])('are read again %s, so a key saved meanwhile is used', async (_when, meanwhile) => {
      await setSetting('anthropic_api_key', 'sk-ant-old');
      anthropic.answer(replyJson(ANTHROPIC_REPLY));
      const session = await startSession();
      session.prepareToSend();
      await setSetting('anthropic_api_key', 'sk-ant-new');
      await meanwhile(session);
      await ask(session, 'hello');
      expect(anthropic.only().headers['x-api-key']).toBe('sk-ant-new');
    });

    test('a read ahead that failed is made again at the send', async () => {
      await setSetting('anthropic_api_key', 'sk-ant-test');
      anthropic.answer(replyJson(ANTHROPIC_REPLY));
      const session = await startSession();
      const reads = countReads(true);
      session.prepareToSend();
      const list = await ask(session, 'hello');
      expect(reads()).toBe(2);
      expect(anthropic.only().headers['x-api-key']).toBe('sk-ant-test');
      expect(lastOf(list)).toMatchObject({ content: 'From Claude.' });
    });
  });

  test('with an Anthropic key: the key goes to Anthropic alone with the last 10 history entries', async () => {
    await seedHistory(14);
    await setSetting('anthropic_api_key', 'sk-ant-test');
    anthropic.answer(replyJson(ANTHROPIC_REPLY));
    const session = await startSession();
    const list = await ask(session, 'hello there');
    const request = anthropic.only();
    expect(request.headers['x-api-key']).toBe('sk-ant-test');
    const body = bodyOf(request);
    expect(body.system?.startsWith(SYSTEM_PROMPT)).toBe(true);
    expect(body.messages.map((m) => m.content)).toEqual([...Array.from({ length: 10 }, (_, i) => `old ${i + 4}`), 'hello there']);
    expect(chatRequests(proxy, '/api/chat')).toHaveLength(0);
    expect(lastOf(list)).toMatchObject({ content: 'From Claude.', model: 'claude-opus-4-20250514' });
    expect(session.state.statusLabel.value).toBe('Claude Opus 4');
  });

  test('a search request adds web results; a matching knowledge article follows them', async () => {
    search.answer(replyJson({ Heading: 'Tides', Abstract: 'Tides are caused by the moon.', AbstractURL: 'https://example.org/tides' }));
    await setSetting(
      'knowledge_articles',
      JSON.stringify([{ id: 1, title: 'Tide tables', content: 'Read tide tables like this.', keywords: ['tides', 'tide'], category: 'x' }]),
    );
    const session = await startSession();
    await ask(session, 'search tides tide');
    const system = bodyOf(chatRequests(proxy, '/api/chat')[0]!).messages[0]!.content;
    const web = system.indexOf('## Web Search Results\n');
    const article = system.indexOf('## Knowledge Base: Tide tables\nRead tide tables like this.');
    expect(web).toBeGreaterThan(0);
    expect(article).toBeGreaterThan(web);
    expect(system).toContain('Tides are caused by the moon.');
  });
});

async function loadFakeEngine(reply: (request: CompletionRequest) => string | Error): Promise<CompletionRequest[]> {
  const requests: CompletionRequest[] = [];
  const engine: ChatEngine = {
    chat: {
      completions: {
        create(request) {
          requests.push(request);
          const answer = reply(request);
          if (answer instanceof Error) return Promise.reject(answer);
          if (!request.stream) return Promise.resolve({ choices: [{ message: { content: answer } }] });
          // Streamed as the runtime does: a piece per word.
          const pieces = answer.split(/(?<= )/);
          return Promise.resolve(
            (async function* () {
              for (const piece of pieces) yield await Promise.resolve({ choices: [{ delta: { content: piece } }] });
            })(),
          );
        },
      },
    },
    unload: () => Promise.resolve(),
  };
  setEngineFactory(() => Promise.resolve(engine));
  await loadModel('gemma-2b');
  return requests;
}

describe('local route', () => {
  test('network down: the offline handler answers, stored as "offline"', async () => {
    const session = await startSession();
    vi.stubGlobal('navigator', { onLine: false });
    const list = await ask(session, 'hello there');
    const answer = lastOf(list);
    expect(answer.id).toMatch(/^msg_\d+_offline$/);
    expect(answer.modelType).toBe('local');
    expect(answer.model).toMatch(/^offline-/);
    expect(lastOf(await stored())).toMatchObject({ model: answer.model, model_type: 'offline' });
    expect([session.state.mode.value, session.state.statusLabel.value]).toEqual(['offline', 'Offline']);
    expect(proxy.requests).toHaveLength(0);
  });

  test('a loaded on-device model answers with 6 history entries, without the app\'s own replies', async () => {
    const requests = await loadFakeEngine(() => 'From the device.');
    await seedHistory(7);
    const session = await startSession();
    await ask(session, '/model');
    const list = await ask(session, 'hello there');
    const messages = requests[0]!.messages;
    expect(messages[0]!.content.startsWith(SYSTEM_PROMPT)).toBe(true);
    // Of the last 6 entries (old 3..old 6, "/model" and its reply), the reply is left out.
    expect(messages.slice(1).map((m) => m.content)).toEqual(['old 3', 'old 4', 'old 5', 'old 6', '/model', 'hello there']);
    expect(lastOf(list)).toMatchObject({ content: 'From the device.', modelType: 'local', model: 'webllm-gemma-2b' });
    expect(lastOf(await stored())).toMatchObject({ model: 'webllm-gemma-2b', model_type: 'local' });
    const { state } = session;
    expect([state.statusLabel.value, state.localBadge.value, state.mode.value, state.onlineCount.value]).toEqual(['⚡ Gemma 2B', true, 'local', 0]);
  });

  test('a switched-on private server answers with 10 history entries', async () => {
    servePrivate(replyJson(PRIVATE_REPLY));
    await setSetting('private_server_url', privateServer.url);
    await setSetting('private_server_enabled', 'true');
    await seedHistory(12);
    const session = await startSession();
    const list = await ask(session, 'hello there');
    const [request] = chatRequests(privateServer, '/v1/chat/completions');
    expect(bodyOf(request!).messages.slice(1).map((m) => m.content)).toEqual([...Array.from({ length: 10 }, (_, i) => `old ${i + 2}`), 'hello there']);
    expect(lastOf(list)).toMatchObject({ content: 'From the private server.', modelType: 'online', model: '🔒 llama3' });
    expect(lastOf(await stored())).toMatchObject({ model: 'private:llama3', model_type: 'online' });
    expect([session.state.statusLabel.value, session.state.mode.value]).toEqual(['🔒 llama3', 'online']);
    expect(proxy.requests).toHaveLength(0);
  });
});

describe('queue', () => {
  test('texts sent while an answer runs are answered one after another, in order', async () => {
    const releases: (() => void)[] = [];
    proxy.answer((request, response) => {
      const text = lastOf(bodyOf(request).messages).content;
      releases.push(() => void replyJson({ ...PROXY_ANSWER, content: `answer to ${text}` })(request, response));
    });
    const session = await startSession();
    await session.send('first');
    await session.send('second');
    await session.send('third');
    expect(session.state.pending.map((p) => p.text)).toEqual(['second', 'third']);
    for (let i = 0; i < 3; i++) {
      await vi.waitFor(() => expect(releases.length).toBe(i + 1));
      releases[i]!();
    }
    await session.whenIdle();
    expect(session.state.messages.value.slice(1).map((m) => m.content)).toEqual([
      'first',
      'second',
      'third',
      'answer to first',
      'answer to second',
      'answer to third',
    ]);
    expect(chatRequests(proxy, '/api/chat').map((r) => lastOf(bodyOf(r).messages).content)).toEqual(['first', 'second', 'third']);
    expect([session.state.busy, session.state.loading.value]).toEqual([false, false]);
  });

  test.each<[number, boolean]>([
    [0, false],
    [4, false],
    [5, true],
    [10, true],
    [15, true],
  ])('with %i online answers today, the answer starts pattern analysis: %s', async (count, expected) => {
    for (let i = 0; i < count; i++) await incrementOnlineUsage(0);
    const session = await startSession();
    await ask(session, 'hello there');
    if (expected) await vi.waitFor(async () => expect(await getMemoryFile('proactive-state.json')).not.toBe(''));
    else expect(await getMemoryFile('proactive-state.json')).toBe('');
    expect(session.state.onlineCount.value).toBe(count + 1);
  });
});

describe('questions queued offline', () => {
  /** A page whose connection the test switches; the router reads the same navigator. */
  function switchableNetwork(online: boolean) {
    const listeners = new Set<() => void>();
    const navigator = { onLine: online, platform: 'Linux x86_64' };
    vi.stubGlobal('navigator', navigator);
    const page: NetworkPage = {
      navigator,
      addEventListener: (_type, listener) => void listeners.add(listener),
      removeEventListener: (_type, listener) => void listeners.delete(listener),
    };
    return {
      page,
      set(on: boolean) {
        navigator.onLine = on;
        for (const listener of [...listeners]) listener();
      },
    };
  }

  async function sessionOn(page: NetworkPage): Promise<ChatSession> {
    const session = createChatSession({ platformName: () => 'Linux x86_64', networkPage: page });
    await session.start();
    return session;
  }

  const queuedTexts = (session: ChatSession) => session.state.queued.value.map((q) => q.message);
  const askedOfProxy = () => chatRequests(proxy, '/api/chat').map((r) => lastOf(bodyOf(r).messages).content);

  /** Waits until the proxy was asked `count` times and everything it started is done. */
  async function answered(session: ChatSession, count: number): Promise<DisplayMessage[]> {
    await vi.waitFor(() => expect(chatRequests(proxy, '/api/chat').length).toBe(count));
    await session.whenIdle();
    return session.state.messages.value;
  }

  test('are shown as queued, then answered once each, in order, when the network returns', async () => {
    proxy.answer((request, response) => void replyJson({ ...PROXY_ANSWER, content: `answer to ${lastOf(bodyOf(request).messages).content}` })(request, response));
    const network = switchableNetwork(false);
    const session = await sessionOn(network.page);
    await ask(session, 'what is the weather in Lisbon');
    await ask(session, 'explain quantum physics');
    expect(queuedTexts(session)).toEqual(['what is the weather in Lisbon', 'explain quantum physics']);
    // The second finds itself in the history; its answer says it is queued, and it is.
    expect(lastOf(session.state.messages.value).content).toContain('_Your question is queued and will be answered when back online._');
    expect(proxy.requests).toHaveLength(0);

    // The network event and a focus refresh both ask: each question is still answered once.
    network.set(true);
    await session.refresh();
    const list = await answered(session, 2);
    expect(askedOfProxy()).toEqual(['what is the weather in Lisbon', 'explain quantum physics']);
    expect(list.slice(-3).map((m) => m.content)).toEqual([
      '🌐 **Back online!** Processing 2 queued questions...',
      'answer to what is the weather in Lisbon',
      'answer to explain quantum physics',
    ]);
    expect(queuedTexts(session)).toEqual([]);
    expect(await getQueuedMessages()).toEqual([]);
    const entries = JSON.parse(store.storage.getItem('cv_offline_queue')!) as { status: string }[];
    expect(entries.map((e) => e.status)).toEqual(['resubmitted', 'resubmitted']);
    session.dispose();
  });

  test('survive a restart: the next session shows them and answers them at start when online', async () => {
    const offline = switchableNetwork(false);
    const first = await sessionOn(offline.page);
    await ask(first, 'how tall is Everest');
    first.dispose();

    const online = switchableNetwork(true);
    const second = createChatSession({ platformName: () => 'Linux x86_64', networkPage: online.page });
    await second.start();
    const list = await answered(second, 1);
    expect(askedOfProxy()).toEqual(['how tall is Everest']);
    expect(lastOf(list).content).toBe('From the proxy.');
    expect(queuedTexts(second)).toEqual([]);
    second.dispose();
  });

  test('a restart while still offline shows them queued and answers nothing', async () => {
    const network = switchableNetwork(false);
    const first = await sessionOn(network.page);
    await ask(first, 'how tall is Everest');
    first.dispose();
    const second = await sessionOn(network.page);
    expect(queuedTexts(second)).toEqual(['how tall is Everest']);
    second.dispose();
  });

  test('a cancelled question is not answered; the others still are', async () => {
    const network = switchableNetwork(false);
    const session = await sessionOn(network.page);
    await ask(session, 'what is the weather in Lisbon');
    await ask(session, 'how tall is Everest');
    await session.cancelQueued(session.state.queued.value[0]!.id);
    expect(queuedTexts(session)).toEqual(['how tall is Everest']);
    network.set(true);
    await answered(session, 1);
    expect(askedOfProxy()).toEqual(['how tall is Everest']);
    expect(lastOf(session.state.messages.value).content).toBe('From the proxy.');
    session.dispose();
  });

  test('an answer that fails when resubmitted shows the error entry, stored; the question is not silently dropped', async () => {
    proxy.answer(replyJson({ error: 'boom' }, 500));
    const network = switchableNetwork(false);
    const session = await sessionOn(network.page);
    await ask(session, 'how tall is Everest');
    network.set(true);
    const list = await answered(session, 1);
    const error = lastOf(list);
    expect(error.id).toMatch(/^msg_\d+_err$/);
    expect(error.content.startsWith('⚠️ ')).toBe(true);
    expect(lastOf(await stored())).toMatchObject({ role: 'assistant', content: error.content, model: 'error' });
    expect([session.state.busy, session.state.loading.value]).toEqual([false, false]);
    session.dispose();
  });
});

describe('memory commands follow the answer', () => {
  test('"remember that my cat is Tom" appends the rest after the answer', async () => {
    const session = await startSession();
    await ask(session, 'remember that my cat is Tom');
    expect(lastOf(session.state.messages.value).content).toBe('From the proxy.');
    expect((await getMemoryFile('MEMORY.md')).trimEnd().endsWith('that my cat is Tom')).toBe(true);
  });

  test('"forget about Tom" removes the lines and confirms after the answer', async () => {
    await setMemoryFile('MEMORY.md', '# Memory\n- Tom is my cat\n- Tom likes fish\n- Ana likes tea\n');
    const session = await startSession();
    const list = await ask(session, 'forget about Tom');
    expect(list.slice(-2).map((m) => m.content)).toEqual(['From the proxy.', '🗑️ Забыл 2 записей про "Tom"']);
    expect(lastOf(list)).toMatchObject({ modelType: 'local', model: 'corvanta' });
    expect(lastOf(list).id).toMatch(/_forget$/);
    expect(lastOf(await stored())).toMatchObject({ content: '🗑️ Забыл 2 записей про "Tom"', model: 'corvanta', model_type: 'local' });
    expect(await getMemoryFile('MEMORY.md')).not.toContain('Tom');
    expect((await getTodayRawLog()).some((e) => e.content === 'Memory forget: removed 2 entries matching "Tom"')).toBe(true);
  });

  test('"forget this" forgets and logs nothing', async () => {
    const session = await startSession();
    await ask(session, 'forget this');
    expect((await getTodayRawLog()).filter((e) => e.type === 'system')).toEqual([]);
    expect(lastOf(session.state.messages.value).content).toBe('From the proxy.');
  });

  test('"this is private: my salary" marks matching lines', async () => {
    await setMemoryFile('MEMORY.md', '# Memory\n- is : my salary is 5k\n');
    await ask(await startSession(), 'this is private: my salary');
    expect((await getTodayRawLog()).some((e) => e.content === 'Memory marked private: "is : my salary"')).toBe(true);
  });

  test('an answer that says "Noted!" with bullets adds them to memory', async () => {
    proxy.answer(replyJson({ ...PROXY_ANSWER, content: 'Noted!\n- buy milk\n- abc' }));
    await ask(await startSession(), 'shopping list please');
    const memory = await getMemoryFile('MEMORY.md');
    expect(memory).toContain('buy milk');
    expect(memory).not.toContain('abc');
  });
});

/**
 * A way a service fails, and the hint the error entry gets when Anthropic and
 * the proxy both fail that way (the entry shows Anthropic's error).
 */
type Failure = { name: string; handler?: FakeHandler; refused?: true; hint: string };

function dropMidBody(_request: RecordedRequest, response: ServerResponse): void {
  response.writeHead(200, { 'Content-Type': 'application/json' });
  response.write('{"content":"par');
  setTimeout(() => response.destroy(), 20);
}

const FAILURES: Failure[] = [
  { name: 'refused connection', refused: true, hint: 'Network issue' },
  { name: 'time-out', handler: hang, hint: 'Network issue' },
  { name: '401', handler: replyJson({ error: { message: 'invalid x-api-key' } }, 401), hint: 'API key may be invalid' },
  { name: '429', handler: replyJson({ error: 'rate limited' }, 429), hint: 'Claude seems to be down' },
  { name: '500', handler: replyJson({ error: 'boom' }, 500), hint: 'Claude seems to be down' },
  { name: '529', handler: replyJson({ error: 'overloaded' }, 529), hint: 'Claude seems to be down' },
  { name: 'non-JSON body', handler: replyText('<html>Bad gateway</html>', 502, 'text/html'), hint: 'Claude seems to be down' },
  { name: 'empty body', handler: replyText('', 200), hint: 'Claude seems to be down' },
  // The proxy's empty answer is the last word here, and it names no service.
  { name: 'reply without text', handler: replyJson({}), hint: '' },
  { name: 'connection dropped mid-body', handler: dropMidBody, hint: '' },
];

describe('fault matrix', () => {
  beforeEach(() => {
    configureRequestTimeouts({ provider: 300, proxy: 300, privateServer: 300, privateServerModels: 300 });
  });

  async function refusedUrl(): Promise<string> {
    return `http://127.0.0.1:${await closedPort()}`;
  }

  function expectUserKept(records: MessageRecord[], text: string): void {
    expect(records[0]).toMatchObject({ role: 'user', content: text });
  }

  test.each(FAILURES)('Anthropic failing ($name): the hosted proxy answers instead', async ({ handler, refused }) => {
    await setSetting('anthropic_api_key', 'sk-ant-test');
    if (refused) configureServices({ proxyBaseUrl: proxy.url, anthropicBaseUrl: await refusedUrl() });
    else anthropic.answer(handler!);
    const list = await ask(await startSession(), 'hello there');
    expect(list.slice(-2).map((m) => m.content)).toEqual(['hello there', 'From the proxy.']);
    expect(chatRequests(proxy, '/api/chat')).toHaveLength(1);
  });

  test.each(FAILURES)('Anthropic and the proxy failing ($name): an error entry with its hint', async ({ handler, refused, hint }) => {
    await setSetting('anthropic_api_key', 'sk-ant-test');
    if (refused) {
      const url = await refusedUrl();
      configureServices({ proxyBaseUrl: url, anthropicBaseUrl: url });
    } else {
      anthropic.answer(handler!);
      proxy.answer(handler!);
    }
    const session = await startSession();
    const list = await ask(session, 'hello there');
    const error = lastOf(list);
    expect(error.id).toMatch(/^msg_\d+_err$/);
    expect(error.content.startsWith('⚠️ ')).toBe(true);
    if (hint) expect(error.content).toContain(hint);
    else expect(error.content).not.toContain('\n\n');
    expect(error).not.toHaveProperty('model');
    expect(error).not.toHaveProperty('modelType');
    const records = await stored();
    expectUserKept(records, 'hello there');
    expect(records[1]).toMatchObject({ role: 'assistant', content: error.content, model: 'error', model_type: 'local' });
    expect((await getTodayRawLog()).find((e) => e.type === 'error')?.content).toBe(error.content.slice(3));
    expect([session.state.loading.value, session.state.busy]).toEqual([false, false]);
  });

  test.each(FAILURES)('the hosted proxy failing without credentials ($name): an error entry, the message kept', async ({ handler, refused }) => {
    if (refused) configureServices({ proxyBaseUrl: await refusedUrl() });
    else proxy.answer(handler!);
    const list = await ask(await startSession(), 'hello there');
    const error = lastOf(list);
    expect(error.id).toMatch(/_err$/);
    expect(error.content.startsWith('⚠️ ')).toBe(true);
    expectUserKept(await stored(), 'hello there');
  });

  test.each(FAILURES)('the private server failing ($name): the online route answers', async ({ handler, refused }) => {
    await setSetting('private_server_url', refused ? await refusedUrl() : privateServer.url);
    await setSetting('private_server_enabled', 'true');
    if (!refused) servePrivate(handler!);
    const session = await startSession();
    const list = await ask(session, 'hello there');
    expect(lastOf(list)).toMatchObject({ content: 'From the proxy.', modelType: 'online' });
    expect(console.log).toHaveBeenCalledWith('[PrivateServer] Error, falling through to online:', expect.any(String));
    // Routed local, answered online: the mode strip keeps "local".
    expect(session.state.mode.value).toBe('local');
  });

  test.each<[string, (request: CompletionRequest) => string | Error]>([
    ['an engine error', () => new Error('GPU device lost')],
    ['an empty answer', () => ''],
  ])('the on-device model failing (%s): the online route answers', async (_name, reply) => {
    await loadFakeEngine(reply);
    const list = await ask(await startSession(), 'hello there');
    expect(lastOf(list)).toMatchObject({ content: 'From the proxy.', modelType: 'online' });
    expect(console.log).toHaveBeenCalledWith('[WebLLM] Chat error, falling through:', expect.any(String));
  });
});

/** From now on the store refuses every write of the message list, as a full local storage does. */
function refuseMessages(): void {
  const setItem = store.storage.setItem.bind(store.storage);
  vi.spyOn(store.storage, 'setItem').mockImplementation((key: string, value: string) => {
    if (key.startsWith('cv_messages')) throw new DOMException('full', 'QuotaExceededError');
    setItem(key, value);
  });
}

describe('a store that refuses writes', () => {
  test('the message and the answer stay on screen, followed by one entry saying what was not saved', async () => {
    const session = await startSession();
    refuseMessages();
    const list = await ask(session, 'hello there');
    expect(list.map((m) => m.content.slice(0, 40))).toEqual([
      WELCOME_TEXT.slice(0, 40),
      'hello there',
      'From the proxy.',
      '⚠️ **Not saved:** your message and the a',
    ]);
    expect(lastOf(list).content).toContain('Local storage is full');
    expect(lastOf(list).id).toMatch(/_err$/);
  });

  test('a command reply after an unsaved message still shows, with the note', async () => {
    const session = await startSession();
    refuseMessages();
    const list = await ask(session, '/model');
    expect(list.slice(-2).map((m) => m.id.replace(/\d+/, 'N'))).toEqual(['msg_N_model', 'msg_N_err']);
    expect(lastOf(list).content).toContain('**Not saved:** your message —');
  });
});

describe('answers that stream in', () => {
  const start = sse({ type: 'message_start', message: { model: 'claude-opus-4-20250514', usage: { input_tokens: 10, output_tokens: 0 } } }, 'message_start');
  const piece = (text: string) => sse({ type: 'content_block_delta', index: 0, delta: { type: 'text_delta', text } }, 'content_block_delta');
  const end = sse({ type: 'message_delta', usage: { output_tokens: 3 } }, 'message_delta') + sse({ type: 'message_stop' }, 'message_stop');

  /** Anthropic writing its first pieces, then waiting for the test before the rest; tells when the client hung up. */
  function gatedAnthropic(first: string[], rest: string[]) {
    let release: () => void = () => undefined;
    const gate = new Promise<void>((resolve) => (release = resolve));
    let hungUp = false;
    anthropic.answer(async (_request, response: ServerResponse) => {
      response.on('close', () => (hungUp = !response.writableFinished));
      response.writeHead(200, { 'Content-Type': 'text/event-stream' });
      response.write(start + first.map(piece).join(''));
      await gate;
      if (response.destroyed) return;
      for (const step of rest) response.write(step);
      response.end();
    });
    return { release, hungUp: () => hungUp };
  }

  async function liveText(session: ChatSession, text: string): Promise<void> {
    await vi.waitFor(() => expect(session.state.live.value?.content).toBe(text), { timeout: 3000 });
  }

  beforeEach(async () => {
    await setSetting('anthropic_api_key', 'sk-ant-test');
  });

  test('a store that refuses the answer after its pieces keeps it on screen, with one entry saying what was not saved', async () => {
    const server = gatedAnthropic(['From ', 'Claude'], [piece('.'), end]);
    const session = await startSession();
    refuseMessages();
    await session.send('hello there');
    await liveText(session, 'From Claude');
    server.release();
    await session.whenIdle();
    const list = session.state.messages.value;
    expect(session.state.live.value).toBeNull();
    expect(list.slice(-3).map((m) => m.content.slice(0, 40))).toEqual(['hello there', 'From Claude.', '⚠️ **Not saved:** your message and the a']);
    expect(list[list.length - 2]).toMatchObject({ modelType: 'online', model: 'claude-opus-4-20250514' });
    expect(lastOf(list).content).toContain('Local storage is full');
  });

  test('the answer grows in the live entry and ends stored exactly as a whole answer', async () => {
    const server = gatedAnthropic(['From ', 'Claude'], [piece('.'), end]);
    const session = await startSession();
    await session.send('hello there');
    await liveText(session, 'From Claude');
    expect(session.state.loading.value).toBe(true);
    expect(lastOf(session.state.messages.value).content).toBe('hello there');
    server.release();
    await session.whenIdle();
    expect(session.state.live.value).toBeNull();
    expect(lastOf(session.state.messages.value)).toMatchObject({ content: 'From Claude.', modelType: 'online', model: 'claude-opus-4-20250514' });
    expect(lastOf(session.state.messages.value)).not.toHaveProperty('stopped');
    expect(lastOf(await stored())).toMatchObject({ role: 'assistant', content: 'From Claude.', model: 'claude-opus-4-20250514', model_type: 'online' });
    expect(await getOnlineUsageToday()).toBe(1);
    expect(JSON.parse(anthropic.requests[0]!.body)).toMatchObject({ stream: true });
  });

  test('a stop keeps the text so far, stored and marked, also after a restart; the question\'s own command runs, nothing is learned from the answer', async () => {
    const server = gatedAnthropic(['Noted!\n', '- Likes coffee\n'], [piece('- never sent'), end]);
    await setMemoryFile('MEMORY.md', '# Memory\n');
    const session = await startSession();
    await session.send('remember that I like tea');
    await liveText(session, 'Noted!\n- Likes coffee\n');
    await session.send('and the next one');
    proxy.reset();
    proxy.answer(replyJson(PROXY_ANSWER));
    anthropic.answer(replyJson(ANTHROPIC_REPLY));
    session.stop();
    await session.whenIdle();
    await vi.waitFor(() => expect(server.hungUp()).toBe(true));
    // The queued text shows (and is stored) as it is sent; its answer follows the stopped one.
    const texts = session.state.messages.value.map((m) => [m.content, m.stopped ?? false]);
    expect(texts.slice(-4)).toEqual([
      ['remember that I like tea', false],
      ['and the next one', false],
      ['Noted!\n- Likes coffee\n', true],
      ['From Claude.', false],
    ]);
    expect((await stored()).slice(-3).map((r) => r.content)).toEqual(['and the next one', 'Noted!\n- Likes coffee\n', 'From Claude.']);
    // After a restart the list reads the same: the stopped answer still marked, and only it.
    const restarted = (await startSession()).state.messages.value.map((m) => [m.content, m.stopped ?? false]);
    expect(restarted.slice(-4)).toEqual(texts.slice(-4));
    const memory = await getMemoryFile('MEMORY.md');
    expect(memory).toContain('I like tea');
    expect(memory).not.toContain('Likes coffee');
  });

  test('a stop before the first piece leaves no answer entry, and the queue goes on', async () => {
    anthropic.answer(hang);
    const session = await startSession();
    await session.send('hello there');
    await vi.waitFor(() => expect(anthropic.requests).toHaveLength(1));
    session.stop();
    await session.whenIdle();
    expect(lastOf(session.state.messages.value)).toMatchObject({ role: 'user', content: 'hello there' });
    expect(session.state.loading.value).toBe(false);
    expect(proxy.requests).toHaveLength(0);
  });

  test('a failure after pieces keeps them, stored, and adds the error entry with its hint; the proxy is not asked', async () => {
    anthropic.answer(replyStream([start + piece('Half an '), piece('answer'), drop]));
    const session = await startSession();
    const list = await ask(session, 'hello there');
    const [partial, error] = list.slice(-2);
    expect(partial).toMatchObject({ content: 'Half an answer', modelType: 'online' });
    expect(error!.content).toMatch(/^⚠️ Anthropic API error: the connection was lost/);
    expect(error!.content).toContain('Claude seems to be down');
    expect((await stored()).slice(-2).map((r) => [r.content, r.model])).toEqual([
      ['Half an answer', 'claude-opus-4-20250514'],
      [error!.content, 'error'],
    ]);
    expect(proxy.requests).toHaveLength(0);
    expect(session.state.live.value).toBeNull();
  });

  test('a private server failing part way keeps its text and adds the error entry; the online route is not asked', async () => {
    await setSetting('anthropic_api_key', '');
    servePrivate(replyStream([sse({ model: 'llama3', choices: [{ delta: { content: 'Half of it' } }] }), drop]));
    await setSetting('private_server_url', privateServer.url);
    await setSetting('private_server_enabled', 'true');
    const list = await ask(await startSession(), 'hi');
    const [partial, error] = list.slice(-2);
    expect(partial).toMatchObject({ content: 'Half of it', model: '🔒 private', modelType: 'online' });
    expect(error!.content).toMatch(/^⚠️ /);
    expect((await stored()).slice(-2).map((r) => r.model)).toEqual(['private:private', 'error']);
    expect(proxy.requests).toHaveLength(0);
  });

  test('the private server streams through the page\'s fetch, and a stop keeps its text', async () => {
    await setSetting('anthropic_api_key', '');
    let release: () => void = () => undefined;
    const gate = new Promise<void>((resolve) => (release = resolve));
    servePrivate(async (_request, response: ServerResponse) => {
      response.writeHead(200, { 'Content-Type': 'text/event-stream' });
      response.write(sse({ model: 'llama3', choices: [{ delta: { content: 'Local ' } }] }));
      await gate;
    });
    await setSetting('private_server_url', privateServer.url);
    await setSetting('private_server_enabled', 'true');
    vi.stubGlobal('navigator', { onLine: true, platform: 'Linux x86_64' });
    const session = await startSession();
    await session.send('hi');
    await liveText(session, 'Local ');
    session.stop();
    await session.whenIdle();
    release();
    expect(lastOf(session.state.messages.value)).toMatchObject({ content: 'Local ', model: '🔒 llama3', stopped: true });
    expect(lastOf(await stored())).toMatchObject({ content: 'Local ', model: 'private:llama3', model_type: 'online' });
  });
});
