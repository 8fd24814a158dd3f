// Model files in the real app: the page's own client downloads a model of a
// test catalogue from a loopback fake host through the shell, sees it listed
// ready and reads it back from the app scheme; the app document carries the
// cross-origin isolation headers and has SharedArrayBuffer, and the page's
// outside requests and data: pictures still work under those headers.
import { createHash } from 'node:crypto';
import { statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { afterAll, beforeAll, expect, test } from 'vitest';
import { bundleForPage } from '../../testing/bundleForPage.mjs';
import { sendJson, startFakeServer, type FakeServer } from '../../testing/fakeHttpServer';
import { privateHome } from '../../testing/appHome';
import { Session, startDriver, type Driver } from '../../testing/webdriver';

const app = process.env.CORVANTA_APP ?? '';
const { home, env } = privateHome('corvanta-models-');
const catalogueFile = join(home, 'models.json');
const chooserFile = join(home, 'chooser.txt');
const modelsDir = join(env.XDG_DATA_HOME, 'corvanta', 'models');

// Passes the shell's GGUF checks: magic, version 3, empty counts, then bytes.
const model = Buffer.alloc(256 * 1024);
model.write('GGUF', 0, 'latin1');
model.writeUInt32LE(3, 4);
for (let i = 24; i < model.length; i += 1) model[i] = (i * 7919) & 0xff;

let driver: Driver;
let session: Session;
let host: FakeServer;
let service: FakeServer;

const platformClient = bundleForPage(fileURLToPath(new URL('../../testing/platformClientPage.ts', import.meta.url)));

type Outcome<T> = { ok: true; value: T } | { ok: false; error: string };

async function withClient<T>(body: string, args: unknown[] = []): Promise<Outcome<T>> {
  await session.execute<void>(`if (!window.corvantaPlatform) { ${await platformClient} }`);
  return session.executeAsync<Outcome<T>>(
    `const done = arguments[arguments.length - 1];
     const args = Array.from(arguments).slice(0, -1);
     (async (client, args) => { ${body} })(window.corvantaPlatform, args)
       .then((value) => done({ ok: true, value }), (e) => done({ ok: false, error: e instanceof Error ? e.message : String(e) }));`,
    args,
  );
}

beforeAll(async () => {
  expect(app, 'CORVANTA_APP names the app binary').not.toBe('');
  host = await startFakeServer((request, response) => {
    if (request.path !== '/tiny.gguf') return sendJson(response, 404, { error: 'no such file' });
    response.writeHead(200, { 'Content-Type': 'application/octet-stream', 'Content-Length': String(model.length) });
    response.end(model);
  });
  service = await startFakeServer((_request, response) => sendJson(response, 200, { ok: true }), '127.0.0.1', { cors: true });
  writeFileSync(
    catalogueFile,
    JSON.stringify({
      downloadHosts: ['huggingface.co'],
      models: [
        {
          id: 'tiny',
          name: 'Tiny Test Model',
          url: `${host.url}/tiny.gguf`,
          bytes: model.length,
          sha256: createHash('sha256').update(model).digest('hex'),
          licence: 'Apache-2.0',
          memoryBytes: 1000000,
        },
      ],
    }),
  );
  writeFileSync(chooserFile, 'cancel\n');
  driver = await startDriver({ ...env, CORVANTA_TEST_MODELS: catalogueFile, CORVANTA_TEST_FILE_CHOOSER: chooserFile });
  session = await Session.create(driver, app);
  await session.setScriptTimeout(30000);
  await session.navigate('corvanta://localhost/index.html');
}, 90000);

afterAll(async () => {
  await session?.close().catch(() => undefined);
  await driver?.stop();
  await host?.close();
  await service?.close();
});

// What WebAssembly threads need: shared memory, and handing it to another
// agent. WebKitGTK 2.50 leaves a custom-scheme document's crossOriginIsolated
// false even with both headers (it isolates by moving the navigation into a
// process of its own, which it does for http(s) pages); SharedArrayBuffer
// comes from the JavaScriptCore option the shell sets, so it is checked here
// rather than the flag.
test('the app document carries the isolation headers and has shared memory for threads', async () => {
  const state = await withClient<Record<string, unknown>>(
    `const reply = await fetch('corvanta://localhost/index.html');
     const memory = new WebAssembly.Memory({ initial: 1, maximum: 1, shared: true });
     const channel = new MessageChannel();
     const posted = new Promise((resolve) => {
       channel.port2.onmessage = (event) => resolve(event.data instanceof SharedArrayBuffer);
       channel.port2.onmessageerror = () => resolve(false);
     });
     channel.port1.postMessage(new SharedArrayBuffer(8));
     return { coop: reply.headers.get('Cross-Origin-Opener-Policy'), coep: reply.headers.get('Cross-Origin-Embedder-Policy'),
              secure: self.isSecureContext, sharedArrayBuffer: typeof SharedArrayBuffer,
              sharedMemory: memory.buffer instanceof SharedArrayBuffer, posted: await posted };`,
  );
  expect(state).toEqual({
    ok: true,
    value: { coop: 'same-origin', coep: 'require-corp', secure: true, sharedArrayBuffer: 'function', sharedMemory: true, posted: true },
  });
});

test('outside requests and data: pictures still work under the isolation', async () => {
  const outcome = await withClient<{ status: number; body: unknown; picture: boolean }>(
    `const reply = await fetch(args[0] + '/check');
     const picture = await new Promise((resolve) => {
       const image = new Image();
       image.onload = () => resolve(true);
       image.onerror = () => resolve(false);
       image.src = 'data:image/gif;base64,R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7';
     });
     return { status: reply.status, body: await reply.json(), picture };`,
    [service.url],
  );
  expect(outcome).toEqual({ ok: true, value: { status: 200, body: { ok: true }, picture: true } });
});

test('the page downloads a catalogue model through the shell and reads the verified file back', async () => {
  const before = await withClient<{ models: { id: string; state: string }[] }>('return client.modelFiles.listModelFiles();');
  expect(before.ok && before.value.models.map((m) => `${m.id}:${m.state}`)).toEqual(['tiny:absent']);

  const downloaded = await withClient<{ phases: string[]; last: number }>(
    `const phases = [];
     let last = 0;
     await client.modelFiles.downloadModelFile('tiny', (p) => { phases.push(p.phase); last = p.bytes; });
     return { phases: [...new Set(phases)], last };`,
  );
  expect(downloaded).toEqual({ ok: true, value: { phases: ['downloading', 'verifying'], last: model.length } });

  const after = await withClient<{ models: { id: string; state: string; bytes: number }[] }>('return client.modelFiles.listModelFiles();');
  expect(after.ok && after.value.models.map((m) => `${m.id}:${m.state}:${m.bytes}`)).toEqual([`tiny:ready:${model.length}`]);
  expect(statSync(join(modelsDir, 'tiny.gguf')).mode & 0o777).toBe(0o600);
  expect(statSync(modelsDir).mode & 0o777).toBe(0o700);

  const served = await withClient<{ status: number; length: number; type: string | null; same: boolean; traversal: number; piece: unknown; past: number }>(
    `const reply = await fetch(client.modelFiles.modelFileUrl('tiny'));
     const bytes = new Uint8Array(await reply.arrayBuffer());
     const other = await fetch('corvanta://localhost/models/..%2Ftiny.gguf');
     // A piece, as the in-app model asks for it, and a range past the end.
     const piece = await fetch(client.modelFiles.modelFileUrl('tiny'), { headers: { Range: 'bytes=4-7' } });
     const pieceBytes = [...new Uint8Array(await piece.arrayBuffer())];
     const past = await fetch(client.modelFiles.modelFileUrl('tiny'), { headers: { Range: 'bytes=' + args[1] + '-' } });
     return { status: reply.status, length: bytes.length, type: reply.headers.get('Content-Type'),
              same: bytes[0] === 0x47 && bytes[4] === 3 && bytes[bytes.length - 1] === args[0], traversal: other.status,
              piece: [piece.status, piece.headers.get('Content-Range'), pieceBytes], past: past.status };`,
    [model[model.length - 1], model.length],
  );
  expect(served).toEqual({
    ok: true,
    value: {
      status: 200,
      length: model.length,
      type: 'application/octet-stream',
      same: true,
      traversal: 404,
      piece: [206, `bytes 4-7/${model.length}`, [...model.subarray(4, 8)]],
      past: 416,
    },
  });
});

test('adding a file that is not GGUF is refused with the reason', async () => {
  const notes = join(home, 'notes.gguf');
  writeFileSync(notes, 'just some text, not a model');
  writeFileSync(chooserFile, `open:${notes}\n`);
  const added = await withClient<unknown>('return client.modelFiles.addModelFile();');
  expect(added).toEqual({ ok: false, error: 'notes.gguf is not a GGUF model file' });
  writeFileSync(chooserFile, 'cancel\n');
  expect(await withClient<unknown>('return client.modelFiles.addModelFile();')).toEqual({ ok: true, value: null });
});
