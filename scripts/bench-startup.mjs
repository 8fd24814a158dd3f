// Start-up time: from spawning a program to its first painted frame (the
// "first frame" line, which the benchmark build prints when the page says so) and,
// for reference, to its "page loaded" line; median of several runs, for the
// app and for a minimal WebKitGTK window loading one inline page. Run inside
// a virtual display.
import { spawn } from 'node:child_process';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const [app, baseline] = process.argv.slice(2);
const runs = Number(process.env.BENCH_RUNS ?? 11);
const home = mkdtempSync(join(tmpdir(), 'corvanta-bench-'));

function timeToLoad(binary, marker) {
  return new Promise((resolve, reject) => {
    const started = process.hrtime.bigint();
    const child = spawn(binary, [], {
      env: { ...process.env, HOME: home, XDG_DATA_HOME: join(home, 'data'), XDG_CACHE_HOME: join(home, 'cache') },
      stdio: ['ignore', 'pipe', 'ignore'],
    });
    let output = '';
    const timer = setTimeout(() => {
      child.kill('SIGKILL');
      reject(new Error(`${binary}: no "${marker}" within 30 s`));
    }, 30000);
    child.stdout.on('data', (chunk) => {
      output += chunk;
      if (output.includes(marker)) {
        const ms = Number(process.hrtime.bigint() - started) / 1e6;
        clearTimeout(timer);
        child.once('exit', () => resolve(ms));
        child.kill('SIGTERM');
      }
    });
  });
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function measure(binary, marker) {
  await timeToLoad(binary, marker); // warm the page cache and the data folder
  const times = [];
  for (let i = 0; i < runs; i += 1) times.push(await timeToLoad(binary, marker));
  return median(times);
}

for (const [label, appMarker, baselineMarker] of [
  ['page loaded', 'corvanta: page loaded', 'baseline: page loaded'],
  ['first painted frame', 'corvanta: first frame', 'baseline: first frame'],
]) {
  const appMs = await measure(app, appMarker);
  const baselineMs = await measure(baseline, baselineMarker);
  console.log(`start-up to ${label}, median of ${runs}: app ${appMs.toFixed(0)} ms, baseline ${baselineMs.toFixed(0)} ms, ratio ${(appMs / baselineMs).toFixed(2)} (goal <= ${label === 'page loaded' ? '1.15' : '1.05'})`);
}
