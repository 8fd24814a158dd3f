// The finishing steps hold for every route: each row answers one message
// through the engine on one route, whole or stopped after its first piece,
// against loopback fakes, and checks every rule. A rule dropped from one
// route fails that route's rows.
import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import * as store from '../../../storage/sqlite';
import { getMessages, getOnlineUsageToday, getTodayRawLog, setSetting } from '../../../storage/sqlite';
import { hang, replyJson } from '../../../testing/fakeService';
import { replyStream, sse, stall } from '../../../testing/fakeStreamingServer';
import { useAnswerEngineFakes } from '../../../testing/answerEngineFakes';
import * as facts from '../../facts/facts';
import { configureRequestTimeouts } from '../../http/requestTimeouts';
import { writeTinyGguf } from '../../../testing/ggufWriter';
import { loadGgufModel, setGgufEngineFactory, unloadGgufModel } from '../ggufModel';
import type { GgufEngine } from '../ggufRuntime';
import { loadModel, setEngineFactory, unload, type ChatEngine } from '../webllm';
import { answerMessage, type AnswerSink } from './answerMessage';
import type { DisplayMessage } from './entries';

vi.mock(import('../../../storage/sqlite'), async (importOriginal) => {
  const real = await importOriginal();
  return { ...real, cacheResponse: vi.fn(real.cacheResponse), indexMessageFTS: vi.fn(real.indexMessageFTS) };
});
vi.mock(import('../../facts/facts'), async (importOriginal) => {
  const real = await importOriginal();
  return { ...real, extractFactsInBackground: vi.fn(real.extractFactsInBackground) };
});

const QUESTION = 'hello there, how are you doing today';
const FIRST = 'A first piece of the answer, ';
const REST = 'and the rest of it.';

const fakes = useAnswerEngineFakes();

beforeEach(async () => {
  vi.mocked(store.cacheResponse).mockClear();
  vi.mocked(store.indexMessageFTS).mockClear();
  vi.mocked(facts.extractFactsInBackground).mockClear();
  // Fact extraction asks Google with this key: its request shows whether it started.
  await setSetting('google_api_key', 'AIza-test');
});

afterEach(async () => {
  await unload();
  setEngineFactory();
  await unloadGgufModel();
  setGgufEngineFactory();
  configureRequestTimeouts();
});

/** A model that streams two pieces; after the first it waits until the user's stop ends it, when `stopped`. */
async function loadOnDeviceModel(): Promise<void> {
  const engine: ChatEngine = {
    chat: {
      completions: {
        create: () =>
          Promise.resolve(
            (async function* () {
              yield { choices: [{ delta: { content: FIRST } }] };
              yield await Promise.resolve({ choices: [{ delta: { content: REST } }] });
            })(),
          ),
      },
    },
    unload: () => Promise.resolve(),
  };
  setEngineFactory(() => Promise.resolve(engine));
  await loadModel('gemma-2b');
}

/** An in-app model over a real tiny GGUF file whose engine streams two pieces and ends within one piece of the stop. */
async function loadInAppModel(): Promise<void> {
  const engine: GgufEngine = {
    threads: 1,
    fileTemplate: null,
    formatWithFileTemplate: () => Promise.reject(new Error('the file has no template')),
    complete: async (_prompt, onText, signal) => {
      let text = '';
      for (const piece of [FIRST, REST]) {
        if (signal.aborted) break;
        text += await Promise.resolve(piece);
        onText(text);
      }
      return text;
    },
    unload: () => Promise.resolve(),
  };
  setGgufEngineFactory(() => Promise.resolve(engine));
  const file = Buffer.from(writeTinyGguf()).toString('base64');
  await loadGgufModel('tiny', { name: 'Tiny' }, `data:application/octet-stream;base64,${file}`);
}

const chunk = (text: string) => sse({ model: 'llama3', choices: [{ delta: { content: text } }] });
const geminiChunk = (text: string, finishReason?: string) =>
  sse({ candidates: [{ content: { parts: [{ text }] }, ...(finishReason ? { finishReason } : {}) }], usageMetadata: { promptTokenCount: 7, candidatesTokenCount: 5 } });

interface Route {
  name: string;
  /** Sets the route up; `stopping` servers send the first piece and then wait. */
  arrange(stopping: boolean): Promise<void>;
  tag: string;
  stored: { model: string; model_type: string };
  /** The activity log's provider word; null when the route logs no answer. */
  logAs: string | null;
  learns: boolean;
  counts: boolean;
  stoppable: boolean;
}

const ROUTES: Route[] = [
  {
    name: 'offline handler',
    arrange: () => {
      vi.stubGlobal('navigator', { onLine: false, platform: 'Linux x86_64' });
      return Promise.resolve();
    },
    tag: 'offline-queued',
    stored: { model: 'offline-queued', model_type: 'offline' },
    logAs: null,
    learns: false,
    counts: false,
    stoppable: false,
  },
  {
    name: 'in-app model',
    arrange: () => loadInAppModel(),
    tag: '⚡ Tiny',
    stored: { model: 'Tiny', model_type: 'local' },
    logAs: 'local',
    learns: true,
    counts: false,
    stoppable: true,
  },
  {
    name: 'in-app model, offline',
    arrange: async () => {
      vi.stubGlobal('navigator', { onLine: false, platform: 'Linux x86_64' });
      await loadInAppModel();
    },
    tag: '⚡ Tiny',
    stored: { model: 'Tiny', model_type: 'local' },
    logAs: 'local',
    learns: true,
    counts: false,
    stoppable: true,
  },
  {
    name: 'on-device model',
    arrange: () => loadOnDeviceModel(),
    tag: 'webllm-gemma-2b',
    stored: { model: 'webllm-gemma-2b', model_type: 'local' },
    logAs: 'local',
    learns: true,
    counts: false,
    stoppable: true,
  },
  {
    name: 'private server',
    arrange: async (stopping) => {
      fakes.privateServer.answer((request, response) =>
        request.path === '/v1/models'
          ? replyJson({ data: [{ id: 'llama3' }] })(request, response)
          : replyStream(stopping ? [chunk(FIRST), stall] : [chunk(FIRST), chunk(REST), 'data: [DONE]\n\n'])(request, response),
      );
      await setSetting('private_server_url', fakes.privateServer.url);
      await setSetting('private_server_enabled', 'true');
    },
    tag: '🔒 llama3',
    stored: { model: 'private:llama3', model_type: 'online' },
    logAs: 'cloud',
    learns: true,
    counts: false,
    stoppable: true,
  },
  {
    name: 'online (Gemini)',
    arrange: (stopping) => {
      fakes.gemini.answer((request, response) =>
        request.path.includes(':streamGenerateContent')
          ? replyStream(stopping ? [geminiChunk(FIRST), stall] : [geminiChunk(FIRST), geminiChunk(REST, 'STOP')])(request, response)
          : replyJson({ candidates: [{ content: { parts: [{ text: '{}' }] } }] })(request, response),
      );
      return Promise.resolve();
    },
    tag: 'gemini-2.5-flash',
    stored: { model: 'gemini-2.5-flash', model_type: 'online' },
    logAs: 'cloud',
    learns: true,
    counts: true,
    stoppable: true,
  },
];

const ROWS = ROUTES.flatMap((route) => [
  { ...route, stopped: false },
  ...(route.stoppable ? [{ ...route, stopped: true }] : []),
]);

/** Fact extraction's request to Google (the online answer streams from another method). */
function extractionRequests(): number {
  return fakes.gemini.requests.filter((request) => request.path.includes(':generateContent')).length;
}

test.each(ROWS)('$name, stopped: $stopped — shown, stored, cached, logged, learned from and counted by the rules', async (row) => {
  await row.arrange(row.stopped);
  const stop = new AbortController();
  const shown: DisplayMessage[] = [];
  let counted = 0;
  const sink: AnswerSink = {
    // The user stops once the first piece is on screen.
    live: (entry) => {
      if (row.stopped && entry !== null && entry.content !== '') stop.abort();
    },
    show: (entry) => shown.push(entry),
    mode: () => undefined,
    status: () => undefined,
    counted: () => (counted += 1),
  };

  const answer = await answerMessage({ text: QUESTION, history: [], onlineCountAtStart: 0, platformName: 'Linux x86_64', signal: stop.signal }, sink);

  // Shown: one entry, the answer itself, marked when stopped.
  expect(shown).toHaveLength(1);
  expect(answer).toBe(shown[0]);
  expect(answer).toMatchObject({ role: 'assistant', model: row.tag });
  if (row.name !== 'offline handler') expect(answer!.content).toBe(row.stopped ? FIRST : FIRST + REST);
  expect(answer!.stopped ?? false).toBe(row.stopped);

  // Stored, stopped or not, with its mark, so that it reads back the same after a restart.
  const [record] = await getMessages(1);
  expect(record).toMatchObject({ role: 'assistant', content: answer!.content, ...row.stored });
  expect(record!.stopped ?? false).toBe(row.stopped);

  // Cached (and indexed, online) only when whole.
  const cached = row.learns && !row.stopped;
  expect(vi.mocked(store.cacheResponse).mock.calls).toEqual(cached ? [[QUESTION, answer!.content, row.stored.model]] : []);
  expect(vi.mocked(store.indexMessageFTS).mock.calls.length).toBe(cached && row.counts ? 2 : 0);

  // Logged, stopped or not.
  const logged = (await getTodayRawLog()).filter((entry) => entry.type === 'assistant');
  expect(logged.map((entry) => [entry.content, entry.model, entry.provider])).toEqual(row.logAs ? [[answer!.content, row.stored.model, row.logAs]] : []);

  // Facts: started, and asked of Google, only when whole.
  expect(vi.mocked(facts.extractFactsInBackground).mock.calls).toEqual(cached ? [[QUESTION, answer!.content]] : []);
  if (cached) await vi.waitFor(() => expect(extractionRequests()).toBe(1));
  else expect(extractionRequests()).toBe(0);

  // Counted: online answers only, a stopped one too.
  expect([counted, await getOnlineUsageToday()]).toEqual(row.counts ? [1, 1] : [0, 0]);
});

describe('stopped before the first piece', () => {
  const silent: Record<string, () => Promise<void>> = {
    'private server': async () => {
      fakes.privateServer.answer((request, response) => (request.path === '/v1/models' ? replyJson({ data: [{ id: 'llama3' }] })(request, response) : hang(request, response)));
      await setSetting('private_server_url', fakes.privateServer.url);
      await setSetting('private_server_enabled', 'true');
    },
    'online (Gemini)': () => {
      fakes.gemini.answer(hang);
      return Promise.resolve();
    },
  };

  test.each(Object.keys(silent))('%s: nothing is shown, stored, logged or counted', async (name) => {
    await silent[name]!();
    const stop = new AbortController();
    const shown: DisplayMessage[] = [];
    const sink: AnswerSink = { live: () => undefined, show: (entry) => shown.push(entry), mode: () => undefined, status: () => undefined, counted: () => undefined };
    const answering = answerMessage({ text: QUESTION, history: [], onlineCountAtStart: 0, platformName: 'Linux x86_64', signal: stop.signal }, sink);
    await vi.waitFor(() => expect([...fakes.privateServer.requests, ...fakes.gemini.requests].some((r) => r.method === 'POST')).toBe(true));
    stop.abort();
    expect(await answering).toBeNull();
    expect(shown).toEqual([]);
    expect(await getMessages(1)).toEqual([]);
    expect((await getTodayRawLog()).filter((entry) => entry.type === 'assistant')).toEqual([]);
    expect(await getOnlineUsageToday()).toBe(0);
  });
});

test('an answer the service cut at its length limit is marked on its entry and its record, and stored and learned from like a whole one', async () => {
  fakes.gemini.answer((request, response) =>
    request.path.includes(':streamGenerateContent')
      ? replyStream([geminiChunk(FIRST), geminiChunk(REST, 'MAX_TOKENS')])(request, response)
      : replyJson({ candidates: [{ content: { parts: [{ text: '{}' }] } }] })(request, response),
  );
  const shown: DisplayMessage[] = [];
  const sink: AnswerSink = { live: () => undefined, show: (entry) => shown.push(entry), mode: () => undefined, status: () => undefined, counted: () => undefined };
  const answer = await answerMessage({ text: QUESTION, history: [], onlineCountAtStart: 0, platformName: 'Linux x86_64', signal: new AbortController().signal }, sink);
  expect(answer).toMatchObject({ content: FIRST + REST, model: 'gemini-2.5-flash', ending: 'length' });
  expect(answer).not.toHaveProperty('stopped');
  const [record] = await getMessages(1);
  expect(record).toMatchObject({ content: FIRST + REST, model: 'gemini-2.5-flash', ending: 'length' });
  expect(record).not.toHaveProperty('stopped');
  expect(vi.mocked(facts.extractFactsInBackground)).toHaveBeenCalledTimes(1);
});
