// The in-app model in Chromium, inside the real frame: the Offline tab's cards
// (a catalogue model's download with its progress and Cancel; a ready model
// file), the real WebAssembly runtime loading a tiny GGUF model served by a
// loopback fake host, a streamed answer in Chat stopped part way, and Unload.
import { readFileSync } from 'node:fs';
import { expect, test, type Page } from '@playwright/test';
import { startAppHarness, type AppHarness } from '../testing/appHarness';
import { startFakeServer, sendText, type FakeServer } from '../testing/fakeHttpServer';
import { writeTinyGguf } from '../testing/ggufWriter';
import { collectPageErrors } from '../testing/pageErrors';
import { saveScreenshot } from '../testing/screenshots';

let harness: AppHarness;
let host: FakeServer;
// The words of the system prompt and the memory files' first contents are whole
// tokens of the tiny model, so the prompt Chat sends is a few thousand tokens, not
// one per byte, and a single WebAssembly thread reads it in seconds.
const promptWords = ['services/conversation/systemPromptText.ts', 'services/memory/memoryDefaults.ts', 'services/conversation/prompt.ts'].flatMap(
  (file) => readFileSync(file, 'utf8').match(/[\p{L}\p{N}']+/gu) ?? [],
);
// Quantized, as the catalogue's models are: the runtime's Q8_0 kernels answer, not only its F32 ones. Its
// answers are all "Z" when the runtime computes from the file's own weights.
const model = writeTinyGguf({ seed: 3, embedding: 32, heads: 2, feedForward: 64, words: [...new Set(promptWords)], weights: 'q8_0', favourite: 'Z' });

// The whole flow builds the app and runs a model on a shared two-core machine.
test.describe.configure({ timeout: 180_000 });

test.beforeAll(async () => {
  harness = await startAppHarness();
  host = await startFakeServer((request, response) => (request.path === '/models/tiny.gguf' ? sendText(response, 200, model, 'application/octet-stream') : sendText(response, 404, 'not found')), '127.0.0.1', { cors: true });
});
test.afterAll(async () => {
  await host?.close();
  await harness?.close();
});

const card = (page: Page, name: string) => page.getByRole('listitem', { name: new RegExp(`^${name}, `) });
const field = (page: Page) => page.getByRole('textbox', { name: 'Message' });

test('a model file loads, answers in Chat as it streams, stops on Stop, and unloads', async ({ page }) => {
  const errors = collectPageErrors(page);
  await page.goto(`${harness.pageUrl}?ggufModel=${encodeURIComponent(`${host.url}/models/tiny.gguf`)}&ggufBytes=${model.length}`);
  await page.getByRole('tab', { name: 'Offline' }).click();
  await expect(page.getByRole('heading', { name: 'Private models on this computer' })).toBeVisible();
  await expect(page.getByText('Runs on one thread (this window cannot share memory between threads).')).toBeVisible();

  // A catalogue model: its facts, a download's progress, and Cancel.
  const qwen = card(page, 'Qwen2.5 0.5B Instruct');
  await expect(qwen).toContainText('491 MB · needs 900 MB of memory · Apache-2.0');
  await expect(qwen).toHaveAccessibleName('Qwen2.5 0.5B Instruct, Not downloaded');
  await qwen.getByRole('button', { name: 'Download Qwen2.5 0.5B Instruct' }).click();
  await expect(qwen.getByRole('progressbar')).toHaveAttribute('aria-valuenow', '25');
  await expect(qwen).toContainText('25% · 123 MB of 491 MB · 3 MB/s · 2 min left');

  // The ready file loads into the real runtime.
  const tiny = card(page, 'Tiny Test Llama');
  await expect(tiny).toHaveAccessibleName('Tiny Test Llama, Downloaded');
  await tiny.getByRole('button', { name: 'Load Tiny Test Llama' }).click();
  await expect(tiny).toHaveAccessibleName('Tiny Test Llama, Loaded ✅', { timeout: 120_000 });
  expect(host.requests.filter((request) => request.path === '/models/tiny.gguf')).toHaveLength(1);
  await expect(tiny.getByRole('button', { name: 'Unload Tiny Test Llama' })).toBeVisible();
  await expect(page.getByText('The loaded model runs on one thread.')).toBeVisible();
  await saveScreenshot(page, 'offline-in-app-models');

  await qwen.getByRole('button', { name: 'Cancel Qwen2.5 0.5B Instruct' }).click();
  await expect(qwen).toHaveAccessibleName('Qwen2.5 0.5B Instruct, Not downloaded');
  await expect(qwen.getByRole('progressbar')).toHaveCount(0);

  // A simple question goes to the loaded model; its answer streams in and stops on Stop.
  await page.getByRole('tab', { name: 'Chat' }).click();
  await expect(field(page)).toBeVisible();
  const before = await page.locator('.cv-bubble-assistant').count();
  await field(page).fill('hello there');
  await field(page).press('Control+Enter');
  // The whole prompt (a byte per token with this vocabulary) is read before the first piece.
  const live = page.locator('.cv-bubble-assistant').nth(before);
  await expect(live).not.toHaveText('', { timeout: 60_000 });
  await page.getByRole('button', { name: 'Stop answer' }).click();
  await expect(page.getByRole('button', { name: 'Stop answer' })).toHaveCount(0, { timeout: 30_000 });
  const stopped = page.locator('.cv-row-assistant').last();
  await expect(stopped.locator('.cv-meta')).toContainText('· stopped');
  expect((await stopped.locator('.cv-bubble-assistant').innerText()).trim()).toMatch(/^Z+$/);
  await expect(page.getByRole('status').filter({ hasText: '⚡ Tiny Test Llama' })).toBeVisible();
  await expect(page.locator('.cv-local-pill')).toHaveText('⚡ Local');
  await saveScreenshot(page, 'chat-in-app-model-stopped');

  // Unload frees it: the card goes back to a downloaded file.
  await page.getByRole('tab', { name: 'Offline' }).click();
  await tiny.getByRole('button', { name: 'Unload Tiny Test Llama' }).click();
  await expect(tiny).toHaveAccessibleName('Tiny Test Llama, Downloaded');
  expect(errors).toEqual([]);
});

test('a runtime that cannot start says why the load failed, and the model stays a downloaded file', async ({ page }) => {
  // The runtime's WebAssembly build is refused, as a damaged installation would serve it.
  await page.route(/\/wllama[^/]*\.wasm$/, (route) => route.fulfill({ status: 404, contentType: 'text/plain', body: 'not found' }));
  await page.goto(`${harness.pageUrl}?ggufModel=${encodeURIComponent(`${host.url}/models/tiny.gguf`)}&ggufBytes=${model.length}`);
  await page.getByRole('tab', { name: 'Offline' }).click();
  const tiny = card(page, 'Tiny Test Llama');
  await tiny.getByRole('button', { name: 'Load Tiny Test Llama' }).click();
  // The reason is the runtime's own, not the failure of ending a runtime that never started.
  await expect(tiny).toContainText('The model could not be loaded: ', { timeout: 60_000 });
  await expect(tiny).not.toContainText('is not a function');
  await expect(tiny).toHaveAccessibleName('Tiny Test Llama, Downloaded');
  await expect(tiny.getByRole('button', { name: 'Load Tiny Test Llama' })).toBeEnabled();
});
