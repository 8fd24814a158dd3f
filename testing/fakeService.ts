// A fake outside service for tests: a real HTTP server on 127.0.0.1 whose
// answer each test chooses, recording every request it receives.
import type { ServerResponse } from 'node:http';
import { sendJson, sendText, startFakeServer, type FakeHandler, type FakeServer, type FakeServerOptions, type RecordedRequest } from './fakeHttpServer';

export interface FakeService extends FakeServer {
  /** Answers every following request with `handler`. */
  answer(handler: FakeHandler): void;
  /** Forgets the requests so far and answers with status 500 until told otherwise. */
  reset(): void;
  /** The one request received; fails the test when there were more or none. */
  only(): RecordedRequest;
}

export const replyJson =
  (body: unknown, status = 200): FakeHandler =>
  (_request, response) =>
    sendJson(response, status, body);

export const replyText =
  (text: string, status = 200, contentType = 'text/plain'): FakeHandler =>
  (_request, response) =>
    sendText(response, status, text, contentType);

/** Never answers: the client's time-out has to end the request. */
export const hang: FakeHandler = (_request: RecordedRequest, _response: ServerResponse) => undefined;

const unset: FakeHandler = replyText('no answer chosen for this test', 500);

export async function startFakeService(options: FakeServerOptions = {}): Promise<FakeService> {
  let current: FakeHandler = unset;
  const server = await startFakeServer((request, response) => current(request, response), '127.0.0.1', options);
  return {
    ...server,
    answer(handler) {
      current = handler;
    },
    reset() {
      current = unset;
      server.requests.length = 0;
    },
    only() {
      if (server.requests.length !== 1) {
        throw new Error(`expected one request at ${server.url}, got ${server.requests.length}`);
      }
      return server.requests[0]!;
    },
  };
}
