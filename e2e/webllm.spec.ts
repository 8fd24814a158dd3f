// The on-device runtime in Chromium: whether checkWebGPU answers sensibly
// with and without a WebGPU adapter, that the WebLLM kit is a chunk of its own
// fetched only when a model loads, and that a load runs the real kit up to the
// download of the model (the test machine has no network, so it stops there).
import { mkdtemp, readFile, readdir, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium, expect, test, type Page } from '@playwright/test';
import { build } from 'vite';
import { sendText, startFakeServer, type FakeServer } from '../testing/fakeHttpServer';

const HARNESS_ENTRY = fileURLToPath(new URL('../testing/webllmHarness.ts', import.meta.url));
const ROOT = fileURLToPath(new URL('..', import.meta.url));
const MODEL_ID = 'Llama-3.2-1B-Instruct-q4f16_1-MLC';

let outDir = '';
let server: FakeServer;
let kitChunk = '';

test.beforeAll(async () => {
  outDir = await mkdtemp(join(tmpdir(), 'corvanta-webllm-'));
  await build({
    root: ROOT,
    configFile: false,
    publicDir: false,
    logLevel: 'silent',
    build: { outDir, emptyOutDir: true, minify: false, lib: { entry: HARNESS_ENTRY, formats: ['es'], fileName: 'harness' } },
  });
  const files = await readdir(outDir);
  const chunks = files.filter((name) => name !== 'harness.js');
  expect(chunks).toHaveLength(1);
  kitChunk = chunks[0]!;
  server = await startFakeServer(async (request, response) => {
    const name = basename(new URL(request.path, 'http://page').pathname);
    if (name === '' || name === 'index.html') {
      return sendText(response, 200, '<!doctype html><script type="module" src="/harness.js"></script>', 'text/html');
    }
    if (!files.includes(name)) return sendText(response, 404, 'not found');
    sendText(response, 200, await readFile(join(outDir, name)), 'text/javascript');
  });
});

test.afterAll(async () => {
  await server?.close();
  if (outDir) await rm(outDir, { recursive: true, force: true });
});

interface PageLoad {
  /** Every address the page asked for. */
  requested: string[];
  /** Addresses outside the test server, which were refused. */
  refused: string[];
}

/** Opens the harness page with every request beyond the test server refused. */
async function openHarness(page: Page): Promise<PageLoad> {
  const load: PageLoad = { requested: [], refused: [] };
  await page.route('**/*', async (route) => {
    const url = route.request().url();
    load.requested.push(url);
    if (url.startsWith(`${server.url}/`)) return route.continue();
    load.refused.push(url);
    return route.abort('internetdisconnected');
  });
  await page.goto(`${server.url}/index.html`);
  await page.waitForFunction(() => globalThis.corvantaWebLLM !== undefined);
  return load;
}

function loadLlama(page: Page): Promise<{ ok: boolean; error: string; ready: boolean; model: string | null; progress: number[] }> {
  return page.evaluate(async () => {
    const runtime = globalThis.corvantaWebLLM!;
    const progress: number[] = [];
    try {
      await runtime.loadModel('llama-3.2-1b', (report) => progress.push(report.progress));
      return { ok: true, error: '', ready: runtime.isReady(), model: runtime.getCurrentModel(), progress };
    } catch (error) {
      return { ok: false, error: String(error), ready: runtime.isReady(), model: runtime.getCurrentModel(), progress };
    }
  });
}

test.describe('without a WebGPU adapter', () => {
  test('checkWebGPU says no, and the kit chunk is fetched only when a model loads', async ({ page }) => {
    const load = await openHarness(page);
    expect(await page.evaluate(() => globalThis.corvantaWebLLM!.checkWebGPU())).toBe(false);
    expect(load.requested.some((url) => url.endsWith(kitChunk))).toBe(false);

    const result = await loadLlama(page);
    expect(load.requested.some((url) => url.endsWith(kitChunk))).toBe(true);
    expect(result).toMatchObject({ ok: false, ready: false, model: null });
    expect(result.error).not.toBe('');
  });

  test('checkWebGPU says no when the page has no WebGPU entry point at all', async ({ page }) => {
    await page.addInitScript(() => {
      Object.defineProperty(Navigator.prototype, 'gpu', { get: () => undefined });
    });
    await openHarness(page);
    expect(await page.evaluate(() => globalThis.corvantaWebLLM!.checkWebGPU())).toBe(false);
  });
});

test.describe('with a software WebGPU adapter', () => {
  test('checkWebGPU says yes, and a load runs the real kit up to the model download', async ({ launchOptions }) => {
    // Chromium offers a software adapter only with these switches, so this
    // browser is launched here: the configured one, with the switches added.
    const browser = await chromium.launch({
      ...launchOptions,
      args: [...(launchOptions.args ?? []), '--enable-unsafe-webgpu', '--enable-unsafe-swiftshader'],
    });
    try {
      const page = await browser.newPage();
      const load = await openHarness(page);
      expect(await page.evaluate(() => globalThis.corvantaWebLLM!.checkWebGPU())).toBe(true);

      const result = await loadLlama(page);
      // The kit asked for the model's files; with no network the load fails and leaves nothing loaded.
      expect(load.refused.some((url) => url.includes(MODEL_ID))).toBe(true);
      expect(result).toMatchObject({ ok: false, ready: false, model: null });
      expect(result.error).not.toBe('');
      const chat = await page.evaluate(() =>
        globalThis.corvantaWebLLM!.chat([{ role: 'user', content: 'hi' }]).then(
          () => 'answered',
          (error: unknown) => String(error),
        ),
      );
      expect(chat).toBe('Error: No model loaded');
    } finally {
      await browser.close();
    }
  });
});
