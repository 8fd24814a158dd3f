// The in-app model in the real app (the benchmark build, which takes a test
// catalogue), driven by WebKitWebDriver inside a virtual display, against
// native llama.cpp (node-llama-cpp) on the same GGUF files and thread count.
// Printed, never asserted, as "figure (goal)":
//   - start-up to the first painted frame and idle memory (PSS of the whole
//     process tree) with no model loaded, and whether the page fetched any of
//     the runtime meanwhile; idle memory again after the model is unloaded;
//   - prompt and generation tokens per second of a tiny model and of a
//     generated ~100M-parameter llama model, with F32 weights (~400 MB) and
//     again as quantized files ship (Q8_0, ~100 MB), in the
//     window through the in-app model's own module, and natively;
//   - Load → loaded for the ~400 MB file (the download from the loopback host
//     comes before and is not counted), and the peak memory of the process
//     tree from Load to the end of its answer, against the file's size.
// The models are written once into build/bench-cache/ (never committed);
// node-llama-cpp 3.21.1 is installed there by this benchmark alone, from npm,
// with its prebuilt binaries and nothing built or fetched elsewhere. When it
// cannot be installed, the native half is skipped with a line that says why.
// Usage: npx vite-node scripts/ui-bench/inAppModelBench.ts <app binary> <page build folder>
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { createReadStream, existsSync, mkdirSync, readdirSync, readFileSync, renameSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import type { Plugin } from 'vite';
import { bundleForPage } from '../../testing/bundleForPage.mjs';
import { pollUntil, privateHome } from '../../testing/appHome';
import { sendJson, startFakeServer } from '../../testing/fakeHttpServer';
import { byteVocabulary, writeTinyGguf, type TinyModelOptions } from '../../testing/ggufWriter';
import { Session, startDriver } from '../../testing/webdriver';
import { chooseTemplate, formatPrompt } from '../../services/conversation/chatTemplate';
import { describeParts, pidOfBinary, treePss, type TreeMemory } from './processTree';
import { ggufRuntime } from '../gguf-runtime/vitePlugin';
import type { AnswerFigures, LoadFigures } from './inAppModelPage';

const [app, pageBuild] = process.argv.slice(2);
if (!app || !pageBuild) throw new Error('usage: inAppModelBench.ts <app binary> <page build folder>');

const NATIVE_VERSION = '3.21.1';
const CACHE = resolve('build/bench-cache/in-app-model');
/** The runtime's context, as the app gives a model whose file asks for 8192 tokens or more. */
const CONTEXT = 8192;
const PROMPT_WORDS = 160;
const MIB = 1024 * 1024;

// The vocabulary holds the words of the app's own prompt texts whole, so a prompt of them is a known, modest number of tokens.
const words = [
  ...new Set(
    ['services/conversation/systemPromptText.ts', 'services/memory/memoryDefaults.ts'].flatMap((file) => readFileSync(file, 'utf8').match(/[\p{L}\p{N}']+/gu) ?? []),
  ),
];
const question = Array.from({ length: PROMPT_WORDS }, (_, i) => words[(i * 7) % words.length]).join(' ');
const warmUp = 'a short warm up';

interface BenchModel {
  id: string;
  name: string;
  file: string;
  parameters: number;
  /** Tokens generated for the speed figures: an answer's length, not its first words. */
  generated: number;
  /** The writer's shape, for a variant of the same model. */
  shape: Required<Pick<TinyModelOptions, 'embedding' | 'blocks' | 'feedForward' | 'heads'>> & Pick<TinyModelOptions, 'weightScale'>;
  /** How its matrices are stored. */
  weights: 'F32' | 'Q8_0';
}

/** Parameters of the writer's llama model: embeddings and output, and per block four attention and three feed-forward matrices plus two norms. */
function parameterCount(options: Required<Pick<TinyModelOptions, 'embedding' | 'blocks' | 'feedForward'>>): number {
  const vocabulary = byteVocabulary(words).tokens.length;
  const { embedding: e, blocks, feedForward: f } = options;
  return 2 * e * vocabulary + e + blocks * (4 * e * e + 3 * e * f + 2 * e);
}

/** Writes the model once; later runs take the cached file. */
function model(
  id: string,
  name: string,
  generated: number,
  options: Required<Pick<TinyModelOptions, 'embedding' | 'blocks' | 'feedForward' | 'heads'>> & Pick<TinyModelOptions, 'weightScale' | 'weights'>,
): BenchModel {
  const key = `${options.embedding}x${options.blocks}-ff${options.feedForward}-h${options.heads}-s${options.weightScale ?? 0.1}-w${words.length}${options.weights === 'q8_0' ? '-q8_0' : ''}`;
  const file = join(CACHE, 'models', `${id}-${key}.gguf`);
  if (!existsSync(file)) {
    mkdirSync(join(CACHE, 'models'), { recursive: true });
    writeFileSync(`${file}.part`, writeTinyGguf({ seed: 11, name, words, ...options }));
    renameSync(`${file}.part`, file);
  }
  return { id, name, file, parameters: parameterCount(options), generated, shape: options, weights: options.weights === 'q8_0' ? 'Q8_0' : 'F32' };
}

async function sha256(file: string): Promise<string> {
  const hash = createHash('sha256');
  for await (const chunk of createReadStream(file)) hash.update(chunk as Buffer);
  return hash.digest('hex');
}

// ---- native llama.cpp -------------------------------------------------------

interface NativeToken {
  readonly brand?: unknown;
}
interface NativeSequence {
  evaluate(tokens: NativeToken[], options: { temperature: number; yieldEogToken: boolean }): AsyncGenerator<NativeToken>;
  clearHistory(): Promise<void>;
}
interface NativeModel {
  tokenize(text: string, specialTokens: boolean): NativeToken[];
  tokens: { bos: NativeToken | null };
  createContext(options: { contextSize: number; batchSize: number; threads: { ideal: number; min: number } }): Promise<{ getSequence(): NativeSequence; dispose(): Promise<void> }>;
  dispose(): Promise<void>;
}
interface NativeLlama {
  loadModel(options: { modelPath: string; gpuLayers: number }): Promise<NativeModel>;
  dispose(): Promise<void>;
}
interface NativeModule {
  getLlama(options: { gpu: false; build: 'never'; skipDownload: true; maxThreads: number; logLevel: 'error' }): Promise<NativeLlama>;
}

/** node-llama-cpp from the cache folder, installed there from npm when missing; else why it cannot be had. */
async function nativeRuntime(): Promise<NativeModule | string> {
  const folder = join(CACHE, `node-llama-cpp-${NATIVE_VERSION}`);
  const manifest = join(folder, 'node_modules', 'node-llama-cpp', 'package.json');
  // Its install step would fetch and build llama.cpp where no prebuilt binary fits; only npm's prebuilt packages are taken.
  process.env.NODE_LLAMA_CPP_SKIP_DOWNLOAD = 'true';
  const installed = () => existsSync(manifest) && (JSON.parse(readFileSync(manifest, 'utf8')) as { version: string }).version === NATIVE_VERSION;
  if (!installed()) {
    mkdirSync(folder, { recursive: true });
    try {
      execFileSync('npm', ['install', '-E', '--no-save', '--no-audit', '--no-fund', '--ignore-scripts', '--prefix', folder, `node-llama-cpp@${NATIVE_VERSION}`], {
        stdio: ['ignore', 'ignore', 'pipe'],
        env: process.env,
      });
    } catch (error) {
      const stderr = (error as { stderr?: Buffer }).stderr?.toString().trim().split('\n').slice(-3).join(' ') ?? String(error);
      return `node-llama-cpp ${NATIVE_VERSION} could not be installed from npm: ${stderr}`;
    }
    if (!installed()) return `node-llama-cpp ${NATIVE_VERSION} is not in ${folder} after installing it`;
  }
  const { exports } = JSON.parse(readFileSync(manifest, 'utf8')) as { exports: Record<string, { import?: string } | string> };
  const main = exports['.'];
  const entry = typeof main === 'string' ? main : (main?.import ?? './dist/index.js');
  return (await import(pathToFileURL(join(folder, 'node_modules', 'node-llama-cpp', entry)).href)) as NativeModule;
}

interface Speed {
  promptTokens: number | null;
  prompt: number | null;
  generation: number;
  tokens: number;
  threads: number;
}

/**
 * Prompt and generation rates from one answer. The prompt's rate counts the whole wait for the first token (its
 * evaluation and one generation step): subtracting a step measured later goes wrong when a busy machine slows steps unevenly.
 */
function speed(figures: AnswerFigures, promptTokens: number | null, threads: number): Speed {
  // An answer that ended before its second token has no generation rate.
  const step = figures.tokens >= 2 ? (figures.lastMs - figures.firstMs) / (figures.tokens - 1) : NaN;
  const promptMs = figures.tokens >= 1 ? Math.max(1e-3, figures.firstMs) : NaN;
  return { promptTokens, prompt: promptTokens === null ? null : (promptTokens * 1000) / promptMs, generation: 1000 / step, tokens: figures.tokens, threads };
}

/** The prompt the app would hand the runtime for `content`, as the in-app model formats it. */
const formatted = (benchModel: BenchModel, content: string) => formatPrompt(chooseTemplate('llama', benchModel.name), [{ role: 'user', content }]);

async function nativeSpeed(native: NativeModule, benchModel: BenchModel, threads: number): Promise<Speed & { promptTokens: number }> {
  // Exactly the page's thread count: no limit of its own above or below it, no build, no download.
  const llama = await native.getLlama({ gpu: false, build: 'never', skipDownload: true, maxThreads: threads, logLevel: 'error' });
  const loaded = await llama.loadModel({ modelPath: benchModel.file, gpuLayers: 0 });
  const context = await loaded.createContext({ contextSize: CONTEXT, batchSize: 512, threads: { ideal: threads, min: threads } });
  const sequence = context.getSequence();
  const answer = async (content: string, wanted: number): Promise<AnswerFigures & { promptTokens: number }> => {
    await sequence.clearHistory();
    const started = performance.now();
    const tokens = loaded.tokenize(formatted(benchModel, content), true);
    if (loaded.tokens.bos !== null) tokens.unshift(loaded.tokens.bos);
    let first = 0;
    let last = 0;
    let count = 0;
    const generated = sequence.evaluate(tokens, { temperature: 0.7, yieldEogToken: true });
    while (count < wanted && !(await generated.next()).done) {
      last = performance.now();
      count += 1;
      if (count === 1) first = last;
    }
    await generated.return(undefined);
    return { firstMs: first - started, lastMs: last - started, tokens: count, promptTokens: tokens.length };
  };
  try {
    await answer(warmUp, 4);
    const figures = await answer(question, benchModel.generated);
    return { ...speed(figures, figures.promptTokens, threads), promptTokens: figures.promptTokens };
  } finally {
    await context.dispose();
    await loaded.dispose();
    await llama.dispose();
  }
}

// ---- the app ----------------------------------------------------------------

/** The runtime the app's build puts in place of wllama's prebuilt one (scripts/gguf-runtime/build). */
const RUNTIME = resolve('build/gguf-runtime');

/** The runtime's two builds as the page build serves them, found by their bytes. */
function appWasm(): Plugin {
  const assets = join(pageBuild!, 'assets');
  const served: Record<string, string> = {};
  for (const build of ['single-thread', 'multi-thread']) {
    const own = readFileSync(join(RUNTIME, build, 'wllama.wasm'));
    const match = readdirSync(assets).find((name) => name.endsWith('.wasm') && statSync(join(assets, name)).size === own.length && readFileSync(join(assets, name)).equals(own));
    if (!match) throw new Error(`the page build in ${pageBuild} holds no copy of the ${build} runtime`);
    served[build] = `/assets/${match}`;
  }
  return {
    name: 'app-served-wasm',
    enforce: 'pre',
    resolveId: (source) => {
      const build = /(single-thread|multi-thread)\/wllama\.wasm\?url$/.exec(source)?.[1];
      return build ? `\0app-wasm:${build}` : null;
    },
    load: (id) => (id.startsWith('\0app-wasm:') ? `export default new URL(${JSON.stringify(served[id.slice('\0app-wasm:'.length)])}, location.href).href;` : null),
  };
}

const mib = (memory: TreeMemory) =>
  `${(memory.pssKiB / 1024).toFixed(1)} MiB in ${memory.processes} processes (${describeParts(memory)})${memory.unreadable ? ` (${memory.unreadable} unreadable)` : ''}`;
const rate = (value: number | null) => (value === null || !Number.isFinite(value) ? 'n/a' : `${value.toFixed(1)} tok/s`);
const pause = (ms: number) => new Promise((done) => setTimeout(done, ms));

// An answer of ordinary length: its first tokens run while the engine still compiles the runtime's
// hot loops into faster code (measured on the 100M model: ~23 tok/s over the first 32 tokens,
// ~38 over the next 224), so a short run would measure that warm-up rather than the answer.
const ANSWER_TOKENS = 256;
const tiny = model('tiny', 'Tiny Bench Llama', ANSWER_TOKENS, { embedding: 64, blocks: 2, feedForward: 128, heads: 4 });
// ~100M parameters: 768-wide, 12 heads; blocks chosen to land near 100M with this vocabulary.
const bigShape = { embedding: 768, feedForward: 2560, heads: 12, weightScale: 0.01 };
const perBlock = parameterCount({ ...bigShape, blocks: 1 }) - parameterCount({ ...bigShape, blocks: 0 });
const big = model('big', 'Bench Llama 100M', ANSWER_TOKENS, { ...bigShape, blocks: Math.max(1, Math.round((100e6 - parameterCount({ ...bigShape, blocks: 0 })) / perBlock)) });
// The same model as quantized files ship (Q8_0): what users run, where the runtime's integer kernels do the work.
const bigQ8 = model('big-q8', 'Bench Llama 100M Q8_0', ANSWER_TOKENS, { ...big.shape, weights: 'q8_0' });
const models = [tiny, big, bigQ8];
for (const m of models) console.log(`model ${m.name}: ${(m.parameters / 1e6).toFixed(1)}M parameters (${m.weights}), ${(statSync(m.file).size / MIB).toFixed(1)} MiB`);

const native = await nativeRuntime();
if (typeof native === 'string') console.log(`native llama.cpp: skipped (${native})`);

const { home, env } = privateHome('corvanta-in-app-model-bench-');
const catalogue = join(home, 'models.json');
const host = await startFakeServer((request, response) => {
  const served = models.find((m) => request.path === `/${m.id}.gguf`);
  if (!served) return sendJson(response, 404, { error: 'no such file' });
  response.writeHead(200, { 'Content-Type': 'application/octet-stream', 'Content-Length': String(statSync(served.file).size) });
  createReadStream(served.file).pipe(response);
});
writeFileSync(
  catalogue,
  JSON.stringify({
    downloadHosts: ['huggingface.co'],
    models: await Promise.all(
      models.map(async (m) => ({
        id: m.id,
        name: m.name,
        url: `${host.url}/${m.id}.gguf`,
        bytes: statSync(m.file).size,
        sha256: await sha256(m.file),
        licence: 'Apache-2.0',
        memoryBytes: Math.ceil(statSync(m.file).size * 1.5),
      })),
    ),
  }),
);

const driver = await startDriver({ ...env, CORVANTA_TEST_MODELS: catalogue }, [], false);
const session = await Session.create(driver, app).catch(async (error: unknown) => {
  await driver.stop();
  await host.close();
  rmSync(home, { recursive: true, force: true });
  throw error;
});
await session.setScriptTimeout(600_000);
const until = <T>(what: string, probe: () => Promise<T | null | undefined | false>, attempts = 1200) => pollUntil(what, probe, { attempts, intervalMs: 100 });
const cardLabel = (name: string) =>
  session.execute<string>(`return [...document.querySelectorAll('li.cv-offline-card')].map((c) => c.getAttribute('aria-label')).find((l) => l.startsWith(arguments[0] + ', ')) ?? '';`, [name]);

const inApp = new Map<string, AnswerFigures>();
let threads = 1;
try {
  await session.navigate('corvanta://localhost/index.html');
  await session.execute(`localStorage.setItem('cv_settings_onboarding_done', 'true');`);
  await session.navigate('corvanta://localhost/index.html');
  await until('the first frame', () => session.execute<boolean>(`return performance.getEntriesByName('first-frame').length > 0 && !!document.getElementById('cv-tab-offline');`));
  const firstFrame = await session.execute<number>(`return performance.getEntriesByName('first-frame')[0].startTime;`);
  await pause(3000);
  const appPid = pidOfBinary(app);
  if (appPid === null) throw new Error('the app process was not found');
  const idle = treePss(appPid);
  const runtimeFetched = await session.execute<string[]>(`return performance.getEntriesByType('resource').map((e) => e.name).filter((n) => /wllama|ggufKit|\\.wasm/.test(n));`);
  console.log(
    `no model loaded: start-up to the first painted frame ${firstFrame.toFixed(0)} ms; idle memory (PSS, whole process tree) ${mib(idle)}; ` +
      `runtime fetched at start: ${runtimeFetched.length ? runtimeFetched.join(', ') : 'none'} (goal: none, memory unchanged)`,
  );

  // The shell downloads and verifies both files from the loopback host first.
  await session.click('#cv-tab-offline');
  for (const m of models) {
    await until(`the card of ${m.name}`, async () => (await cardLabel(m.name)) === `${m.name}, Not downloaded`);
    await session.execute(`document.querySelector('button[aria-label="Download ' + arguments[0] + '"]').click();`, [m.name]);
    await until(`${m.name} downloaded`, async () => (await cardLabel(m.name)) === `${m.name}, Downloaded`, 6000);
  }

  await session.execute(await bundleForPage(resolve('scripts/ui-bench/inAppModelPage.ts'), [appWasm(), ggufRuntime(RUNTIME)]));
  // The Offline screen, the downloads and the bench's own page script cost something before any model is
  // loaded; this is what Unload should return to.
  await pause(3000);
  const beforeLoad = treePss(appPid);
  console.log(`Offline tab open, models downloaded, none loaded yet: idle memory ${mib(beforeLoad)}`);
  for (const m of models) {
    let peak = treePss(appPid);
    const sampler = setInterval(() => {
      const now = treePss(appPid);
      if (now.pssKiB > peak.pssKiB) peak = now;
    }, 100);
    let load: LoadFigures;
    let answer: AnswerFigures;
    try {
      load = await session.executeAsync<LoadFigures>(`window.__modelBench.load(arguments[0], arguments[1]).then(arguments[2], (e) => arguments[2]({ error: String(e) }));`, [m.id, m.name]);
      if ('error' in load) throw new Error(`loading ${m.name} failed in the page: ${String((load as { error: unknown }).error)}`);
      const run = (content: string, tokens: number) =>
        session.executeAsync<AnswerFigures>(`window.__modelBench.answer(arguments[0], arguments[1]).then(arguments[2], (e) => arguments[2]({ error: String(e) }));`, [content, tokens]);
      await run(warmUp, 4);
      answer = await run(question, m.generated);
      if ('error' in answer) throw new Error(`the answer of ${m.name} failed in the page: ${String((answer as { error: unknown }).error)}`);
    } finally {
      clearInterval(sampler);
    }
    const loadedTree = treePss(appPid);
    threads = load.threads;
    inApp.set(m.id, answer);
    const size = statSync(m.file).size;
    console.log(
      `${m.name} in the app: Load → loaded ${load.ms.toFixed(0)} ms for ${(size / MIB).toFixed(0)} MiB on ${load.threads} thread(s); ` +
        `peak memory from Load to the end of its answer ${mib(peak)}, ${(peak.pssKiB * 1024 / size).toFixed(2)}× the file (${((peak.pssKiB - idle.pssKiB) / 1024).toFixed(0)} MiB above idle); loaded and idle ${mib(loadedTree)}`,
    );
    await session.executeAsync('window.__modelBench.unload().then(() => arguments[0]());');
    // Each load and unload in turn: memory that stays after every cycle is a leak, once only a warm engine.
    await pause(5000);
    console.log(`${m.name} unloaded, 5 s later: ${mib(treePss(appPid))}`);
  }
  // The runtime's memory goes back once its ended workers are collected, a few seconds after Unload: the lowest of 20 s.
  let after = treePss(appPid);
  let settledMs = 0;
  for (let waited = 1000; waited <= 20_000; waited += 1000) {
    await pause(1000);
    const now = treePss(appPid);
    if (now.pssKiB < after.pssKiB) [after, settledMs] = [now, waited];
  }
  console.log(`after unloading: idle memory ${mib(after)}, lowest within 20 s (reached after ${settledMs / 1000} s; before the first load ${(beforeLoad.pssKiB / 1024).toFixed(1)} MiB; goal: back to that)`);
} finally {
  await session.close().catch(() => undefined);
  await driver.stop();
  await host.close();
  rmSync(home, { recursive: true, force: true });
}

// The window is closed: native llama.cpp runs alone, on the thread count the page ran on.
for (const m of models) {
  const own = inApp.get(m.id)!;
  if (typeof native === 'string') {
    console.log(
      `${m.name}: in-app generation ${rate(speed(own, null, threads).generation)} (${own.tokens} tokens, ${threads} thread(s)), ` +
        `first token after ${own.firstMs.toFixed(0)} ms; native skipped, so no ratio`,
    );
    continue;
  }
  const theirs = await nativeSpeed(native, m, threads);
  // Both were handed the same formatted prompt: llama.cpp's own tokenizer counts its tokens for both.
  const mine = speed(own, theirs.promptTokens, threads);
  console.log(
    `${m.name}, ${threads} thread(s), prompt of ${theirs.promptTokens} tokens, ${own.tokens} tokens generated in-app and ${theirs.tokens} natively: ` +
      `prompt in-app ${rate(mine.prompt)}, native ${rate(theirs.prompt)}; generation in-app ${rate(mine.generation)}, native ${rate(theirs.generation)}`,
  );
  const ratio = (a: number | null, b: number | null) => (a !== null && b !== null && Number.isFinite(a / b) ? `${(a / b).toFixed(2)}×` : 'n/a');
  console.log(`${m.name}: generation in-app/native ratio ${ratio(mine.generation, theirs.generation)} (goal ≥ 0.6×); prompt ratio ${ratio(mine.prompt, theirs.prompt)}`);
}
