// The model listing before each private-server chat also checks that the
// stored address still answers as an AI server: when something else answers
// there now, the conversation is never posted to it. Through the page's fetch
// and through the shell's commands (stand-in shell under Node) alike.
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, test } from 'vitest';
import type { FakeHandler } from '../../testing/fakeHttpServer';
import type { FakeBridge } from '../../testing/fakeBridge';
import { installStandInShell, refusingOrigins } from '../../testing/fakeLocalAi';
import { replyJson, replyText, startFakeService, type FakeService } from '../../testing/fakeService';
import { resetStore, useFreshStore } from '../../testing/freshStore';
import { setSetting } from '../../storage/sqlite';
import { chatWithPrivateServer } from './privateServer';
import { chatWithPrivateServerStreamed } from './privateServerStream';
import type { ChatMessage } from './providers';

let server: FakeService;
let shell: FakeBridge | null = null;

beforeAll(async () => {
  server = await startFakeService();
});

afterAll(() => server.close());

beforeEach(async () => {
  server.reset();
  useFreshStore();
  await setSetting('private_server_url', server.url);
  await setSetting('private_server_key', 'sk-local');
  await setSetting('private_server_enabled', 'true');
});

afterEach(async () => {
  resetStore();
  await shell?.uninstall();
  shell = null;
});

const messages: ChatMessage[] = [
  { role: 'system', content: 'MEMORY: the user lives in Lyon.' },
  { role: 'user', content: 'Hi' },
];

const CHAT_REPLY = replyJson({ model: 'llama3', choices: [{ message: { content: 'Hello!' } }] });

function listingThen(models: FakeHandler): FakeHandler {
  return refusingOrigins((request, response) => (request.path === '/v1/models' ? models : CHAT_REPLY)(request, response));
}

const chats = {
  whole: () => chatWithPrivateServer(messages),
  streamed: () => chatWithPrivateServerStreamed(messages, { onText: () => undefined }),
};

describe.each([
  ['the page fetch', false],
  ['the shell commands', true],
])('through %s', (_label, viaShell) => {
  beforeEach(async () => {
    if (viaShell) shell = await installStandInShell({});
  });

  describe.each(Object.entries(chats))('a %s chat', (_kind, chat) => {
    test.each<[string, FakeHandler, RegExp]>([
      ['a web page', replyText('<html>my blog</html>', 200, 'text/html'), /not (JSON|a model list)|error decoding response body/],
      ['no model listing at all (404)', replyText('Not Found', 404), /HTTP 404/],
      ['JSON that is not a model list', replyJson({ data: 'nope' }), /not a model list/],
    ])('is refused before the conversation is sent when the address answers with %s', async (_case, listing, why) => {
      server.answer(listingThen(listing));
      const failure = await chat().then(
        () => null,
        (error: unknown) => (error instanceof Error ? error.message : String(error)),
      );
      expect(failure).toMatch(new RegExp(`^Private server error: ${server.url} no longer answers as an AI server \\(`));
      expect(failure).toMatch(why);
      expect(server.requests.map((request) => request.path)).toEqual(['/v1/models']);
    });

    test.each<[string, FakeHandler, string]>([
      ['a model list', replyJson({ object: 'list', data: [{ id: 'llama3' }] }), 'llama3'],
      ['an empty model list', replyJson({ object: 'list', data: [] }), ''],
    ])('goes ahead when the address answers with %s', async (_case, listing, model) => {
      server.answer(listingThen(listing));
      await expect(chat()).resolves.toMatchObject({ content: 'Hello!' });
      expect(server.requests.map((request) => request.path)).toEqual(['/v1/models', '/v1/chat/completions']);
      expect(JSON.parse(server.requests[1]?.body ?? '{}')).toMatchObject({ model });
    });
  });
});
