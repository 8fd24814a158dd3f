// Fake OpenAI-compatible AI servers as Ollama runs them by default: no CORS
// headers, and any request that carries an `Origin` header is refused, as
// Ollama refuses origins it does not know. Plus a stand-in shell whose
// commands run here under Node. (A server on the local network stands in
// at an address of a network namespace of the test's own: lanNamespace.ts.)
import type { Server } from 'node:net';
import { createCommandStandIns, type StandInOptions } from '../platform/commandStandIns';
import { failureText } from '../platform/failure';
import { installFakeBridge, type FakeBridge } from './fakeBridge';
import { sendJson, sendText, startFakeServer, type FakeHandler, type FakeServer } from './fakeHttpServer';

/** A `/v1/models` reply listing `ids`. */
export function modelList(ids: string[]): unknown {
  return { object: 'list', data: ids.map((id) => ({ id, object: 'model' })) };
}

/** Refuses a request with an `Origin` header (403, as Ollama does), otherwise asks `handler`. */
export function refusingOrigins(handler: FakeHandler): FakeHandler {
  return (request, response) => {
    if (request.headers.origin !== undefined) return sendText(response, 403, '');
    return handler(request, response);
  };
}

/**
 * A server on `host` that lists `ids` at `/v1/models` and answers chat with
 * `reply`; on `listening` instead of a new socket when given (one made in a
 * network namespace at `host`).
 */
export function startFakeLocalAi(
  ids: string[],
  host = '127.0.0.1',
  reply = 'Hello from your own server',
  port?: number,
  listening?: Server,
): Promise<FakeServer> {
  return startFakeServer(
    refusingOrigins((request, response) => {
      if (request.method === 'GET' && request.path === '/v1/models') return sendJson(response, 200, modelList(ids));
      if (request.method === 'POST' && request.path === '/v1/chat/completions') {
        const model = (JSON.parse(request.body) as { model?: string }).model ?? '';
        return sendJson(response, 200, { model, choices: [{ message: { role: 'assistant', content: reply } }] });
      }
      return sendText(response, 404, '404 page not found');
    }),
    host,
    { port, listening },
  );
}

/**
 * A stand-in native shell under Node: the IPC requests of invoke() are
 * answered by the command stand-ins, which make their requests from Node and
 * so, like the shell, carry no page origin.
 */
export function installStandInShell(options: StandInOptions): Promise<FakeBridge> {
  const commands = createCommandStandIns(options);
  return installFakeBridge(async (request, response) => {
    const name = decodeURIComponent(request.path.replace(/^\/cmd\//, ''));
    try {
      sendJson(response, 200, await commands.run(name, JSON.parse(request.body) as unknown));
    } catch (reason) {
      sendJson(response, 400, { error: failureText(reason) });
    }
  });
}
