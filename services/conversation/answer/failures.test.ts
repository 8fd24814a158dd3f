// Failures reach the user typed: a request that cannot reach its server shows
// the network hint whatever words the engine uses for it, and a message
// without credentials whose free service cannot be reached says so plainly.
import { describe, expect, test, vi } from 'vitest';
import { Failure } from '../../../platform/failure';
import { configureServices } from '../../../platform/config';
import { getMessages, getTodayRawLog, setSetting } from '../../../storage/sqlite';
import { closedPort } from '../../../testing/fakeHttpServer';
import { useAnswerEngineStart } from '../../../testing/answerEngineFakes';
import { PartialAnswerError } from '../providers';
import { answerMessage, type AnswerSink } from './answerMessage';
import type { DisplayMessage } from './entries';
import { hintFor } from './hints';
import { FREE_SERVICE_UNREACHABLE } from './routes/online';

const NETWORK_HINT = '\n\n📶 **Network issue.** Check your connection and try again.';

/** How each engine's fetch fails when the server cannot be reached. */
const ENGINES: { engine: string; unreachable: () => Promise<string> }[] = [
  {
    engine: 'WebKit',
    unreachable: () => {
      vi.stubGlobal('fetch', () => Promise.reject(new TypeError('Load failed')));
      return Promise.resolve('Load failed');
    },
  },
  {
    engine: 'Chromium',
    unreachable: () => {
      vi.stubGlobal('fetch', () => Promise.reject(new TypeError('Failed to fetch')));
      return Promise.resolve('Failed to fetch');
    },
  },
  {
    // Node's own fetch against a port where nothing listens.
    engine: 'Node',
    unreachable: async () => {
      const url = `http://127.0.0.1:${await closedPort()}`;
      configureServices({ proxyBaseUrl: url, anthropicBaseUrl: url, knowledgeBaseUrl: url });
      return 'fetch failed';
    },
  },
];

useAnswerEngineStart();

async function answer(text: string): Promise<DisplayMessage[]> {
  const shown: DisplayMessage[] = [];
  const sink: AnswerSink = { live: () => undefined, show: (entry) => shown.push(entry), mode: () => undefined, status: () => undefined, counted: () => undefined };
  await answerMessage({ text, history: [], onlineCountAtStart: 0, platformName: 'Linux x86_64', signal: new AbortController().signal }, sink);
  return shown;
}

describe.each(ENGINES)('$engine cannot reach the server', ({ unreachable }) => {
  test('with a key: the provider\'s own words, then the network hint, stored and logged', async () => {
    await setSetting('anthropic_api_key', 'sk-ant-test');
    const words = await unreachable();
    const [entry] = await answer('hello there');
    expect(entry!.id).toMatch(/_err$/);
    expect(entry!.content).toBe(`⚠️ ${words}${NETWORK_HINT}`);
    expect((await getMessages(1))[0]).toMatchObject({ content: entry!.content, model: 'error' });
    expect((await getTodayRawLog()).find((e) => e.type === 'error')?.content).toBe(entry!.content.slice(3));
  });

  test('without a key: the free service could not be reached, and the ways in are named', async () => {
    await unreachable();
    const [entry] = await answer('hello there');
    expect(entry!.content).toBe(`⚠️ ${FREE_SERVICE_UNREACHABLE}${NETWORK_HINT}`);
    expect(FREE_SERVICE_UNREACHABLE).toContain('add an API key in Settings');
    expect(FREE_SERVICE_UNREACHABLE).toContain('"⚡ Connect Your Computer"');
  });
});

test('without a key, a free service that answers with an error keeps its own message', async () => {
  vi.stubGlobal('fetch', () => Promise.resolve(new Response(JSON.stringify({ error: 'Daily quota used up' }), { status: 503 })));
  const [entry] = await answer('hello there');
  expect(entry!.content).toBe('⚠️ Daily quota used up');
});

describe('hints of typed failures', () => {
  test.each<[string, unknown, string]>([
    // The kind decides for a request that did not reach its server, whatever its words.
    ['network, words naming a service', new Failure('network', 'Anthropic API error: Load failed'), NETWORK_HINT],
    ['time-out', new Failure('timeout', 'Request timeout: api.example gave no answer within 120 s'), NETWORK_HINT],
    ['network under a partial answer', new PartialAnswerError('Half', new Failure('network', 'Load failed')), NETWORK_HINT],
    // Otherwise the words come first, as for any message, so each failure keeps its hint...
    ['auth from Anthropic', new Failure('auth', 'Anthropic API error', { status: 401, provider: 'anthropic' }), 'Claude seems to be down'],
    ['rate from OpenAI', new Failure('rate', 'Rate limit reached for gpt-4o', { status: 429, provider: 'openai' }), 'OpenAI is having issues'],
    // ...and the kind speaks where the words say nothing.
    ['auth without telling words', new Failure('auth', 'Permission denied', { status: 403 }), 'Your API key may be invalid or expired'],
    ['rate without telling words', new Failure('rate', 'Too many requests', { status: 429 }), 'Rate limit hit'],
    ['provider without telling words', new Failure('provider', 'Backend proxy error', { status: 500 }), ''],
    ['an untyped message from elsewhere', new Error('Failed to fetch'), NETWORK_HINT],
  ])('%s', (_name, failure, hint) => {
    if (hint === '') expect(hintFor(failure)).toBe('');
    else expect(hintFor(failure)).toContain(hint);
  });
});
