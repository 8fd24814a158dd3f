// The in-app model in the real app: a test catalogue names tiny GGUF models
// served by a loopback fake host. On the Offline tab the shell downloads one
// (its progress on the card), the page loads it into the WebAssembly runtime
// (its workers started from blob: addresses the app's policy lets through),
// Chat streams an answer from it that Stop ends, and Unload frees it.
// Onboarding's private model lands in Chat with the download's progress line.
// Screenshots are kept for review.
import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import type { ServerResponse } from 'node:http';
import { availableParallelism } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, expect, test } from 'vitest';
import { sendJson, startFakeServer, type FakeServer } from '../../testing/fakeHttpServer';
import { writeTinyGguf } from '../../testing/ggufWriter';
import { pollUntil, privateHome } from '../../testing/appHome';
import { Session, startDriver, type Driver } from '../../testing/webdriver';

const app = process.env.CORVANTA_APP ?? '';
const { home, env } = privateHome('corvanta-in-app-model-');
const catalogueFile = join(home, 'models.json');
const SCREENS = join(process.cwd(), '.out', 'screens');

// The words of the system prompt and the memory files are whole tokens of the
// tiny models, so Chat's prompt is a few thousand tokens rather than one per byte.
const promptWords = ['services/conversation/systemPromptText.ts', 'services/memory/memoryDefaults.ts', 'services/conversation/prompt.ts'].flatMap(
  (file) => readFileSync(file, 'utf8').match(/[\p{L}\p{N}']+/gu) ?? [],
);
const words = [...new Set(promptWords)];
// Its answers are all "Z" when the runtime computes from the file's own weights.
const chatModel = Buffer.from(writeTinyGguf({ seed: 3, embedding: 32, heads: 2, feedForward: 64, words, favourite: 'Z' }));
// Onboarding picks the smallest model of the catalogue.
const firstModel = Buffer.from(writeTinyGguf({ seed: 5, embedding: 16, heads: 2, feedForward: 32, words }));

let driver: Driver;
let session: Session;
let host: FakeServer;
// Each file's download sends half its bytes, then waits here, so its progress can be seen.
const held = new Map<string, () => void>();

const until = <T>(what: string, probe: () => Promise<T | null | undefined | false> | T | null | undefined | false, attempts = 600) =>
  pollUntil(what, probe, { attempts, intervalMs: 200 });

const cardLabel = (name: string) => session.execute<string>(`return [...document.querySelectorAll('li.cv-offline-card')].map((c) => c.getAttribute('aria-label')).find((l) => l.startsWith(arguments[0] + ', ')) ?? '';`, [name]);
const text = (selector: string) => session.execute<string>(`return document.querySelector(arguments[0])?.textContent ?? '';`, [selector]);
const lastAnswer = `const all = document.querySelectorAll('.cv-bubble-assistant'); return all.length ? all[all.length - 1].textContent : '';`;
const liveAnswer = `return document.querySelector('.cv-bubble-assistant.cv-live')?.textContent ?? '';`;
const lastMeta = `const all = document.querySelectorAll('.cv-row-assistant .cv-meta'); return all.length ? all[all.length - 1].textContent : '';`;

async function screenshot(name: string): Promise<string> {
  mkdirSync(SCREENS, { recursive: true });
  const file = join(SCREENS, `app-${name}.png`);
  writeFileSync(file, await session.screenshot());
  return file;
}

async function press(label: string): Promise<void> {
  const selector = `button[aria-label="${label}"]`;
  await until(`the button "${label}"`, () => session.execute<boolean>(`const b = document.querySelector(arguments[0]); if (b && !b.disabled) b.scrollIntoView({ block: 'center' }); return !!b && !b.disabled;`, [selector]));
  await session.click(selector);
}

function serveHeld(file: Buffer, response: ServerResponse, path: string): void {
  response.writeHead(200, { 'Content-Type': 'application/octet-stream', 'Content-Length': String(file.length) });
  const half = Math.floor(file.length / 2);
  response.write(file.subarray(0, half));
  held.set(path, () => response.end(file.subarray(half)));
}

beforeAll(async () => {
  expect(app, 'CORVANTA_APP names the app binary').not.toBe('');
  host = await startFakeServer((request, response) => {
    if (request.path === '/chat.gguf') return serveHeld(chatModel, response, request.path);
    if (request.path === '/first.gguf') return serveHeld(firstModel, response, request.path);
    return sendJson(response, 404, { error: 'no such file' });
  });
  const entry = (id: string, name: string, file: Buffer) => ({
    id,
    name,
    url: `${host.url}/${id}.gguf`,
    bytes: file.length,
    sha256: createHash('sha256').update(file).digest('hex'),
    licence: 'Apache-2.0',
    memoryBytes: 50_000_000,
  });
  writeFileSync(
    catalogueFile,
    JSON.stringify({ downloadHosts: ['huggingface.co'], models: [entry('chat', 'Tiny Chat Llama', chatModel), entry('first', 'Tiny First Llama', firstModel)] }),
  );
  driver = await startDriver({ ...env, CORVANTA_TEST_MODELS: catalogueFile });
  session = await Session.create(driver, app);
  await session.setScriptTimeout(30000);
  await session.navigate('corvanta://localhost/index.html');
  await session.execute(`localStorage.setItem('cv_settings_onboarding_done', 'true');`);
  await session.navigate('corvanta://localhost/index.html');
  await until('the tab bar', () => session.execute<boolean>(`return !!document.getElementById('cv-tab-offline');`));
}, 90000);

afterAll(async () => {
  for (const release of held.values()) release();
  await session?.close().catch(() => undefined);
  await driver?.stop();
  await host?.close();
});

test('a model downloads on the Offline tab, loads, answers in Chat as it streams, stops on Stop, and unloads', { timeout: 300_000 }, async () => {
  await session.click('#cv-tab-offline');
  await until('the model card', async () => (await cardLabel('Tiny Chat Llama')) === 'Tiny Chat Llama, Not downloaded');
  const plan = await text('.cv-gguf-threads');
  // Threads follow what the window can really do: share a WebAssembly memory and post it.
  const shares = await session.execute<boolean>(
    `try { const m = new WebAssembly.Memory({ initial: 1, maximum: 1, shared: true }); new MessageChannel().port1.postMessage(m.buffer); return m.buffer instanceof SharedArrayBuffer; } catch { return false; }`,
  );
  // The shell's count of the cores this process may use (WebKit's own says 4 below 8 cores).
  const cores = await session.execute<number>('return window.__CORVANTA__.cores;');
  expect(cores).toBe(availableParallelism());
  expect(plan).toBe(shares ? (cores > 1 ? `Runs on up to ${cores} threads.` : 'Runs on one thread (this computer reports one core).') : 'Runs on one thread (this window cannot share memory between threads).');

  await press('Download Tiny Chat Llama');
  await until('the download progress', async () => (await cardLabel('Tiny Chat Llama')) === 'Tiny Chat Llama, Downloading' && (await text('li.cv-offline-card .cv-offline-progress-text')).includes('%'));
  const progress = await session.execute<string | null>(`return document.querySelector('[role="progressbar"][aria-label="Downloading Tiny Chat Llama"]')?.getAttribute('aria-valuenow') ?? null;`);
  expect(Number(progress)).toBeGreaterThan(0);
  await until('the held download', () => held.has('/chat.gguf'));
  held.get('/chat.gguf')?.();
  await until('the verified file', async () => (await cardLabel('Tiny Chat Llama')) === 'Tiny Chat Llama, Downloaded');
  await screenshot('offline-model-downloaded');

  await press('Load Tiny Chat Llama');
  await until('the loaded model', async () => (await cardLabel('Tiny Chat Llama')) === 'Tiny Chat Llama, Loaded ✅', 900);
  const loadedLine = await text('.cv-gguf-threads');
  console.log(`[in-app model] before loading: "${plan}"; loaded: "${loadedLine}"`);
  expect(loadedLine).toMatch(/^The loaded model runs on (one thread|\d+ threads)\.$/);
  await screenshot('offline-model-loaded');

  // No key and no private server: a simple question goes to the loaded model.
  await session.click('#cv-tab-chat');
  await until('the message field', () => session.execute<boolean>(`return !!document.querySelector('textarea[aria-label="Message"]');`));
  await session.type('textarea[aria-label="Message"]', 'hello there');
  await session.click('button[aria-label="Send"]');
  // The test model never ends on its own: its answer streams until Stop.
  await until('a streamed answer', async () => (await session.execute<string>(liveAnswer)).trim().length > 8, 900);
  expect(await session.execute<boolean>(`return !!document.querySelector('button[aria-label="Stop answer"]');`)).toBe(true);
  await screenshot('chat-in-app-model-answering');
  await session.click('button[aria-label="Stop answer"]');
  await until('the stopped answer', async () => (await session.execute<string>(lastMeta)).includes('stopped'));
  // The button goes once the stopped answer's finishing steps (store, log) are done, a moment after its mark.
  await until('the send button back', async () => !(await session.execute<boolean>(`return !!document.querySelector('button[aria-label="Stop answer"]');`)));
  expect((await session.execute<string>(lastAnswer)).trim()).toMatch(/^Z+$/);
  expect(await session.execute<string>(`return document.querySelector('.cv-local-pill')?.textContent ?? '';`)).toBe('⚡ Local');
  await screenshot('chat-in-app-model-stopped');

  await session.click('#cv-tab-offline');
  await press('Unload Tiny Chat Llama');
  await until('the unloaded model', async () => (await cardLabel('Tiny Chat Llama')) === 'Tiny Chat Llama, Downloaded');
});

test('onboarding\'s private model lands in Chat with the download\'s progress, then loads it', { timeout: 300_000 }, async () => {
  await session.execute(`localStorage.removeItem('cv_settings_onboarding_done');`);
  await session.navigate('corvanta://localhost/index.html');
  await until('the first page', () => session.execute<boolean>(`return !!document.querySelector('.cv-onboarding-skip');`));
  await session.click('.cv-onboarding-skip');
  await until('the key step', () => session.execute<boolean>(`return !!document.querySelector('.cv-key-private');`));
  expect(await text('.cv-key-private')).toBe('Use a private model on this computer');
  await session.click('.cv-key-private');
  await until('Chat with the progress line', async () => (await text('.cv-model-progress')).startsWith('⬇️ Downloading Tiny First Llama: '));
  expect(await session.execute<string | null>(`return document.querySelector('[role="tab"][aria-selected="true"]')?.textContent ?? null;`)).toBe('💬Chat');
  await screenshot('chat-private-model-downloading');
  await until('the held download', () => held.has('/first.gguf'));
  held.get('/first.gguf')?.();
  await until('the model loaded', () => session.execute<boolean>(`return !document.querySelector('.cv-model-progress');`), 900);
  await session.click('#cv-tab-offline');
  await until('the loaded card', async () => (await cardLabel('Tiny First Llama')) === 'Tiny First Llama, Loaded ✅');
});
