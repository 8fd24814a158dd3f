import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, test } from 'vitest';
import { setSetting } from '../../storage/sqlite';
import { configureRequestTimeouts } from '../http/requestTimeouts';
import { chatWithPrivateServerStreamed } from './privateServerStream';
import { PartialAnswerError, type ChatMessage } from './providers';
import type { FakeBridge } from '../../testing/fakeBridge';
import type { FakeHandler } from '../../testing/fakeHttpServer';
import { refusingOrigins } from '../../testing/fakeLocalAi';
import { replyJson, replyText, startFakeService, type FakeService } from '../../testing/fakeService';
import { installStreamingStandInShell } from '../../testing/fakeStreamingShell';
import { cutBytes, drop, listenForText, middleOf, replyStream, sse, stall, type StreamStep } from '../../testing/fakeStreamingServer';
import { resetStore, useFreshStore } from '../../testing/freshStore';

let server: FakeService;

beforeAll(async () => {
  server = await startFakeService();
});

afterAll(() => server.close());

beforeEach(async () => {
  server.reset();
  useFreshStore();
  await setSetting('private_server_url', `${server.url}/`);
  await setSetting('private_server_key', 'sk-local');
  await setSetting('private_server_enabled', 'true');
});

afterEach(() => {
  resetStore();
  configureRequestTimeouts();
});

const messages: ChatMessage[] = [
  { role: 'system', content: 'Be brief.' },
  { role: 'user', content: 'Hi' },
];

const PIECES = ['Hé', 'llo from ', 'your own 😀 server'];
const SO_FAR = ['Hé', 'Héllo from ', 'Héllo from your own 😀 server'];
const chunk = (delta: object, finish: string | null = null): string => sse({ model: 'llama3.2:3b', choices: [{ index: 0, delta, finish_reason: finish }] });
const piece = (text: string): string => chunk({ content: text });
const START = chunk({ role: 'assistant', content: '' });
const END = [chunk({}, 'stop'), sse('[DONE]')];
const firstPieces = (count: number): string[] => [START, ...PIECES.slice(0, count).map(piece)];

/** The chat route answering with `chatReply`, the model list with `models`; servers as Ollama runs them refuse page origins. */
function routes(chatReply: FakeHandler, models: FakeHandler = replyJson({ data: [{ id: 'qwen2.5:7b' }] })): FakeHandler {
  return refusingOrigins((request, response) => (request.path === '/v1/models' ? models : chatReply)(request, response));
}

async function ask(model?: string, stopAfter?: number): Promise<{ result: unknown; seen: string[] }> {
  const { seen, controller, onText } = listenForText(stopAfter);
  try {
    return { result: await chatWithPrivateServerStreamed(messages, { onText, signal: controller.signal }, model), seen };
  } catch (error) {
    return { result: error, seen };
  }
}

function partial(text: string, message: RegExp): unknown {
  return expect.objectContaining({ name: 'PartialAnswerError', partial: text, message: expect.stringMatching(message) as unknown });
}

function chatBody(): unknown {
  const request = server.requests.find((recorded) => recorded.path === '/v1/chat/completions');
  return JSON.parse(request?.body ?? 'null');
}

interface Transport {
  name: string;
  install: () => Promise<FakeBridge | null>;
  /** How a connection the server dropped mid-answer is reported. */
  dropped: RegExp;
}

const transports: Transport[] = [
  { name: 'the page’s fetch', install: () => Promise.resolve(null), dropped: /^Private server error: the connection was lost \(terminated/ },
  // The shell reports the failed transfer in an event of its own.
  { name: 'the native shell', install: () => installStreamingStandInShell(), dropped: /^terminated/ },
];

describe.each(transports)('chatWithPrivateServerStreamed through $name', (transport) => {
  let shell: FakeBridge | null = null;
  beforeEach(async () => {
    shell = await transport.install();
  });
  afterEach(async () => {
    await shell?.uninstall();
    shell = null;
  });

  test('streams the answer cut at awkward places, with the key, and the first listed model when none is named', async () => {
    const text = [': keep-alive\n\n', START, ...PIECES.map(piece), ...END].join('');
    server.answer(routes(replyStream(cutBytes(text, 25, middleOf(text, 'é'), middleOf(text, '😀')))));

    const { result, seen } = await ask();

    expect(result).toEqual({ content: SO_FAR[2], model: 'llama3.2:3b', stopped: false });
    expect(seen).toEqual(SO_FAR);
    expect(server.requests.map((request) => [request.method, request.path, request.headers.authorization])).toEqual([
      ['GET', '/v1/models', 'Bearer sk-local'],
      ['POST', '/v1/chat/completions', 'Bearer sk-local'],
    ]);
    expect(chatBody()).toEqual({ model: 'qwen2.5:7b', messages, max_tokens: 4096, temperature: 0.7, stream: true });
  });

  test('a server that ignores the stream and answers whole JSON gives a whole answer without onText', async () => {
    server.answer(routes(replyJson({ model: 'llama3.2:3b', choices: [{ message: { role: 'assistant', content: 'Whole 😀' } }] })));
    await expect(ask('m')).resolves.toEqual({ result: { content: 'Whole 😀', model: 'llama3.2:3b', stopped: false }, seen: [] });
  });

  test('an answer without a model in its events reports the requested one', async () => {
    server.answer(routes(replyStream([sse({ choices: [{ delta: { content: 'Hi' } }] }), sse('[DONE]')])));
    await expect(ask('m')).resolves.toEqual({ result: { content: 'Hi', model: 'm', stopped: false }, seen: ['Hi'] });
  });

  test.each<[string, FakeHandler, RegExp]>([
    ['an error status', replyText(`<html>${'é'.repeat(300)}</html>`, 500, 'text/html'), /^Private server error \(500\): <html>é+$/],
    ['a model the server does not know', replyJson({ error: 'model "m" not found' }, 404), /^Private server error \(404\): \{"error":"model \\"m\\" not found"\}$/],
    ['an error event before any text', replyStream([START, sse({ error: { message: 'out of memory' } })]), /^out of memory$/],
    ['a stream that ends before any text', replyStream([START]), /^Private server error: the connection closed before the answer was complete$/],
  ])('%s fails as a plain error', async (_name, handler, message) => {
    server.answer(routes(handler));
    const { result } = await ask('m');
    expect(result).toBeInstanceOf(Error);
    expect(result).not.toBeInstanceOf(PartialAnswerError);
    expect((result as Error).message).toMatch(message);
  });

  test.each<[string, StreamStep[], RegExp | null]>([
    ['the connection dropped', [drop], null],
    ['the connection dropped inside an event', [piece('never shown').slice(0, 30), drop], null],
    ['an error event', [sse({ error: { message: 'model crashed' } })], /^model crashed$/],
    ['the end without [DONE] or a finish reason', [], /^Private server error: the connection closed before the answer was complete$/],
    ['a stall until the time-out', [stall], /^Request timeout: 127\.0\.0\.1:\d+ sent nothing more within 0\.3 s$/],
  ])('after text, %s fails with the text so far', async (_name, tail, message) => {
    configureRequestTimeouts({ privateServer: 300 });
    const reply = replyStream([...firstPieces(2), ...tail]);
    server.answer(routes(reply));
    const { result, seen } = await ask('m');
    expect(result).toEqual(partial(SO_FAR[1]!, message ?? transport.dropped));
    expect(seen).toEqual(SO_FAR.slice(0, 2));
    if (tail[0] === stall) await reply.abandoned;
  });

  test('a stop mid-answer resolves with the text so far, and the server sees the connection closed', async () => {
    const reply = replyStream([...firstPieces(2), stall]);
    server.answer(routes(reply));
    const { result, seen } = await ask('m', 1);
    expect(result).toEqual({ content: SO_FAR[0], model: 'llama3.2:3b', stopped: true });
    expect(seen).toEqual(SO_FAR.slice(0, 1));
    await reply.abandoned;
  });
});

describe('chatWithPrivateServerStreamed', () => {
  test('without configuration, fails before sending anything', async () => {
    await setSetting('private_server_enabled', 'false');
    await expect(chatWithPrivateServerStreamed(messages, { onText: () => undefined }, 'm')).rejects.toThrow(/^Private server not configured$/);
    expect(server.requests).toHaveLength(0);
  });

  test('a stop before the request resolves with no text and sends nothing', async () => {
    const controller = new AbortController();
    controller.abort();
    await expect(chatWithPrivateServerStreamed(messages, { onText: () => undefined, signal: controller.signal }, 'm')).resolves.toEqual({
      content: '',
      model: 'm',
      stopped: true,
    });
    expect(server.requests).toHaveLength(0);
  });
});
