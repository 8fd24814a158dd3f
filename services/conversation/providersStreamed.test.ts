import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, test, vi, type MockInstance } from 'vitest';
import { configureServices } from '../../platform/config';
import { configureRequestTimeouts } from '../http/requestTimeouts';
import { PartialAnswerError, type ChatMessage, type ProviderId, type ProviderOptions } from './providers';
import { chatStreamed, type StreamedResponse } from './streamedChat';
import { hang, replyJson, replyText, startFakeService, type FakeService } from '../../testing/fakeService';
import { cutBytes, drop, listenForText, middleOf, replyStream, sse, stall, type StreamStep } from '../../testing/fakeStreamingServer';
import type { FakeHandler } from '../../testing/fakeHttpServer';

let proxy: FakeService;
let anthropic: FakeService;
let openai: FakeService;
let gemini: FakeService;
let warn: MockInstance<typeof console.warn>;
let chatRoute: FakeHandler;
let oauthRoute: FakeHandler;

beforeAll(async () => {
  [proxy, anthropic, openai, gemini] = await Promise.all([startFakeService(), startFakeService(), startFakeService(), startFakeService()]);
});

afterAll(async () => {
  await Promise.all([proxy, anthropic, openai, gemini].map((service) => service.close()));
});

beforeEach(() => {
  for (const service of [proxy, anthropic, openai, gemini]) service.reset();
  chatRoute = replyJson({ error: 'Proxy down' }, 503);
  oauthRoute = replyJson({ error: 'no answer chosen for this test' }, 500);
  proxy.answer((request, response) => (request.path === '/api/anthropic-proxy' ? oauthRoute : chatRoute)(request, response));
  configureServices({ proxyBaseUrl: proxy.url, anthropicBaseUrl: anthropic.url, openaiBaseUrl: openai.url, geminiBaseUrl: gemini.url });
  warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
  vi.spyOn(console, 'log').mockImplementation(() => undefined);
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
});

afterEach(() => {
  configureServices();
  configureRequestTimeouts();
  vi.restoreAllMocks();
});

const conversation: ChatMessage[] = [
  { role: 'system', content: 'Be brief.' },
  { role: 'user', content: 'Hi' },
  { role: 'assistant', content: 'Hello!' },
  { role: 'user', content: 'Greet the world' },
];
const rest = conversation.slice(1);

// Pieces with characters of two and four bytes, so cuts can fall inside them.
const PIECES = ['Hé', 'llo, wörld ', '😀 and more'];
const SO_FAR = ['Hé', 'Héllo, wörld ', 'Héllo, wörld 😀 and more'];
const FULL = SO_FAR[2] ?? '';
const PROXY_ANSWER = { content: 'Blue.', model: 'gemini-2.5-flash', tokensUsed: 9 };

interface Route {
  provider: ProviderId;
  options: ProviderOptions;
  service: () => FakeService;
  path: string;
  headers: Record<string, string>;
  body: unknown;
  /** Events before the first piece. */
  start: string[];
  piece: (text: string) => string;
  /** Events after the last piece, ending with the end marker. */
  end: string[];
  /** An error event the service sends mid-answer, and the message it gives. */
  errorEvent: [string, string];
  /** What a whole answer resolves with. */
  answer: Omit<StreamedResponse, 'content' | 'stopped'>;
}

const routes: Route[] = [
  {
    provider: 'anthropic',
    options: { apiKey: 'sk-ant-api-1' },
    service: () => anthropic,
    path: '/v1/messages',
    headers: { 'x-api-key': 'sk-ant-api-1', 'anthropic-version': '2023-06-01', 'anthropic-dangerous-direct-browser-access': 'true' },
    body: { model: 'claude-opus-4-20250514', max_tokens: 4096, system: 'Be brief.', messages: rest, stream: true },
    start: [
      sse({ type: 'message_start', message: { model: 'claude-opus-4-20250514-x', usage: { input_tokens: 10, output_tokens: 1 } } }, 'message_start'),
      sse({ type: 'content_block_start', index: 0, content_block: { type: 'text', text: '' } }, 'content_block_start'),
      sse({ type: 'ping' }, 'ping'),
    ],
    piece: (text) => sse({ type: 'content_block_delta', index: 0, delta: { type: 'text_delta', text } }, 'content_block_delta'),
    end: [
      sse({ type: 'content_block_stop', index: 0 }, 'content_block_stop'),
      sse({ type: 'message_delta', delta: { stop_reason: 'end_turn' }, usage: { output_tokens: 3 } }, 'message_delta'),
      sse({ type: 'message_stop' }, 'message_stop'),
    ],
    errorEvent: [sse({ type: 'error', error: { type: 'overloaded_error', message: 'Overloaded' } }, 'error'), 'Overloaded'],
    answer: { model: 'claude-opus-4-20250514-x', tokensUsed: 13, provider: 'anthropic' },
  },
  {
    provider: 'openai',
    options: { apiKey: 'sk-proj-1' },
    service: () => openai,
    path: '/v1/chat/completions',
    headers: { authorization: 'Bearer sk-proj-1' },
    body: { model: 'gpt-4o-2024-11-20', messages: conversation, max_tokens: 4096, stream: true, stream_options: { include_usage: true } },
    start: [sse({ model: 'gpt-4o-2024-11-20-x', choices: [{ index: 0, delta: { role: 'assistant', content: '' }, finish_reason: null }] })],
    piece: (text) => sse({ model: 'gpt-4o-2024-11-20-x', choices: [{ index: 0, delta: { content: text }, finish_reason: null }] }),
    end: [
      sse({ model: 'gpt-4o-2024-11-20-x', choices: [{ index: 0, delta: {}, finish_reason: 'stop' }] }),
      sse({ model: 'gpt-4o-2024-11-20-x', choices: [], usage: { prompt_tokens: 15, completion_tokens: 5, total_tokens: 20 } }),
      sse('[DONE]'),
    ],
    errorEvent: [sse({ error: { message: 'The server had an error while processing your request.', type: 'server_error' } }), 'The server had an error while processing your request.'],
    answer: { model: 'gpt-4o-2024-11-20-x', tokensUsed: 20, provider: 'openai' },
  },
  {
    provider: 'google',
    options: { apiKey: 'AIza-1', model: 'gemini-2.5-pro' },
    service: () => gemini,
    path: '/v1beta/models/gemini-2.5-pro:streamGenerateContent?alt=sse',
    headers: { 'x-goog-api-key': 'AIza-1' },
    body: {
      contents: [
        { role: 'user', parts: [{ text: 'Hi' }] },
        { role: 'model', parts: [{ text: 'Hello!' }] },
        { role: 'user', parts: [{ text: 'Greet the world' }] },
      ],
      systemInstruction: { parts: [{ text: 'Be brief.' }] },
    },
    start: [],
    piece: (text) => sse({ candidates: [{ content: { role: 'model', parts: [{ text }] } }], usageMetadata: { promptTokenCount: 5 } }),
    end: [sse({ candidates: [{ content: { role: 'model', parts: [{ text: '' }] }, finishReason: 'STOP' }], usageMetadata: { promptTokenCount: 5, candidatesTokenCount: 2 } })],
    errorEvent: [sse({ error: { code: 503, message: 'The model is overloaded.', status: 'UNAVAILABLE' } }), 'The model is overloaded.'],
    answer: { model: 'gemini-2.5-pro', tokensUsed: 7, provider: 'google' },
  },
];

function stream(route: Route, steps: StreamStep[], stopAfter?: number): Promise<{ result: unknown; seen: string[] }> {
  const { seen, controller, onText } = listenForText(stopAfter);
  return chatStreamed(conversation, route.provider, route.options, { onText, signal: controller.signal }).then(
    (result) => ({ result, seen }),
    (error: unknown) => ({ result: error, seen }),
  );
}

function chatRequests(): unknown[] {
  return proxy.requests.filter((request) => request.path === '/api/chat').map((request) => JSON.parse(request.body) as unknown);
}

function partial(text: string, message: string | RegExp): unknown {
  const messageMatch: unknown = typeof message === 'string' ? message : expect.stringMatching(message);
  return expect.objectContaining({ name: 'PartialAnswerError', partial: text, message: messageMatch });
}

describe.each(routes)('$provider, streamed', (route) => {
  /** The answer up to and including piece `count`. */
  const firstPieces = (count: number): string[] => [...route.start, ...PIECES.slice(0, count).map(route.piece)];

  test('an answer cut at awkward places streams in piece by piece', async () => {
    const [first, second, third] = PIECES.map(route.piece);
    const text = [': keep-alive\n\n', ...route.start, first, ': keep-alive\n\n', second, third, ...route.end].join('');
    // Cut inside the first event, inside "é" and "😀".
    route.service().answer(replyStream(cutBytes(text, 20, middleOf(text, 'é'), middleOf(text, '😀'))));

    const { result, seen } = await stream(route, []);

    expect(result).toEqual({ content: FULL, ...route.answer, stopped: false });
    expect(seen).toEqual(SO_FAR);
    const request = route.service().only();
    expect([request.method, request.path]).toEqual(['POST', route.path]);
    expect(request.headers).toMatchObject({ 'content-type': 'application/json', ...route.headers });
    expect(request.body).toBe(JSON.stringify(route.body));
    expect(proxy.requests).toHaveLength(0);
  });

  test('each event written in a TCP write of its own, with "\\r\\n" line breaks', async () => {
    const events = [...route.start, ...PIECES.map(route.piece), ...route.end].map((event) => event.replaceAll('\n', '\r\n'));
    route.service().answer(replyStream(events));
    const { result, seen } = await stream(route, []);
    expect([result, seen]).toEqual([{ content: FULL, ...route.answer, stopped: false }, SO_FAR]);
  });

  test('an error event mid-answer fails with the text so far, and the proxy is not asked', async () => {
    route.service().answer(replyStream([...firstPieces(2), route.errorEvent[0]]));
    const { result, seen } = await stream(route, []);
    expect(result).toBeInstanceOf(PartialAnswerError);
    expect(result).toEqual(partial(SO_FAR[1]!, route.errorEvent[1]));
    expect(seen).toEqual(SO_FAR.slice(0, 2));
    expect(chatRequests()).toHaveLength(0);
  });

  test.each<[string, StreamStep[], RegExp]>([
    ['the connection dropped', [drop], /: the connection was lost \(terminated/],
    ['the stream stalling until the time-out', [stall], /^Request timeout: 127\.0\.0\.1:\d+ sent nothing more within 0\.3 s$/],
    ['an event line that is not JSON', ['data: {"cut\n\n'], /: an event of the stream is not JSON/],
  ])('after text, %s fails with the text so far', async (_name, tail, message) => {
    configureRequestTimeouts({ provider: 300 });
    const reply = replyStream([...firstPieces(1), ...tail]);
    route.service().answer(reply);
    const { result } = await stream(route, []);
    expect(result).toEqual(partial(SO_FAR[0]!, message));
    expect(chatRequests()).toHaveLength(0);
    if (tail[0] === stall) await reply.abandoned;
  });

  test('after text, a stream that ends without its end marker counts as dropped (Gemini\'s is the chunk with the finishReason)', async () => {
    route.service().answer(replyStream(firstPieces(2)));
    const { result } = await stream(route, []);
    expect(result).toEqual(partial(SO_FAR[1]!, /: the connection closed before the answer was complete$/));
  });

  test('a stream cut inside an event after text counts as dropped, even for Gemini', async () => {
    const events = firstPieces(2).join('') + route.piece('never seen');
    route.service().answer(replyStream(cutBytes(events, new TextEncoder().encode(events).length - 10).slice(0, 1)));
    const { result } = await stream(route, []);
    expect(result).toEqual(partial(SO_FAR[1]!, /: the connection closed before the answer was complete$/));
  });

  test.each<[string, () => FakeHandler | void, string | RegExp]>([
    ['an error status', () => replyJson({ error: { type: 'rate_limit_error', message: 'Rate limited' } }, 429), 'Rate limited'],
    ['an error page', () => replyText('<html>Bad gateway</html>', 502, 'text/html'), /: the reply \(status 502\) is not JSON$/],
    ['a success that is no event stream', () => replyText('<html>maintenance</html>', 200, 'text/html'), /: the reply \(status 200, text\/html\) is not an event stream$/],
    ['no head within the time-out', () => hang, /^Request timeout: 127\.0\.0\.1:\d+ gave no answer within 0\.3 s$/],
    ['a stall before the first piece', () => replyStream([...route.start, stall]), /sent nothing more within 0\.3 s$/],
    ['an error event before the first piece', () => replyStream([...route.start, route.errorEvent[0]]), route.errorEvent[1]],
  ])('before any text, %s falls back to the proxy, whose failure gives the provider error', async (_name, arrange, message) => {
    configureRequestTimeouts({ provider: 300 });
    const handler = arrange();
    if (handler) route.service().answer(handler);
    chatRoute = replyJson(PROXY_ANSWER);

    const answered = await stream(route, []);
    expect(answered).toEqual({ result: { ...PROXY_ANSWER, provider: 'google', stopped: false }, seen: [] });
    expect(chatRequests()).toEqual([{ messages: conversation, userId: 'fallback', deviceId: 'fallback', tier: 'free' }]);
    expect(String(warn.mock.calls[0]?.[0])).toContain(`[AI Router] Provider ${route.provider} failed: `);

    chatRoute = replyJson({ error: 'Proxy down' }, 503);
    const { result } = await stream(route, []);
    expect(result).toBeInstanceOf(Error);
    expect(result).not.toBeInstanceOf(PartialAnswerError);
    if (typeof message === 'string') expect((result as Error).message).toBe(message);
    else expect((result as Error).message).toMatch(message);
  });

  test('a stop mid-answer resolves with the text so far, closing the connection', async () => {
    const reply = replyStream([...firstPieces(2), stall]);
    route.service().answer(reply);
    const { result, seen } = await stream(route, [], 2);
    expect(result).toMatchObject({ content: SO_FAR[1], provider: route.provider, stopped: true });
    expect(seen).toEqual(SO_FAR.slice(0, 2));
    await reply.abandoned;
    expect(proxy.requests).toHaveLength(0);
  });

  test('a stop before the first piece resolves with no text', async () => {
    const reply = replyStream([...route.start, stall]);
    route.service().answer(reply);
    const { seen, controller, onText } = listenForText();
    const answer = chatStreamed(conversation, route.provider, route.options, { onText, signal: controller.signal });
    while (route.service().requests.length === 0) await new Promise((resolve) => setTimeout(resolve, 5));
    controller.abort();
    await expect(answer).resolves.toMatchObject({ content: '', provider: route.provider, stopped: true });
    expect(seen).toEqual([]);
    await reply.abandoned;
    expect(proxy.requests).toHaveLength(0);
  });
});

describe('routes that answer whole', () => {
  test.each<[string, string, ProviderOptions, () => void, StreamedResponse]>([
    [
      'no credentials: the proxy, as "anonymous"',
      'openai',
      {},
      () => {
        chatRoute = replyJson(PROXY_ANSWER);
      },
      { ...PROXY_ANSWER, provider: 'google', stopped: false },
    ],
    [
      'a Claude account: the OAuth proxy',
      'anthropic',
      { oauthToken: 'sk-ant-oat-1', apiKey: 'k' },
      () => {
        oauthRoute = replyJson({ content: 'Violet.', model: 'claude-sonnet-4', tokensUsed: 7, provider: 'anthropic' });
      },
      { content: 'Violet.', model: 'claude-sonnet-4', tokensUsed: 7, provider: 'anthropic', stopped: false },
    ],
  ])('%s, and onText is never called', async (_name, provider, options, arrange, expected) => {
    arrange();
    const onText = vi.fn();
    await expect(chatStreamed(conversation, provider, options, { onText })).resolves.toEqual(expected);
    expect(onText).not.toHaveBeenCalled();
    expect(anthropic.requests.length + openai.requests.length + gemini.requests.length).toBe(0);
  });

  test.each<[string, ProviderOptions]>([
    ['the proxy', {}],
    ['the OAuth proxy', { oauthToken: 't' }],
  ])('a stop while %s works resolves with no text and abandons the request', async (_name, options) => {
    let closed!: () => void;
    const abandoned = new Promise<void>((resolve) => {
      closed = resolve;
    });
    const waiting: FakeHandler = (_request, response) => {
      response.on('close', closed);
    };
    chatRoute = waiting;
    oauthRoute = waiting;
    const controller = new AbortController();
    const answer = chatStreamed(conversation, 'anthropic', options, { onText: () => undefined, signal: controller.signal });
    while (proxy.requests.length === 0) await new Promise((resolve) => setTimeout(resolve, 5));
    controller.abort();
    await expect(answer).resolves.toMatchObject({ content: '', stopped: true });
    await abandoned;
  });

  test('an unknown provider falls back to the proxy', async () => {
    chatRoute = replyJson(PROXY_ANSWER);
    await expect(chatStreamed(conversation, 'mistral', { apiKey: 'k' }, { onText: () => undefined })).resolves.toEqual({
      ...PROXY_ANSWER,
      provider: 'google',
      stopped: false,
    });
    expect(String(warn.mock.calls[0]?.[0])).toBe('[AI Router] Provider mistral failed: Unknown provider: mistral, falling back to backend proxy');
  });
});
