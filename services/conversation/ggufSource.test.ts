// Loading a model file from a loopback host as the app's scheme serves it (with
// its length): the runtime gets every byte once, in pieces, after the header
// was checked; a file that stops short or is not GGUF never loads.
import { afterAll, beforeAll, beforeEach, expect, test, vi } from 'vitest';
import { startFakeServer, type FakeServer } from '../../testing/fakeHttpServer';
import { writeTinyGguf } from '../../testing/ggufWriter';
import { NOT_GGUF } from './ggufHeader';
import { isGgufModelLoaded, loadGgufModel, setGgufEngineFactory, unloadGgufModel } from './ggufModel';
import type { GgufEngine } from './ggufRuntime';
import { PIECE_BYTES } from './ggufSource';

// Larger than two pieces, so the file crosses piece boundaries.
const whole = writeTinyGguf({ embedding: 1024, feedForward: 2048, seed: 5 });
let host: FakeServer;

beforeAll(async () => {
  host = await startFakeServer((request, response) => {
    const served = request.path === '/not-gguf' ? new TextEncoder().encode('<!doctype html>'.repeat(1000)) : whole;
    const range = /^bytes=(\d+)-(\d+)$/.exec(String(request.headers.range ?? ''));
    if (request.path.startsWith('/ranged') && range) {
      // As the app's scheme answers: the piece asked for; "/ranged-changed" is a file that grew after its first piece.
      const total = request.path === '/ranged-changed' && Number(range[1]) > 0 ? served.length + 1 : served.length;
      const piece = served.subarray(Number(range[1]), Math.min(Number(range[2]) + 1, served.length));
      response.writeHead(206, { 'Content-Range': `bytes ${range[1]}-${Number(range[1]) + piece.length - 1}/${total}`, 'Content-Length': String(piece.length) });
      response.end(piece);
      return;
    }
    response.writeHead(200, { 'Content-Type': 'application/octet-stream', 'Content-Length': String(served.length) });
    if (request.path === '/cut') {
      // The announced length, then the connection ends half way.
      response.write(served.subarray(0, served.length >> 1), () => response.destroy());
      return;
    }
    response.end(served);
  });
});
afterAll(() => host.close());
beforeEach(() => vi.spyOn(console, 'warn').mockImplementation(() => undefined));

const engine: GgufEngine = {
  threads: 1,
  fileTemplate: null,
  formatWithFileTemplate: () => Promise.resolve(''),
  complete: () => Promise.resolve(''),
  unload: () => Promise.resolve(),
};

/** A runtime that reads the whole stream as the real one does, keeping the piece sizes and the bytes. */
function reading(seen: { size: number; pieces: number[]; bytes: Uint8Array[] }) {
  return async (file: { size: number; stream(): ReadableStream<Uint8Array> }) => {
    seen.size = file.size;
    const reader = file.stream().getReader();
    for (let next = await reader.read(); !next.done; next = await reader.read()) {
      seen.pieces.push(next.value.length);
      seen.bytes.push(next.value);
    }
    return engine;
  };
}

test.each([
  ['streamed whole', '/whole', 1],
  ['asked for in ranges', '/ranged', Math.ceil(whole.length / PIECE_BYTES)],
])('the runtime reads the whole file once (%s), in pieces of at most a few MiB, with its size known ahead', async (_name, path, requests) => {
  const before = host.requests.length;
  expect(whole.length).toBeGreaterThan(2 * PIECE_BYTES);
  const seen = { size: 0, pieces: [] as number[], bytes: [] as Uint8Array[] };
  setGgufEngineFactory(reading(seen));
  await loadGgufModel('whole', {}, `${host.url}${path}`);
  expect(host.requests.length - before).toBe(requests);
  expect(seen.size).toBe(whole.length);
  expect(Math.max(...seen.pieces)).toBe(PIECE_BYTES);
  expect(seen.pieces.length).toBe(Math.ceil(whole.length / PIECE_BYTES));
  expect(Buffer.concat(seen.bytes).equals(Buffer.from(whole))).toBe(true);
  expect(isGgufModelLoaded()).toBe(true);
  await unloadGgufModel();
  setGgufEngineFactory();
});

test.each([
  ['a file that stops before its announced length', '/cut', /The model could not be loaded: .+/],
  ['a web page instead of a model, refused before the runtime starts', '/not-gguf', NOT_GGUF],
  ['a file that changed while its pieces were asked for', '/ranged-changed', /did not fit the file/],
])('%s never loads', async (_name, path, message) => {
  const seen = { size: 0, pieces: [] as number[], bytes: [] as Uint8Array[] };
  setGgufEngineFactory(reading(seen));
  await expect(loadGgufModel('bad', {}, `${host.url}${path}`)).rejects.toThrow(message);
  expect(isGgufModelLoaded()).toBe(false);
  if (path === '/not-gguf') expect(seen.pieces).toEqual([]);
  else expect(seen.pieces.reduce((a, b) => a + b, 0)).toBeLessThan(whole.length);
  setGgufEngineFactory();
});
