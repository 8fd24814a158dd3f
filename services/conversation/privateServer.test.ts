import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, test, vi } from 'vitest';
import { closedPort, type FakeHandler } from '../../testing/fakeHttpServer';
import { setSetting } from '../../storage/sqlite';
import { resetStore, useFreshStore } from '../../testing/freshStore';
import { chatWithPrivateServer, getPrivateServerConfig, isPrivateServerActive } from './privateServer';
import type { ChatMessage } from './providers';
import { configureRequestTimeouts } from '../http/requestTimeouts';
import { truncateUtf8 } from '../../platform/bodyText';
import { installStandInShell, refusingOrigins } from '../../testing/fakeLocalAi';
import { hang, replyJson, replyText, startFakeService, type FakeService } from '../../testing/fakeService';

let server: FakeService;

beforeAll(async () => {
  server = await startFakeService();
});

afterAll(() => server.close());

beforeEach(() => {
  server.reset();
  useFreshStore();
});

afterEach(() => {
  resetStore();
  configureRequestTimeouts();
});

async function configure(url: string | null, key: string | null, enabled: string | null): Promise<void> {
  if (url !== null) await setSetting('private_server_url', url);
  if (key !== null) await setSetting('private_server_key', key);
  if (enabled !== null) await setSetting('private_server_enabled', enabled);
}

const messages: ChatMessage[] = [
  { role: 'system', content: 'Be brief.' },
  { role: 'user', content: 'Hi' },
];
const ANSWER = { model: 'llama3.2:3b', choices: [{ message: { role: 'assistant', content: 'Hello!' } }] };

/** The chat route answering with `chatReply`, the model list with `models`. */
function routes(chatReply: FakeHandler, models: FakeHandler = replyJson({ object: 'list', data: [] })): FakeHandler {
  return (request, response) => (request.path === '/v1/models' ? models : chatReply)(request, response);
}

describe('configuration', () => {
  test.each<[string, string | null, string | null, string | null, unknown]>([
    ['an address with a trailing slash', 'http://192.168.1.10:11434/', 'sk-1', 'true', { url: 'http://192.168.1.10:11434', apiKey: 'sk-1', enabled: true }],
    ['only one trailing slash removed, no key', 'http://host:1234//', '', 'true', { url: 'http://host:1234/', enabled: true }],
    ['the switch written True', 'http://host:1234', null, 'True', null],
    ['the switch written 1', 'http://host:1234', null, '1', null],
    ['the switch off', 'http://host:1234', null, 'false', null],
    ['no switch', 'http://host:1234', null, null, null],
    ['an empty address', '', 'sk-1', 'true', null],
    ['no address', null, null, 'true', null],
  ])('%s', async (_name, url, key, enabled, expected) => {
    await configure(url, key, enabled);
    expect(await getPrivateServerConfig()).toEqual(expected);
    expect(await isPrivateServerActive()).toBe(expected !== null);
  });
});

describe('chatWithPrivateServer', () => {
  test('posts the conversation with the key to the configured address', async () => {
    await configure(`${server.url}/`, 'sk-local', 'true');
    server.answer(replyJson(ANSWER));

    await expect(chatWithPrivateServer(messages, 'llama3.2:3b')).resolves.toEqual({ content: 'Hello!', model: 'llama3.2:3b' });

    const request = server.only();
    expect([request.method, request.path]).toEqual(['POST', '/v1/chat/completions']);
    expect(request.headers).toMatchObject({ 'content-type': 'application/json', authorization: 'Bearer sk-local' });
    expect(request.body).toBe(JSON.stringify({ model: 'llama3.2:3b', messages, max_tokens: 4096, temperature: 0.7 }));
  });

  test('an empty key sends no Authorization header', async () => {
    await configure(server.url, '', 'true');
    server.answer(replyJson(ANSWER));
    await chatWithPrivateServer(messages, 'm');
    expect(server.only().headers).not.toHaveProperty('authorization');
  });

  test('without a model name, asks for the listed models and uses the first', async () => {
    await configure(server.url, 'sk-local', 'true');
    server.answer(routes(replyJson({ choices: [{ message: { content: 'Hi' } }] }), replyJson({ data: [{ id: 'qwen2.5:7b' }, { id: 'llama3' }] })));

    await expect(chatWithPrivateServer(messages)).resolves.toEqual({ content: 'Hi', model: 'qwen2.5:7b' });

    expect(server.requests.map((request) => [request.method, request.path])).toEqual([
      ['GET', '/v1/models'],
      ['POST', '/v1/chat/completions'],
    ]);
    expect(server.requests[0]?.headers).toMatchObject({ authorization: 'Bearer sk-local' });
    expect(JSON.parse(server.requests[1]?.body ?? '')).toMatchObject({ model: 'qwen2.5:7b' });
  });

  test.each<[string, FakeHandler]>([
    ['an empty list', replyJson({ data: [] })],
    ['a list without ids', replyJson({ data: [{ name: 'x' }] })],
  ])('when the model list gives %s, sends the empty model and reports "private"', async (_name, models) => {
    await configure(server.url, null, 'true');
    server.answer(routes(replyJson({ choices: [{ message: { content: 'Hi' } }] }), models));

    await expect(chatWithPrivateServer(messages)).resolves.toEqual({ content: 'Hi', model: 'private' });
    expect(JSON.parse(server.requests[1]?.body ?? '')).toMatchObject({ model: '' });
  });

  test('a model list that never comes is given up after 5 s, and the chat goes on without a model', async () => {
    await configure(server.url, null, 'true');
    let listGivenUp = false;
    const listThatHangs: FakeHandler = (_request, response) => {
      response.on('close', () => {
        listGivenUp = true;
      });
    };
    server.answer(routes(replyJson({ choices: [{ message: { content: 'Hi' } }] }), listThatHangs));
    // Real input and output turns of the event loop: the fake clock stands still.
    const turns = async (count: number): Promise<void> => {
      for (let i = 0; i < count; i += 1) await new Promise((resolve) => setImmediate(resolve));
    };
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    try {
      const answer = chatWithPrivateServer(messages);
      while (server.requests.length === 0) await turns(1);

      await vi.advanceTimersByTimeAsync(4_999);
      await turns(50);
      expect([listGivenUp, server.requests.length]).toEqual([false, 1]);

      await vi.advanceTimersByTimeAsync(1);
      await expect(answer).resolves.toEqual({ content: 'Hi', model: 'private' });
    } finally {
      vi.useRealTimers();
    }
    expect(listGivenUp).toBe(true);
    expect(server.requests.map((request) => request.path)).toEqual(['/v1/models', '/v1/chat/completions']);
    expect(JSON.parse(server.requests[1]?.body ?? '')).toMatchObject({ model: '' });
  });

  test('a reply without content is the empty answer', async () => {
    await configure(server.url, null, 'true');
    server.answer(replyJson({ choices: [] }));
    await expect(chatWithPrivateServer(messages, 'm')).resolves.toEqual({ content: '', model: 'm' });
  });

  test('without configuration, fails before sending anything', async () => {
    await configure(server.url, null, 'True');
    await expect(chatWithPrivateServer(messages, 'm')).rejects.toThrow(/^Private server not configured$/);
    expect(server.requests).toHaveLength(0);
  });

  const page = `<html>${'é'.repeat(100)}${'x'.repeat(187)}</html>`;

  test.each<[string, () => Promise<void> | void, string | RegExp]>([
    ['an error status with a long page', () => server.answer(replyText(page, 500, 'text/html')), `Private server error (500): ${page.slice(0, 200)}`],
    ['an error status with a JSON body', () => server.answer(replyJson({ error: 'model "x" not found' }, 404)), 'Private server error (404): {"error":"model \\"x\\" not found"}'],
    ['a success status with a body that is not JSON', () => server.answer(replyText('<html>ok</html>')), /JSON/],
    [
      'a refused connection',
      async () => {
        await setSetting('private_server_url', `http://127.0.0.1:${await closedPort()}`);
      },
      'fetch failed',
    ],
    [
      'a time-out',
      () => {
        configureRequestTimeouts({ privateServer: 300 });
        server.answer(hang);
      },
      /^Request timeout: 127\.0\.0\.1:\d+ gave no answer within 0\.3 s$/,
    ],
  ])('%s fails the call', async (_name, arrange, message) => {
    await configure(server.url, null, 'true');
    await arrange();
    await expect(chatWithPrivateServer(messages, 'm')).rejects.toThrow(message);
  });
});

describe('chatWithPrivateServer in the native shell', () => {
  // The stand-in shell makes its requests from Node, like the shell, with no page origin.
  let shell: Awaited<ReturnType<typeof installStandInShell>> | null = null;
  beforeEach(async () => {
    shell = await installStandInShell({});
  });
  afterEach(async () => {
    await shell?.uninstall();
    shell = null;
  });

  test('goes through chat_local with the key, and asks the model list first when no model is named', async () => {
    await configure(`${server.url}/`, 'sk-local', 'true');
    server.answer(refusingOrigins(routes(replyJson(ANSWER), replyJson({ data: [{ id: 'qwen2.5:7b' }] }))));

    await expect(chatWithPrivateServer(messages)).resolves.toEqual({ content: 'Hello!', model: 'llama3.2:3b' });

    expect(server.requests.map((request) => [request.method, request.path, request.headers.authorization])).toEqual([
      ['GET', '/v1/models', 'Bearer sk-local'],
      ['POST', '/v1/chat/completions', 'Bearer sk-local'],
    ]);
    expect(JSON.parse(server.requests[1]?.body ?? '')).toEqual({ model: 'qwen2.5:7b', messages, max_tokens: 4096, temperature: 0.7 });
  });

  test('an empty key sends no Authorization header', async () => {
    await configure(server.url, '', 'true');
    server.answer(replyJson(ANSWER));
    await chatWithPrivateServer(messages, 'm');
    expect(server.only().headers).not.toHaveProperty('authorization');
  });

  const page = `<html>${'é'.repeat(100)}${'x'.repeat(187)}</html>`;

  test.each<[string, FakeHandler, string | RegExp]>([
    // The shell cuts the body to 200 bytes of UTF-8.
    ['an error status with a long page', replyText(page, 500, 'text/html'), `Private server error (500): ${truncateUtf8(page, 200)}`],
    ['a success status with a body that is not JSON', replyText('<html>ok</html>'), /decoding/],
  ])('%s fails with a clear message', async (_name, handler, message) => {
    await configure(server.url, null, 'true');
    server.answer(handler);
    await expect(chatWithPrivateServer(messages, 'm')).rejects.toThrow(message);
  });
});
