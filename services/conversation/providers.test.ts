import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, test, vi, type MockInstance } from 'vitest';
import { closedPort, type FakeHandler } from '../../testing/fakeHttpServer';
import { configureServices } from '../../platform/config';
import { chat, type AIResponse, type ChatMessage, type ProviderOptions } from './providers';
import { configureRequestTimeouts } from '../http/requestTimeouts';
import { hang, replyJson, replyText, startFakeService, type FakeService } from '../../testing/fakeService';

let proxy: FakeService;
let anthropic: FakeService;
let openai: FakeService;
let gemini: FakeService;
let warn: MockInstance<typeof console.warn>;
let logError: MockInstance<typeof console.error>;
let log: MockInstance<typeof console.log>;
// The proxy's two routes: the Claude account relay and the chat.
let oauthRoute: FakeHandler;
let chatRoute: FakeHandler;

beforeAll(async () => {
  [proxy, anthropic, openai, gemini] = await Promise.all([startFakeService(), startFakeService(), startFakeService(), startFakeService()]);
});

afterAll(async () => {
  await Promise.all([proxy, anthropic, openai, gemini].map((service) => service.close()));
});

beforeEach(() => {
  for (const service of [proxy, anthropic, openai, gemini]) service.reset();
  oauthRoute = replyJson({ error: 'no answer chosen for this test' }, 500);
  chatRoute = replyJson({ error: 'no answer chosen for this test' }, 500);
  proxy.answer((request, response) => (request.path === '/api/anthropic-proxy' ? oauthRoute : chatRoute)(request, response));
  configureServices({ proxyBaseUrl: proxy.url, anthropicBaseUrl: anthropic.url, openaiBaseUrl: openai.url, geminiBaseUrl: gemini.url });
  warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
  logError = vi.spyOn(console, 'error').mockImplementation(() => undefined);
  log = vi.spyOn(console, 'log').mockImplementation(() => undefined);
});

afterEach(() => {
  configureServices();
  configureRequestTimeouts();
  vi.restoreAllMocks();
});

const system = (content: string): ChatMessage => ({ role: 'system', content });
const user = (content: string): ChatMessage => ({ role: 'user', content });
const assistant = (content: string): ChatMessage => ({ role: 'assistant', content });

const conversation = [system('Be brief.'), user('Hi'), assistant('Hello!'), user('Name a colour')];
const twoSystems = [system('First.'), user('Hi'), system('Second.'), user('Name a colour')];
const noSystem = [user('Name a colour')];

const PROXY_ANSWER = { content: 'Blue.', model: 'gemini-2.5-flash', tokensUsed: 9 };
const ANTHROPIC_REPLY = {
  id: 'msg_1',
  type: 'message',
  role: 'assistant',
  content: [{ type: 'text', text: 'Red.' }],
  model: 'claude-opus-4-20250514',
  usage: { input_tokens: 10, output_tokens: 3 },
};
const OPENAI_REPLY = {
  model: 'gpt-4o-2024-11-20',
  choices: [{ index: 0, message: { role: 'assistant', content: 'Green.' } }],
  usage: { prompt_tokens: 15, completion_tokens: 5, total_tokens: 20 },
};
const GOOGLE_REPLY = {
  candidates: [{ content: { role: 'model', parts: [{ text: 'Yellow.' }] } }],
  usageMetadata: { promptTokenCount: 5, candidatesTokenCount: 2, totalTokenCount: 99 },
  modelVersion: 'gemini-2.5-flash-001',
};
const OAUTH_REPLY = { content: 'Violet.', model: 'claude-sonnet-4-20250514', tokensUsed: 7, provider: 'anthropic' };

function fallbackAnswer(): AIResponse {
  return { ...PROXY_ANSWER, provider: 'google' };
}

describe('without credentials', () => {
  test.each(['anthropic', 'openai', 'google', 'mistral'])('a call naming %s goes to the proxy as "anonymous"', async (provider) => {
    chatRoute = replyJson(PROXY_ANSWER);
    // Entries carrying more than role and content are sent with those two only.
    const withExtras = conversation.map((message, i) => ({ ...message, id: i, timestamp: 'x' }));

    await expect(chat(withExtras, provider, { apiKey: '', oauthToken: '' })).resolves.toEqual(fallbackAnswer());

    const request = proxy.only();
    expect([request.method, request.path, request.headers['content-type']]).toEqual(['POST', '/api/chat', 'application/json']);
    expect(request.body).toBe(JSON.stringify({ messages: conversation, userId: 'anonymous', deviceId: 'anonymous', tier: 'free' }));
    expect(anthropic.requests.length + openai.requests.length + gemini.requests.length).toBe(0);
  });

  test.each<[string, FakeHandler, string | RegExp]>([
    ['its error field', replyJson({ error: 'Daily limit reached' }, 429), 'Daily limit reached'],
    ['its error object', replyJson({ error: { message: 'Bad request' } }, 400), 'Bad request'],
    ['no error field', replyJson({}, 500), 'Backend proxy error'],
    ['an error page', replyText('<html>Bad gateway</html>', 502, 'text/html'), 'Backend proxy error: the reply (status 502) is not JSON'],
  ])('a proxy failure with %s reaches the caller, with no second try', async (_name, handler, message) => {
    chatRoute = handler;
    await expect(chat(noSystem, 'google', {})).rejects.toThrow(message);
    expect(proxy.requests).toHaveLength(1);
    expect(warn).not.toHaveBeenCalled();
  });

  test('a proxy that does not answer in time fails the call with a time-out', async () => {
    configureRequestTimeouts({ proxy: 300 });
    chatRoute = hang;
    await expect(chat(noSystem, 'openai', {})).rejects.toThrow(/^Request timeout: 127\.0\.0\.1:\d+ gave no answer within 0\.3 s$/);
  });

  test.each<[string, unknown, AIResponse]>([
    ['message instead of content', { message: 'From message', model: 'gpt-x', tokensUsed: 4 }, { content: 'From message', model: 'gpt-x', tokensUsed: 4, provider: 'google' }],
    ['nothing', {}, { content: '', model: 'gemini-2.5-flash', tokensUsed: 0, provider: 'google' }],
    ['mistyped fields', { content: 42, model: null, tokensUsed: 'many' }, { content: '', model: 'gemini-2.5-flash', tokensUsed: 0, provider: 'google' }],
  ])('a proxy reply with %s is read with its fallbacks', async (_name, reply, expected) => {
    chatRoute = replyJson(reply);
    await expect(chat(noSystem, 'anthropic', {})).resolves.toEqual(expected);
  });
});

interface RequestCase {
  name: string;
  provider: string;
  options: ProviderOptions;
  messages: ChatMessage[];
  service: () => FakeService;
  reply: unknown;
  path: string;
  headers: Record<string, string>;
  absentHeaders?: string[];
  body: unknown;
}

const rest = [user('Hi'), assistant('Hello!'), user('Name a colour')];
const googleContents = [
  { role: 'user', parts: [{ text: 'Hi' }] },
  { role: 'model', parts: [{ text: 'Hello!' }] },
  { role: 'user', parts: [{ text: 'Name a colour' }] },
];

const requestCases: RequestCase[] = [
  {
    name: 'Anthropic with an API key',
    provider: 'anthropic',
    options: { apiKey: 'sk-ant-api-1' },
    messages: conversation,
    service: () => anthropic,
    reply: ANTHROPIC_REPLY,
    path: '/v1/messages',
    headers: { 'x-api-key': 'sk-ant-api-1', 'anthropic-version': '2023-06-01', 'anthropic-dangerous-direct-browser-access': 'true' },
    body: { model: 'claude-opus-4-20250514', max_tokens: 4096, system: 'Be brief.', messages: rest },
  },
  {
    name: 'Anthropic without a system entry',
    provider: 'anthropic',
    options: { apiKey: 'sk-ant-api-1', model: 'claude-sonnet-4-20250514' },
    messages: noSystem,
    service: () => anthropic,
    reply: ANTHROPIC_REPLY,
    path: '/v1/messages',
    headers: {},
    body: { model: 'claude-sonnet-4-20250514', max_tokens: 4096, system: '', messages: noSystem },
  },
  {
    name: 'Anthropic with two system entries',
    provider: 'anthropic',
    options: { apiKey: 'sk-ant-api-1' },
    messages: twoSystems,
    service: () => anthropic,
    reply: ANTHROPIC_REPLY,
    path: '/v1/messages',
    headers: {},
    body: { model: 'claude-opus-4-20250514', max_tokens: 4096, system: 'First.', messages: [user('Hi'), user('Name a colour')] },
  },
  {
    name: 'Anthropic with an OAuth token and an API key (the token wins)',
    provider: 'anthropic',
    options: { apiKey: 'sk-ant-api-1', oauthToken: 'sk-ant-oat-1' },
    messages: conversation,
    service: () => proxy,
    reply: OAUTH_REPLY,
    path: '/api/anthropic-proxy',
    headers: {},
    absentHeaders: ['x-api-key', 'authorization'],
    body: { oauthToken: 'sk-ant-oat-1', model: 'claude-opus-4-20250514', max_tokens: 4096, system: 'Be brief.', messages: rest },
  },
  {
    name: 'OpenAI with two system entries',
    provider: 'openai',
    options: { apiKey: 'sk-proj-1' },
    messages: twoSystems,
    service: () => openai,
    reply: OPENAI_REPLY,
    path: '/v1/chat/completions',
    headers: { authorization: 'Bearer sk-proj-1' },
    body: { model: 'gpt-4o-2024-11-20', messages: twoSystems, max_tokens: 4096 },
  },
  {
    name: 'OpenAI with a reasoning model',
    provider: 'openai',
    options: { apiKey: 'sk-proj-1', model: 'o3-mini-2025-01-31' },
    messages: conversation,
    service: () => openai,
    reply: OPENAI_REPLY,
    path: '/v1/chat/completions',
    headers: {},
    body: { model: 'o3-mini-2025-01-31', messages: conversation, max_completion_tokens: 4096 },
  },
  {
    name: 'Google with two system entries',
    provider: 'google',
    options: { apiKey: 'AIza-1' },
    messages: [system('First.'), user('Hi'), system('Second.'), assistant('Hello!'), user('Name a colour')],
    service: () => gemini,
    reply: GOOGLE_REPLY,
    path: '/v1beta/models/gemini-2.5-flash:generateContent',
    headers: { 'x-goog-api-key': 'AIza-1' },
    body: { contents: googleContents, systemInstruction: { parts: [{ text: 'First.' }] } },
  },
  {
    name: 'Google without a system entry',
    provider: 'google',
    options: { apiKey: 'AIza-1', model: 'gemini-2.5-pro' },
    messages: rest,
    service: () => gemini,
    reply: GOOGLE_REPLY,
    path: '/v1beta/models/gemini-2.5-pro:generateContent',
    headers: {},
    body: { contents: googleContents },
  },
];

describe('provider requests', () => {
  test.each(requestCases)('$name', async (c) => {
    c.service().answer(replyJson(c.reply));
    await chat(c.messages, c.provider, c.options);

    const request = c.service().only();
    expect([request.method, request.path]).toEqual(['POST', c.path]);
    expect(request.headers).toMatchObject({ 'content-type': 'application/json', ...c.headers });
    for (const name of c.absentHeaders ?? []) expect(request.headers).not.toHaveProperty(name);
    // Exact text: the members and their order are part of the request.
    expect(request.body).toBe(JSON.stringify(c.body));
    expect(warn).not.toHaveBeenCalled();
  });
});

describe('provider replies', () => {
  test.each<[string, string, ProviderOptions, () => FakeService, unknown, AIResponse]>([
    ['Anthropic', 'anthropic', { apiKey: 'k' }, () => anthropic, ANTHROPIC_REPLY, { content: 'Red.', model: 'claude-opus-4-20250514', tokensUsed: 13, provider: 'anthropic' }],
    ['Anthropic without usage or model', 'anthropic', { apiKey: 'k', model: 'claude-x' }, () => anthropic, { content: [{ type: 'text', text: '' }] }, { content: '', model: 'claude-x', tokensUsed: 0, provider: 'anthropic' }],
    ['the OAuth proxy (the reply itself)', 'anthropic', { oauthToken: 't' }, () => proxy, { ...OAUTH_REPLY, cached: false }, { ...OAUTH_REPLY, cached: false } as AIResponse],
    ['OpenAI', 'openai', { apiKey: 'k' }, () => openai, OPENAI_REPLY, { content: 'Green.', model: 'gpt-4o-2024-11-20', tokensUsed: 20, provider: 'openai' }],
    ['OpenAI without usage', 'openai', { apiKey: 'k' }, () => openai, { model: 'gpt-4o-mini', choices: [{ message: { content: 'Hi' } }] }, { content: 'Hi', model: 'gpt-4o-mini', tokensUsed: 0, provider: 'openai' }],
    ['Google (the requested model, not the reported one)', 'google', { apiKey: 'k' }, () => gemini, GOOGLE_REPLY, { content: 'Yellow.', model: 'gemini-2.5-flash', tokensUsed: 7, provider: 'google' }],
    ['Google without candidates', 'google', { apiKey: 'k' }, () => gemini, { promptFeedback: { blockReason: 'SAFETY' } }, { content: '', model: 'gemini-2.5-flash', tokensUsed: 0, provider: 'google' }],
  ])('%s', async (_name, provider, options, service, reply, expected) => {
    service().answer(replyJson(reply));
    await expect(chat(noSystem, provider, options)).resolves.toEqual(expected);
    expect(warn).not.toHaveBeenCalled();
  });

  test('the OAuth proxy logs the answering model', async () => {
    oauthRoute = replyJson(OAUTH_REPLY);
    await chat(noSystem, 'anthropic', { oauthToken: 't' });
    expect(log).toHaveBeenCalledWith('[Anthropic OAuth Proxy] Success, model:', 'claude-sonnet-4-20250514');
  });
});

interface FailureCase {
  name: string;
  provider: string;
  options: ProviderOptions;
  /** Makes the provider fail; returns the message the failure carries. */
  arrange: () => Promise<string | RegExp> | string | RegExp;
}

const failureCases: FailureCase[] = [
  {
    name: 'Anthropic error status with a message',
    provider: 'anthropic',
    options: { apiKey: 'bad' },
    arrange: () => {
      anthropic.answer(replyJson({ type: 'error', error: { type: 'authentication_error', message: 'invalid x-api-key' } }, 401));
      return 'invalid x-api-key';
    },
  },
  {
    name: 'Anthropic overloaded without a message',
    provider: 'anthropic',
    options: { apiKey: 'k' },
    arrange: () => {
      anthropic.answer(replyJson({}, 529));
      return 'Anthropic API error';
    },
  },
  {
    name: 'Anthropic reply without a text block',
    provider: 'anthropic',
    options: { apiKey: 'k' },
    arrange: () => {
      anthropic.answer(replyJson({ ...ANTHROPIC_REPLY, content: [] }));
      return 'Anthropic API error: the reply has no text block';
    },
  },
  {
    name: 'OAuth proxy error status',
    provider: 'anthropic',
    options: { oauthToken: 'expired', apiKey: 'k' },
    arrange: () => {
      oauthRoute = replyJson({ error: 'Token expired' }, 401);
      return 'Token expired';
    },
  },
  {
    name: 'OAuth proxy reply that is not an AI response',
    provider: 'anthropic',
    options: { oauthToken: 't' },
    arrange: () => {
      oauthRoute = replyJson({ ok: true });
      return 'Anthropic OAuth proxy error: the reply is not an AI response';
    },
  },
  {
    name: 'OpenAI error status with a message',
    provider: 'openai',
    options: { apiKey: 'k' },
    arrange: () => {
      openai.answer(replyJson({ error: { message: 'Rate limit reached for gpt-4o', type: 'requests' } }, 429));
      return 'Rate limit reached for gpt-4o';
    },
  },
  {
    name: 'OpenAI success status with a body that is not JSON',
    provider: 'openai',
    options: { apiKey: 'k' },
    arrange: () => {
      openai.answer(replyText('<html>maintenance</html>', 200, 'text/html'));
      return 'OpenAI API error: the reply (status 200) is not JSON';
    },
  },
  {
    name: 'OpenAI reply without choices',
    provider: 'openai',
    options: { apiKey: 'k' },
    arrange: () => {
      openai.answer(replyJson({ model: 'gpt-4o', choices: [] }));
      return 'OpenAI API error: the reply has no message content';
    },
  },
  {
    name: 'Google error status with a message',
    provider: 'google',
    options: { apiKey: 'bad' },
    arrange: () => {
      gemini.answer(replyJson({ error: { code: 400, message: 'API key not valid. Please pass a valid API key.' } }, 400));
      return 'API key not valid. Please pass a valid API key.';
    },
  },
  {
    name: 'Google reply that is JSON but no object',
    provider: 'google',
    options: { apiKey: 'k' },
    arrange: () => {
      gemini.answer(replyJson(null, 503));
      return 'Google API error';
    },
  },
  {
    name: 'an unknown provider',
    provider: 'mistral',
    options: { apiKey: 'k' },
    arrange: () => 'Unknown provider: mistral',
  },
  {
    name: 'a refused connection',
    provider: 'openai',
    options: { apiKey: 'k' },
    arrange: async () => {
      configureServices({ proxyBaseUrl: proxy.url, openaiBaseUrl: `http://127.0.0.1:${await closedPort()}` });
      return 'fetch failed';
    },
  },
  {
    name: 'a time-out',
    provider: 'google',
    options: { apiKey: 'k' },
    arrange: () => {
      configureRequestTimeouts({ provider: 300 });
      gemini.answer(hang);
      return /^Request timeout: 127\.0\.0\.1:\d+ gave no answer within 0\.3 s$/;
    },
  },
];

function chatRequests(): unknown[] {
  return proxy.requests.filter((request) => request.path === '/api/chat').map((request) => JSON.parse(request.body) as unknown);
}

describe('fallback to the proxy', () => {
  test.each(failureCases)('$name: the proxy answers as "fallback"', async (c) => {
    const message = await c.arrange();
    chatRoute = replyJson(PROXY_ANSWER);

    await expect(chat(conversation, c.provider, c.options)).resolves.toEqual(fallbackAnswer());

    expect(chatRequests()).toEqual([{ messages: conversation, userId: 'fallback', deviceId: 'fallback', tier: 'free' }]);
    expect(warn).toHaveBeenCalledTimes(1);
    const warning = String(warn.mock.calls[0]?.[0]);
    const prefix = `[AI Router] Provider ${c.provider} failed: `;
    const suffix = ', falling back to backend proxy';
    expect([warning.startsWith(prefix), warning.endsWith(suffix)]).toEqual([true, true]);
    const reported = warning.slice(prefix.length, -suffix.length);
    if (typeof message === 'string') expect(reported).toBe(message);
    else expect(reported).toMatch(message);
  });

  test.each(failureCases)('$name, with the proxy failing too: the provider error reaches the caller', async (c) => {
    const message = await c.arrange();
    chatRoute = replyJson({ error: 'Proxy down' }, 503);
    await expect(chat(conversation, c.provider, c.options)).rejects.toThrow(message);
    expect(chatRequests()).toHaveLength(1);
  });

  test('an OAuth proxy failure is logged with its status and reply', async () => {
    oauthRoute = replyJson({ error: 'Token expired', code: 'E1' }, 401);
    chatRoute = replyJson(PROXY_ANSWER);
    await chat(noSystem, 'anthropic', { oauthToken: 'expired' });
    expect(logError).toHaveBeenCalledWith('[Anthropic OAuth Proxy] Error:', 401, '{"error":"Token expired","code":"E1"}');
  });
});

