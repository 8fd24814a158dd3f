// What WebAssembly in this WebKit reaches on the loops that dominate
// generating a token, against the same loops built natively: a matrix of
// weights (far larger than the caches) times a vector, in float32 and in
// 8-bit blocks (kernels/matvec.c), one thread. Native is built twice: for
// this CPU (what llama.cpp uses here) and with 128-bit vectors only (what
// WebAssembly SIMD offers). Set beside the in-app model's figures, it tells
// how much of the gap to native llama.cpp is the engine's and how much the
// runtime build's.
// Printed, never asserted. Needs clang with the wasm32 target and wasm-ld.
// Usage: npx vite-node scripts/ui-bench/wasmCeilingBench.ts <app binary>
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { Session, startDriver } from '../../testing/webdriver';

const [app] = process.argv.slice(2);
if (!app) throw new Error('usage: wasmCeilingBench.ts <app binary>');
const kernels = fileURLToPath(new URL('kernels/', import.meta.url));
const out = join('build', 'bench-cache', 'kernels');
mkdirSync(out, { recursive: true });
/** Rows of the 768-wide matrix: 94 MB of float32, as one model's weights are far beyond the caches. */
const ROWS = 30720;
const COLS = 768;

function build(): string | null {
  try {
    execFileSync('clang', ['-O3', '-march=native', '-o', join(out, 'native'), join(kernels, 'native_main.c'), join(kernels, 'matvec.c')]);
    execFileSync('clang', ['-O3', '-msse4.2', '-mno-avx', '-o', join(out, 'native128'), join(kernels, 'native_main.c'), join(kernels, 'matvec.c')]);
    execFileSync('clang', [
      '--target=wasm32', '-O3', '-msimd128', '-nostdlib', '-Wl,--no-entry', '-Wl,--export-dynamic', '-Wl,--import-memory',
      '-Wl,--max-memory=536870912', '-o', join(out, 'matvec.wasm'), join(kernels, 'matvec.c'),
    ]);
    return null;
  } catch (error) {
    return error instanceof Error ? error.message.split('\n')[0]! : String(error);
  }
}

interface Rates {
  f32: number;
  q8: number;
}

function native(binary: string): Rates {
  const [, f32, , q8] = execFileSync(join(out, binary), [String(ROWS)]).toString().trim().split(' ');
  return { f32: Number(f32), q8: Number(q8) };
}

/** The same kernels as WebAssembly in the app's own page, best of twenty passes. */
async function inWebKit(): Promise<Rates> {
  const home = mkdtempSync(join(tmpdir(), 'corvanta-wasm-bench-'));
  const driver = await startDriver({ HOME: home, XDG_DATA_HOME: join(home, 'data'), XDG_CACHE_HOME: join(home, 'cache'), XDG_CONFIG_HOME: join(home, 'config') }, [], false);
  const session = await Session.create(driver, app!);
  try {
    await session.setScriptTimeout(120_000);
    await session.navigate('corvanta://localhost/index.html');
    const result = await session.executeAsync<Rates | { error: string }>(
      `const [module, rows, cols, done] = arguments;
      (async () => {
        const memory = new WebAssembly.Memory({ initial: 4096, maximum: 8192 });
        const { instance } = await WebAssembly.instantiate(Uint8Array.from(atob(module), (c) => c.charCodeAt(0)), { env: { memory } });
        const { matvec_f32, matvec_q8 } = instance.exports;
        const cells = rows * cols, base = 1 << 20;
        const best = (run) => { let fastest = Infinity; for (let pass = 0; pass < 20; pass += 1) { const start = performance.now(); run(); fastest = Math.min(fastest, performance.now() - start); } return fastest; };
        const floats = new Float32Array(memory.buffer);
        const x = base + cells * 4, y = x + cols * 4;
        for (let i = 0; i < cells; i += 1) floats[base / 4 + i] = (i % 17) * 0.01;
        for (let i = 0; i < cols; i += 1) floats[x / 4 + i] = 0.5;
        const f32 = best(() => matvec_f32(base, x, y, rows, cols));
        const bytes = new Int8Array(memory.buffer);
        const scales = base + cells, xq = scales + (cells / 32) * 4, xScales = xq + cols, yq = xScales + (cols / 32) * 4;
        for (let i = 0; i < cells; i += 1) bytes[base + i] = (i % 255) - 127;
        for (let i = 0; i < cells / 32; i += 1) floats[scales / 4 + i] = 0.01;
        for (let i = 0; i < cols; i += 1) bytes[xq + i] = i % 100;
        for (let i = 0; i < cols / 32; i += 1) floats[xScales / 4 + i] = 0.02;
        const q8 = best(() => matvec_q8(base, scales, xq, xScales, yq, rows, cols));
        done({ f32: (cells * 4) / f32 / 1e6, q8: (cells * 1.125) / q8 / 1e6 });
      })().catch((error) => done({ error: String(error) }));`,
      [readFileSync(join(out, 'matvec.wasm')).toString('base64'), ROWS, COLS],
    );
    if ('error' in result) throw new Error(`the kernels failed in the page: ${result.error}`);
    return result;
  } finally {
    await session.close().catch(() => undefined);
    await driver.stop();
  }
}

const problem = build();
if (problem !== null) {
  console.log(`WebAssembly ceiling: skipped (${problem}; clang with the wasm32 target and wasm-ld are needed)`);
} else {
  const cpu = native('native');
  const narrow = native('native128');
  const webkit = await inWebKit();
  for (const kind of ['f32', 'q8'] as const) {
    const name = kind === 'f32' ? 'float32' : '8-bit blocks (Q8_0)';
    console.log(
      `matrix × vector, ${name}, one thread, GB of weights/s: native for this CPU ${cpu[kind].toFixed(1)}, native with 128-bit vectors ${narrow[kind].toFixed(1)}, ` +
        `WebAssembly SIMD in the app ${webkit[kind].toFixed(1)}: ${(webkit[kind] / cpu[kind]).toFixed(2)}× native (the in-app model's generation goal: ≥ 0.6× native llama.cpp)`,
    );
  }
}
process.exit(0);
