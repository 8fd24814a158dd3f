// Streamed `chat_local` in the real app: the page makes the request
// platform/nativeStream.ts makes, against a fake server on loopback that
// sends its event stream in pieces and holds the rest back until the test
// lets it go. The page must read the first piece while the server still
// holds the rest, cancelling the page's request must close the server's
// connection, and so must closing the window, without any WebKit request
// released off the main thread.
import type { ServerResponse } from 'node:http';
import { afterAll, beforeAll, beforeEach, expect, test } from 'vitest';
import { startFakeServer, type FakeServer } from '../../testing/fakeHttpServer';
import { pollUntil, privateHome } from '../../testing/appHome';
import { Session, startDriver, type Driver } from '../../testing/webdriver';

const app = process.env.CORVANTA_APP ?? '';
const { env } = privateHome('corvanta-native-stream-');

const finalized = /^corvanta: scheme requests finalized: (\d+), off the main thread: (\d+)$/;
const FIRST = 'data: {"choices":[{"delta":{"content":"Hel"}}]}\n\n';
const REST = 'data: {"choices":[{"delta":{"content":"lo"}}]}\n\ndata: [DONE]\n\n';

let driver: Driver;
let session: Session;
let server: FakeServer;
// What the fake server does once it has sent the first piece.
let release: () => void = () => undefined;
let released: Promise<void>;
let connectionClosed = false;

function holdBack(): void {
  released = new Promise((resolve) => {
    release = resolve;
  });
}

beforeAll(async () => {
  expect(app, 'CORVANTA_APP names the app binary').not.toBe('');
  server = await startFakeServer(async (request, response: ServerResponse) => {
    response.on('close', () => {
      if (!response.writableFinished) connectionClosed = true;
    });
    if (!request.body.includes('"stream":true')) {
      response.writeHead(400, { 'Content-Type': 'text/plain' }).end('stream not asked for');
      return;
    }
    response.writeHead(200, { 'Content-Type': 'text/event-stream' });
    response.write(FIRST);
    await released;
    if (!response.destroyed) response.end(REST);
  });
  driver = await startDriver(env);
  session = await Session.create(driver, app);
  await session.setScriptTimeout(20000);
  await session.navigate('corvanta://localhost/index.html');
}, 90000);

afterAll(async () => {
  release();
  await session?.close().catch(() => undefined);
  await driver?.stop();
  await server?.close();
});

beforeEach(() => {
  holdBack();
  connectionClosed = false;
});

// Starts the request from the page and reads its body into window.__stream
// as it arrives.
const startStream = `
  const url = arguments[0];
  const bridge = window.__CORVANTA__;
  const state = { status: 0, contentType: '', text: '', done: false, error: '' };
  const controller = new AbortController();
  window.__stream = state;
  window.__streamControl = controller;
  fetch(bridge.ipcBase + 'cmd/chat_local', {
    method: 'POST',
    headers: { 'X-Corvanta-Bridge': bridge.token, 'Content-Type': 'application/json' },
    body: JSON.stringify({ url, model: 'm', messages: [{ role: 'user', content: 'hi' }], stream: true }),
    signal: controller.signal,
  }).then(async (response) => {
    state.status = response.status;
    state.contentType = response.headers.get('Content-Type') || '';
    const reader = response.body.getReader();
    const decoder = new TextDecoder();
    for (;;) {
      const { value, done } = await reader.read();
      if (done) break;
      state.text += decoder.decode(value, { stream: true });
    }
    state.done = true;
  }).catch((error) => { state.error = String(error); });
`;

interface StreamState {
  status: number;
  contentType: string;
  text: string;
  done: boolean;
  error: string;
}

const readState = () => session.execute<StreamState>('return window.__stream;');

test('the page reads the first piece while the server still holds the rest back', async () => {
  await session.execute(startStream, [server.url]);
  const early = await pollUntil('the first piece in the page', async () => {
    const state = await readState();
    return state.text.length > 0 || state.error ? state : null;
  });
  expect(early).toMatchObject({ status: 200, contentType: 'text/event-stream', text: FIRST, done: false, error: '' });

  release();
  const finished = await pollUntil('the end of the stream', async () => {
    const state = await readState();
    return state.done || state.error ? state : null;
  });
  expect(finished).toMatchObject({ text: FIRST + REST, done: true, error: '' });
  expect(JSON.parse(server.requests.at(-1)?.body ?? '{}')).toMatchObject({ model: 'm', stream: true });
});

test('cancelling the request in the page closes the connection to the server', async () => {
  await session.execute(startStream, [server.url]);
  await pollUntil('the first piece in the page', async () => (await readState()).text === FIRST);
  await session.execute('window.__streamControl.abort();');
  expect(await pollUntil('the page to see its request cancelled', async () => (await readState()).error)).toMatch(/abort/i);
  // The server sends nothing more on its own: the shell must notice the page left.
  await pollUntil('the server to see its connection closed', () => connectionClosed);
});

// Last: it closes the app.
test('closing the window during a stream ends the transfer and the app', async () => {
  await session.execute(startStream, [server.url]);
  await pollUntil('the first piece in the page', async () => (await readState()).text === FIRST);
  const mark = driver.mark();
  await session.close();
  const [, , offMain] = finalized.exec(await driver.waitForLine(finalized, mark, 15000)) ?? [];
  expect(offMain).toBe('0');
  await pollUntil('the server to see its connection closed', () => connectionClosed);
});
