// Closing the real app while work is still running, in a build with
// AddressSanitizer and UndefinedBehaviorSanitizer (scripts/test-sanitized-app).
// The app runs through a small wrapper that reports its exit status, so a
// sanitizer abort, a crash or a kill shows as a status other than 0.
import { spawn, type ChildProcess } from 'node:child_process';
import { chmodSync, existsSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { createServer as createHttpServer } from 'node:http';
import { createServer, type Server, type Socket } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterEach, expect, test } from 'vitest';
import { Session, startDriver, type Driver } from '../../testing/webdriver';

const app = process.env.CORVANTA_APP ?? '';
const silentKeyringTool = process.env.CORVANTA_SILENT_KEYRING ?? '';
const exited = /^corvanta-test: the app exited with status (\d+)$/;
const sanitizerReport = /AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer|runtime error:/;
const finalized = /^corvanta: scheme requests finalized: (\d+), off the main thread: (\d+)$/;

const cleanups: (() => Promise<void> | void)[] = [];
afterEach(async () => {
  for (const cleanup of cleanups.splice(0).reverse()) await cleanup();
});

// A fresh home, and the app behind a wrapper that says how it ended.
function prepare(): { env: Record<string, string> & { XDG_DATA_HOME: string }; wrapper: string } {
  const home = mkdtempSync(join(tmpdir(), 'corvanta-sanitized-'));
  const wrapper = join(home, 'corvanta-wrapped');
  writeFileSync(wrapper, `#!/bin/sh\n"$CORVANTA_WRAPPED_APP" "$@"\necho "corvanta-test: the app exited with status $?" >&2\n`);
  chmodSync(wrapper, 0o755);
  const env = {
    HOME: home,
    XDG_DATA_HOME: join(home, 'data'),
    XDG_CACHE_HOME: join(home, 'cache'),
    XDG_CONFIG_HOME: join(home, 'config'),
    CORVANTA_WRAPPED_APP: app,
  };
  return { env, wrapper };
}

async function openApp(env: Record<string, string>, wrapper: string): Promise<{ driver: Driver; session: Session }> {
  const driver = await startDriver(env);
  cleanups.push(() => driver.stop());
  const session = await Session.create(driver, wrapper);
  await session.navigate('corvanta://localhost/index.html');
  return { driver, session };
}

// What the user's close does: the window goes, and with it the event loop.
async function closeWindow(session: Session): Promise<void> {
  await session.execute<void>('setTimeout(() => window.close(), 0);');
}

// Every line the app printed from `mark` on, once it has exited.
async function ending(driver: Driver, mark: number, timeoutMs: number): Promise<{ status: number; output: string[] }> {
  const line = await driver.waitForLine(exited, mark, timeoutMs);
  return { status: Number(exited.exec(line)?.[1]), output: driver.lines(mark) };
}

function startSilentKeyring(): Promise<{ process: ChildProcess; swallowed: () => number }> {
  const child = spawn(silentKeyringTool, [], { stdio: ['ignore', 'pipe', 'inherit'] });
  cleanups.push(() => {
    child.kill('SIGTERM');
  });
  let calls = 0;
  return new Promise((resolve, reject) => {
    child.stdout.setEncoding('utf8');
    child.stdout.on('data', (chunk: string) => {
      calls += chunk.split('\n').filter((line) => line.startsWith('silent keyring: swallowed')).length;
      if (chunk.includes('silent keyring ready')) resolve({ process: child, swallowed: () => calls });
    });
    child.once('exit', (code) => reject(new Error(`silent_keyring stopped with status ${String(code)}`)));
  });
}

async function until(condition: () => boolean, what: string): Promise<void> {
  for (let attempt = 0; attempt < 400 && !condition(); attempt += 1) await new Promise((r) => setTimeout(r, 50));
  if (!condition()) throw new Error(`never happened: ${what}`);
}

test('closing during a credential save against a keyring that never answers: no sanitizer report, status 0, the key kept', async () => {
  const keyring = await startSilentKeyring();
  const { env, wrapper } = prepare();
  const { driver, session } = await openApp(env, wrapper);

  await session.execute<void>(
    `const bridge = window.__CORVANTA__;
     fetch(bridge.ipcBase + 'credential/set', { method: 'POST', headers: { 'X-Corvanta-Bridge': bridge.token },
       body: JSON.stringify({ key: 'openai_api_key', value: arguments[0] }) });`,
    ['sk-saved-while-closing'],
  );
  await until(() => keyring.swallowed() > 0, 'the save reached the keyring');
  const mark = driver.mark();
  await closeWindow(session);

  // The save waits out the keyring's deadline, then lands in the reported
  // fallback file: accepted, so never cut off.
  const { status, output } = await ending(driver, mark, 90000);
  expect(output.filter((line) => sanitizerReport.test(line))).toEqual([]);
  expect(status).toBe(0);
  expect(output.find((line) => finalized.test(line))).toMatch(/off the main thread: 0$/);
  const file = join(env.XDG_DATA_HOME, 'corvanta', 'credentials.json');
  expect(existsSync(file)).toBe(true);
  expect(readFileSync(file, 'utf8')).toContain('sk-saved-while-closing');
}, 150000);

test('closing during a chat_local to a server that never answers: the process ends within seconds, cleanly', async () => {
  const sockets: Socket[] = [];
  const silent: Server = createServer((socket) => sockets.push(socket));
  await new Promise<void>((resolve) => silent.listen(0, '127.0.0.1', resolve));
  cleanups.push(async () => {
    for (const socket of sockets) socket.destroy();
    await new Promise((r) => silent.close(r));
  });
  const { port } = silent.address() as { port: number };
  const { env, wrapper } = prepare();
  const { driver, session } = await openApp(env, wrapper);

  await session.execute<void>(
    `const bridge = window.__CORVANTA__;
     fetch(bridge.ipcBase + 'cmd/chat_local', { method: 'POST', headers: { 'X-Corvanta-Bridge': bridge.token },
       body: JSON.stringify({ url: arguments[0], model: 'm', messages: [] }) });`,
    [`http://127.0.0.1:${port}`],
  );
  await until(() => sockets.length > 0, 'the call reached the server');
  const mark = driver.mark();
  await closeWindow(session);

  // The call would otherwise wait its full two minutes.
  const { status, output } = await ending(driver, mark, 15000);
  expect(output.filter((line) => sanitizerReport.test(line))).toEqual([]);
  expect(status).toBe(0);
}, 90000);

test('closing during streamed chat_local answers, one silent and one that never stops sending: the process ends within seconds, cleanly', async () => {
  // The one keeps its connection open after a first event; the other sends
  // without pause, so the shell's writer also waits on a page that no
  // longer reads once the window is gone.
  let open = 0;
  const peer = createHttpServer((request, response) => {
    request.resume();
    response.writeHead(200, { 'Content-Type': 'text/event-stream' });
    response.write('data: {"choices":[{"delta":{"content":"Hi"}}]}\n\n');
    open += 1;
    if (request.url !== '/flood/v1/chat/completions') return;
    const piece = `data: ${'x'.repeat(16 * 1024)}\n\n`;
    const flood = (): void => {
      while (!response.destroyed && response.write(piece)) {
        // Until the socket's buffer is full.
      }
      if (!response.destroyed) response.once('drain', flood);
    };
    flood();
  });
  await new Promise<void>((resolve) => peer.listen(0, '127.0.0.1', resolve));
  cleanups.push(async () => {
    peer.closeAllConnections();
    await new Promise((r) => peer.close(r));
  });
  const { port } = peer.address() as { port: number };
  const { env, wrapper } = prepare();
  const { driver, session } = await openApp(env, wrapper);

  await session.execute<void>(
    `const bridge = window.__CORVANTA__;
     for (const url of arguments[0]) {
       fetch(bridge.ipcBase + 'cmd/chat_local', { method: 'POST', headers: { 'X-Corvanta-Bridge': bridge.token },
         body: JSON.stringify({ url, model: 'm', messages: [], stream: true }) })
         .then((r) => r.body.getReader().read());
     }`,
    [[`http://127.0.0.1:${port}`, `http://127.0.0.1:${port}/flood`]],
  );
  await until(() => open === 2, 'both streams began');
  const mark = driver.mark();
  await closeWindow(session);

  const { status, output } = await ending(driver, mark, 15000);
  expect(output.filter((line) => sanitizerReport.test(line))).toEqual([]);
  expect(status).toBe(0);
  expect(output.find((line) => finalized.test(line))).toMatch(/off the main thread: 0$/);
}, 90000);
