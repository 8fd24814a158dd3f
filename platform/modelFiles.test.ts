// The page's client of the shell's model files, against a fake shell on
// loopback: the download's event stream, its failures before and after the
// stream began, the stop, and adding a file.
import type { ServerResponse } from 'node:http';
import { afterEach, describe, expect, test, vi } from 'vitest';
import { installFakeBridge, type FakeBridge } from '../testing/fakeBridge';
import { sendJson } from '../testing/fakeHttpServer';
import { isFailure } from './failure';
import { addModelFile, downloadModelFile, isGgufHeader, type DownloadProgress } from './modelFiles';

let bridge: FakeBridge | undefined;

afterEach(async () => {
  await bridge?.uninstall();
  bridge = undefined;
});

function events(...lines: string[]): string {
  return lines.map((line) => `${line}\n\n`).join('');
}

describe('downloadModelFile', () => {
  test('reports progress and verifying, and resolves once the file is ready', async () => {
    bridge = await installFakeBridge((_request, response) => {
      response.writeHead(200, { 'Content-Type': 'text/event-stream' });
      // Pieces that cut events in two, as a socket may deliver them.
      response.write('data: {"bytes":100,"total":300,"bytesPerSecond":0}\n\ndata: {"bytes":2');
      response.write('00,"total":300,"bytesPerSecond":50}\r\n\r\n');
      response.end(events('event: verifying\ndata: {}', 'event: done\ndata: {"state":"ready"}'));
    });
    const seen: DownloadProgress[] = [];
    await downloadModelFile('tiny', (progress) => seen.push(progress));
    expect(seen).toEqual([
      { phase: 'downloading', bytes: 100, total: 300, bytesPerSecond: 0 },
      { phase: 'downloading', bytes: 200, total: 300, bytesPerSecond: 50 },
      { phase: 'verifying', bytes: 300, total: 300, bytesPerSecond: 0 },
    ]);
    const [call] = bridge.server.requests;
    expect(call?.path).toBe('/model/download');
    const body = JSON.parse(call?.body ?? '{}') as { id?: unknown; callId?: unknown };
    expect(body.id).toBe('tiny');
    expect(body.callId).toMatch(/^[0-9a-f]{32}$/);
  });

  test.each([
    ['an error status before the stream', (response: ServerResponse) => sendJson(response, 507, { error: 'Not enough disk space for Tiny' }), 'Not enough disk space for Tiny'],
    [
      'a failure after the stream began',
      (response: ServerResponse) => {
        response.writeHead(200, { 'Content-Type': 'text/event-stream' });
        response.end(events('data: {"bytes":1,"total":9,"bytesPerSecond":0}', 'event: corvanta-transport-error\ndata: {"error":"The downloaded file of Tiny does not match its SHA-256 and was deleted"}'));
      },
      'The downloaded file of Tiny does not match its SHA-256 and was deleted',
    ],
    [
      'a stream that ends without done',
      (response: ServerResponse) => {
        response.writeHead(200, { 'Content-Type': 'text/event-stream' });
        response.end(events('data: {"bytes":1,"total":9,"bytesPerSecond":0}'));
      },
      'The download ended before the file was ready',
    ],
  ])('rejects with the text on %s', async (_name, answer, text) => {
    bridge = await installFakeBridge((_request, response) => answer(response));
    await expect(downloadModelFile('tiny', () => undefined)).rejects.toBe(text);
  });

  test('a stop before the shell answers cancels that very call and rejects as stopped', async () => {
    bridge = await installFakeBridge((request, response) => {
      if (request.path === '/call/cancel') sendJson(response, 200, { cancelled: true });
      // model/download: the host has not answered yet, so neither does the shell.
    });
    const controller = new AbortController();
    const download = downloadModelFile('tiny', () => undefined, controller.signal);
    const requests = bridge.server.requests;
    await vi.waitFor(() => expect(requests.map((request) => request.path)).toEqual(['/model/download']));
    controller.abort();
    const reason: unknown = await download.catch((error: unknown) => error);
    expect(isFailure(reason, 'stopped')).toBe(true);
    await vi.waitFor(() => expect(requests.map((request) => request.path)).toEqual(['/model/download', '/call/cancel']));
    const started = JSON.parse(requests[0]?.body ?? '{}') as { callId?: unknown };
    expect(JSON.parse(requests[1]?.body ?? '{}')).toEqual({ callId: started.callId });
  });
});

describe('addModelFile', () => {
  test.each([
    [{ id: 'my-model', name: 'my model.gguf', bytes: 4096 }, { id: 'my-model', name: 'my model.gguf', bytes: 4096 }],
    [{ cancelled: true }, null],
  ])('answers the shell’s reply %j', async (reply, expected) => {
    bridge = await installFakeBridge((_request, response) => sendJson(response, 200, reply));
    await expect(addModelFile()).resolves.toEqual(expected);
    expect(bridge.server.requests[0]?.path).toBe('/model/add');
  });

  test('rejects with the shell’s text for a file that is not GGUF', async () => {
    bridge = await installFakeBridge((_request, response) => sendJson(response, 400, { error: 'notes.txt is not a GGUF model file' }));
    await expect(addModelFile()).rejects.toBe('notes.txt is not a GGUF model file');
  });
});

test.each([
  [[0x47, 0x47, 0x55, 0x46, 3, 0, 0, 0], true],
  [[0x47, 0x47, 0x55, 0x46, 2, 0, 0, 0], true],
  [[0x47, 0x47, 0x55, 0x46, 1, 0, 0, 0], false],
  [[0x50, 0x4b, 3, 4, 3, 0, 0, 0], false],
  [[0x47, 0x47, 0x55, 0x46], false],
])('isGgufHeader(%j) is %s', (bytes, expected) => {
  expect(isGgufHeader(new Uint8Array(bytes))).toBe(expected);
});
