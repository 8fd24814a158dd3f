// Closing the real app: the workers stop before what they use goes, a call
// waiting on a server that never answers does not hold the process, and no
// WebKit request object is released off the main thread on the way. Test
// builds print "corvanta: scheme requests finalized: N, off the main thread: M"
// once the workers have stopped, just before the process ends.
import { createServer, type Server, type Socket } from 'node:net';
import { afterAll, beforeAll, expect, test } from 'vitest';
import { Session, startDriver, type Driver } from '../../testing/webdriver';
import { privateHome } from '../../testing/appHome';

const app = process.env.CORVANTA_APP ?? '';
const { env } = privateHome('corvanta-close-');
const finalized = /^corvanta: scheme requests finalized: (\d+), off the main thread: (\d+)$/;

let driver: Driver;
// Accepts connections and never answers.
let silent: Server;
const sockets: Socket[] = [];

beforeAll(async () => {
  silent = createServer((socket) => sockets.push(socket));
  await new Promise<void>((resolve) => silent.listen(0, '127.0.0.1', resolve));
  driver = await startDriver(env);
}, 60000);

afterAll(async () => {
  await driver?.stop();
  for (const socket of sockets) socket.destroy();
  await new Promise((r) => silent.close(r));
});

test('thousands of requests leave no WebKit request to be released off the main thread', async () => {
  const session = await Session.create(driver, app);
  await session.setScriptTimeout(120000);
  await session.navigate('corvanta://localhost/index.html');
  const answered = await session.executeAsync<number>(
    `const done = arguments[0];
     const bridge = window.__CORVANTA__;
     const one = (i) => i % 2 === 0
       ? fetch('/favicon.ico?' + i).then((r) => r.arrayBuffer()).then(() => 1)
       : fetch(bridge.ipcBase + 'credential/status', { method: 'POST', body: '{}', headers: { 'X-Corvanta-Bridge': bridge.token } })
           .then((r) => r.json()).then(() => 1);
     (async () => {
       let count = 0;
       for (let round = 0; round < 60; round += 1) {
         const replies = await Promise.all(Array.from({ length: 50 }, (_, i) => one(round * 50 + i)));
         count += replies.length;
       }
       return count;
     })().then(done, (e) => done(String(e)));`,
  );
  expect(answered).toBe(3000);
  const mark = driver.mark();
  await session.close();
  const [, total, offMain] = finalized.exec(await driver.waitForLine(finalized, mark, 60000)) ?? [];
  expect(Number(total)).toBeGreaterThanOrEqual(3000);
  expect(Number(offMain)).toBe(0);
}, 180000);

test('closing during calls to a server that never answers ends the process within seconds', async () => {
  const session = await Session.create(driver, app);
  await session.navigate('corvanta://localhost/index.html');
  const { port } = silent.address() as { port: number };
  const before = sockets.length;
  await session.execute<void>(
    `const bridge = window.__CORVANTA__;
     for (let i = 0; i < 3; i += 1) {
       fetch(bridge.ipcBase + 'cmd/chat_local', { method: 'POST', headers: { 'X-Corvanta-Bridge': bridge.token },
         body: JSON.stringify({ url: arguments[0], model: 'm', messages: [] }) });
     }`,
    [`http://127.0.0.1:${port}`],
  );
  for (let attempt = 0; attempt < 200 && sockets.length < before + 3; attempt += 1) await new Promise((r) => setTimeout(r, 50));
  expect(sockets.length).toBe(before + 3);
  const mark = driver.mark();
  await session.close();
  // Each call would otherwise wait its full two minutes.
  await driver.waitForLine(finalized, mark, 15000);
}, 60000);
