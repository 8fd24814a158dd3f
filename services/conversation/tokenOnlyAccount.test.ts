// A Claude account token without an API key is a credential: the answer
// comes through the account's proxy route with the token, never through the
// anonymous route meant for users without any credential. Whole and streamed.
import { afterAll, afterEach, beforeAll, beforeEach, expect, test, vi } from 'vitest';
import { configureServices } from '../../platform/config';
import { replyJson, startFakeService, type FakeService } from '../../testing/fakeService';
import { chat, type ChatMessage } from './providers';
import { chatStreamed } from './streamedChat';

let proxy: FakeService;
let anthropic: FakeService;

beforeAll(async () => {
  [proxy, anthropic] = await Promise.all([startFakeService(), startFakeService()]);
});

afterAll(() => Promise.all([proxy.close(), anthropic.close()]));

const ACCOUNT_ANSWER = { content: 'Violet.', model: 'claude-sonnet-4', tokensUsed: 7, provider: 'anthropic' };
const ANONYMOUS_ANSWER = { content: 'anonymous', model: 'gemini-2.5-flash', tokensUsed: 1 };

beforeEach(() => {
  proxy.reset();
  anthropic.reset();
  proxy.answer((request, response) => (request.path === '/api/anthropic-proxy' ? replyJson(ACCOUNT_ANSWER) : replyJson(ANONYMOUS_ANSWER))(request, response));
  configureServices({ proxyBaseUrl: proxy.url, anthropicBaseUrl: anthropic.url });
  vi.spyOn(console, 'log').mockImplementation(() => undefined);
  vi.spyOn(console, 'warn').mockImplementation(() => undefined);
});

afterEach(() => {
  configureServices();
  vi.restoreAllMocks();
});

const conversation: ChatMessage[] = [
  { role: 'system', content: 'Be brief.' },
  { role: 'user', content: 'Hi' },
];

test.each([
  ['a whole answer', () => chat(conversation, 'anthropic', { apiKey: '', oauthToken: 'sk-ant-oat01-only' })],
  ['a streamed answer', () => chatStreamed(conversation, 'anthropic', { apiKey: '', oauthToken: 'sk-ant-oat01-only' }, { onText: () => undefined })],
])('%s for a token-only account goes to the account route with the token, not the anonymous one', async (_name, ask) => {
  await expect(ask()).resolves.toMatchObject({ content: 'Violet.' });
  expect(proxy.requests.map((request) => request.path)).toEqual(['/api/anthropic-proxy']);
  expect(JSON.parse(proxy.requests[0]?.body ?? '{}')).toMatchObject({ oauthToken: 'sk-ant-oat01-only' });
  expect(anthropic.requests).toEqual([]);
});
