// The page-side stand-ins against real HTTP servers on 127.0.0.1. The chat
// cases go through invoke() with no bridge present, as the page would.
import type { ServerResponse } from 'node:http';
import { afterEach, beforeAll, describe, expect, test, vi } from 'vitest';
import { closedPort, sendJson, sendText, startFakeServer, type FakeServer } from '../testing/fakeHttpServer';
import { createCommandStandIns } from './commandStandIns';
import { invoke } from './invoke';

const servers: FakeServer[] = [];

async function serve(handler: Parameters<typeof startFakeServer>[0]): Promise<FakeServer> {
  const server = await startFakeServer(handler);
  servers.push(server);
  return server;
}

afterEach(async () => {
  await Promise.all(servers.splice(0).map((server) => server.close()));
});

beforeAll(() => {
  // The one-time note that stand-ins are in use is checked separately.
  vi.spyOn(console, 'info').mockImplementation(() => undefined);
});

describe('scan_local_ai stand-in', () => {
  test('probes one server after another in table order and lists those with models', async () => {
    const events: string[] = [];
    const model = (label: string, reply: unknown) =>
      serve((request, response) => {
        events.push(`start ${label} ${request.method} ${request.path}`);
        // Answer a little later, so overlapping probes would show in the log.
        setTimeout(() => {
          events.push(`end ${label}`);
          sendJson(response, 200, reply);
        }, 5);
      });
    const empty = await model('empty', { data: [] });
    const named = await model('named', {
      data: [{ name: 'llama3' }, { id: 'qwen', name: 'not-this' }, { id: 7, name: 'numeric-id' }, { id: null, name: 'null-id' }, 'text', null, { id: 'phi' }],
    });
    const last = await model('last', { object: 'list', data: [{ id: 'm1' }] });
    const refused = await closedPort();

    const standIns = createCommandStandIns({
      host: '127.0.0.1',
      probes: [
        { name: 'Refused', port: refused },
        { name: 'Empty', port: empty.port },
        { name: 'Named', port: named.port },
        { name: 'Last', port: last.port },
      ],
    });

    await expect(standIns.run('scan_local_ai', {})).resolves.toEqual([
      { models: ['llama3', 'qwen', 'phi'], name: 'Named', port: named.port, url: `http://127.0.0.1:${named.port}` },
      { models: ['m1'], name: 'Last', port: last.port, url: `http://127.0.0.1:${last.port}` },
    ]);
    expect(events).toEqual([
      'start empty GET /v1/models',
      'end empty',
      'start named GET /v1/models',
      'end named',
      'start last GET /v1/models',
      'end last',
    ]);
  });

  const skipped: Array<[string, (response: ServerResponse) => void]> = [
    ['a status outside 200-299', (r) => sendJson(r, 404, { data: [{ id: 'm' }] })],
    ['a body that is not JSON', (r) => sendText(r, 200, '<html>models</html>', 'text/html')],
    ['no data member', (r) => sendJson(r, 200, { models: [{ id: 'm' }] })],
    ['data that is not an array', (r) => sendJson(r, 200, { data: { id: 'm' } })],
    ['a bare array', (r) => sendJson(r, 200, [{ id: 'm' }])],
    ['only numeric ids', (r) => sendJson(r, 200, { data: [{ id: 1, name: 'a' }, { id: 2 }] })],
    ['no answer within the probe time-out', () => undefined],
  ];

  test.each(skipped)('leaves out a server that answers with %s', async (_name, answer) => {
    const bad = await serve((_request, response) => answer(response));
    const good = await serve((_request, response) => sendJson(response, 200, { data: [{ id: 'ok' }] }));
    const standIns = createCommandStandIns({
      host: '127.0.0.1',
      scanTimeoutMs: 200,
      probes: [
        { name: 'Bad', port: bad.port },
        { name: 'Good', port: good.port },
      ],
    });
    const entries = await standIns.run('scan_local_ai', {});
    expect(entries.map((entry) => entry.name)).toEqual(['Good']);
  });
});

describe('chat_local stand-in through invoke', () => {
  const messages = [
    { role: 'system', content: 'Be brief.' },
    { role: 'user', content: 'Hi' },
  ];
  const completion = { choices: [{ message: { role: 'assistant', content: 'Hello!' } }] };

  test('posts the conversation and hands back the reply unchanged', async () => {
    const server = await serve((_request, response) => sendJson(response, 200, completion));
    await expect(invoke('chat_local', { url: server.url, model: 'llama3', messages })).resolves.toEqual(completion);

    const [request] = server.requests;
    expect(request?.method).toBe('POST');
    expect(request?.path).toBe('/v1/chat/completions');
    expect(request?.headers['content-type']).toBe('application/json');
    expect(request?.body).toBe(
      '{"max_tokens":4096,"messages":[{"role":"system","content":"Be brief."},{"role":"user","content":"Hi"}],"model":"llama3","temperature":0.7}',
    );
  });

  test.each([
    ['a key', 'sk-local', 'Bearer sk-local'],
    // Header values lose trailing blanks on the wire (fetch and HTTP both
    // trim them), so "Bearer " arrives as "Bearer": present, with no key.
    ['an empty key', '', 'Bearer'],
    ['a null key', null, undefined],
    ['no key', undefined, undefined],
  ])('with %s sends Authorization %j', async (_name, apiKey, expected) => {
    const server = await serve((_request, response) => sendJson(response, 200, {}));
    await invoke('chat_local', { url: server.url, model: 'm', messages: [], apiKey });
    expect(server.requests[0]?.headers.authorization).toBe(expected);
  });

  test('appends the path to the base as given, so a trailing slash doubles it', async () => {
    const server = await serve((_request, response) => sendJson(response, 200, {}));
    await invoke('chat_local', { url: `${server.url}/`, model: 'm', messages: [] });
    expect(server.requests[0]?.path).toBe('//v1/chat/completions');
  });

  test.each([
    ['a long error page is cut to 200 bytes on a character boundary', 401, 'text/html', 'a' + 'é'.repeat(150), 'a' + 'é'.repeat(99)],
    ['a short body is kept', 404, 'text/plain', 'model not found', 'model not found'],
    ['the declared charset is honoured', 503, 'text/plain; charset=iso-8859-1', Buffer.from('café', 'latin1'), 'café'],
    ['an empty body gives an empty text', 500, 'text/plain', '', ''],
  ])('rejects on an error status: %s', async (_name, status, contentType, body, text) => {
    const server = await serve((_request, response) => sendText(response, status, body, contentType));
    await expect(invoke('chat_local', { url: server.url, model: 'm', messages: [] })).rejects.toBe(
      `Server error (${status}): ${text}`,
    );
  });

  test('rejects a 200 reply that is not JSON with a decoding error, not a server error', async () => {
    const server = await serve((_request, response) => sendText(response, 200, 'plain words'));
    const reason: unknown = await invoke('chat_local', { url: server.url, model: 'm', messages: [] }).catch((e: unknown) => e);
    expect(reason).toMatch(/^Error decoding response body: /);
  });

  test.each([
    ['a refused connection', async () => `http://127.0.0.1:${await closedPort()}`, /ECONNREFUSED/],
    ['an address that cannot be parsed', () => Promise.resolve('not a url'), /.+/],
  ])('rejects %s with the client error text', async (_name, base, pattern) => {
    const reason: unknown = await invoke('chat_local', { url: await base(), model: 'm', messages: [] }).catch((e: unknown) => e);
    expect(typeof reason).toBe('string');
    expect(reason).toMatch(pattern);
  });

  test.each([
    ['url missing', { model: 'm', messages: [] }, '`url`'],
    ['url not a string', { url: 42, model: 'm', messages: [] }, '`url`'],
    ['model missing', { url: 'URL', messages: [] }, '`model`'],
    ['messages not an array', { url: 'URL', model: 'm', messages: { role: 'user' } }, '`messages`'],
    ['apiKey a number', { url: 'URL', model: 'm', messages: [], apiKey: 5 }, '`apiKey`'],
    ['arguments not an object', [], 'an object of named arguments'],
  ])('refuses a call with %s before sending anything', async (_name, args, mention) => {
    const server = await serve((_request, response) => sendJson(response, 200, {}));
    const filled = JSON.parse(JSON.stringify(args).replace('"URL"', JSON.stringify(server.url))) as never;
    const reason: unknown = await invoke('chat_local', filled).catch((e: unknown) => e);
    expect(reason).toEqual(expect.stringContaining(mention));
    expect(reason).toEqual(expect.stringContaining('chat_local'));
    expect(server.requests).toEqual([]);
  });
});

test('says once on the console that stand-ins answer', async () => {
  vi.resetModules();
  const info = vi.spyOn(console, 'info').mockImplementation(() => undefined);
  const fresh = await import('./invoke');
  const server = await serve((_request, response) => sendJson(response, 200, {}));
  await fresh.invoke('chat_local', { url: server.url, model: 'm', messages: [] });
  await fresh.invoke('chat_local', { url: server.url, model: 'm', messages: [] });
  expect(info).toHaveBeenCalledTimes(1);
  expect(String(info.mock.calls[0]?.[0])).toContain('stand-ins');
});
