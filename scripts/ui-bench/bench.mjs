// Interface figures, printed and never asserted:
//   - the size of what the entry page loads at start (raw, gzip, Brotli q11,
//     the form the shell embeds), and of the whole build output;
//   - how long Debian's Chromium takes from navigation to the app's first
//     element, over a fresh browser context per run.
// Usage: node scripts/ui-bench/bench.mjs [runs]   (after `npm run build`)
/* global document, MutationObserver, window */
import { readFileSync, readdirSync, statSync, existsSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, relative, resolve } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { chromium } from '@playwright/test';

const dist = resolve(import.meta.dirname, '../../dist');
const runs = Number(process.argv[2] ?? 15);
if (!existsSync(join(dist, 'index.html'))) {
  console.error('dist/index.html is missing: run `npm run build` first.');
  process.exit(1);
}

function sizes(bytes) {
  return {
    raw: bytes.length,
    gzip: gzipSync(bytes, { level: 9 }).length,
    brotli: brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length,
  };
}

function filesUnder(dir) {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? filesUnder(path) : [path];
  });
}

const kb = (n) => `${(n / 1024).toFixed(1)} KiB`;
const row = (label, s) => console.log(`  ${label.padEnd(40)} ${kb(s.raw).padStart(10)} ${kb(s.gzip).padStart(10)} ${kb(s.brotli).padStart(10)}`);

console.log('== bundle (raw, gzip -9, Brotli q11)');
const html = readFileSync(join(dist, 'index.html'), 'utf8');
const startFiles = ['index.html', ...[...html.matchAll(/(?:src|href)="\/([^"]+\.(?:js|css))"/g)].map((m) => m[1])];
const total = { raw: 0, gzip: 0, brotli: 0 };
for (const file of startFiles) {
  const s = sizes(readFileSync(join(dist, file)));
  row(file, s);
  for (const key of Object.keys(total)) total[key] += s[key];
}
row('loaded at start', total);
const all = { raw: 0, gzip: 0, brotli: 0 };
for (const path of filesUnder(dist)) {
  const s = sizes(readFileSync(path));
  for (const key of Object.keys(all)) all[key] += s[key];
}
row(`whole dist/ (${filesUnder(dist).length} files)`, all);

const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.ico': 'image/x-icon', '.json': 'application/json' };
const server = createServer((request, response) => {
  const path = new URL(request.url ?? '/', 'http://x').pathname;
  const file = join(dist, path === '/' ? 'index.html' : path);
  if (relative(dist, file).startsWith('..') || !existsSync(file) || statSync(file).isDirectory()) {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(200, { 'Content-Type': types[extname(file)] ?? 'application/octet-stream' });
  response.end(readFileSync(file));
});
await new Promise((done) => server.listen(0, '127.0.0.1', done));
const url = `http://127.0.0.1:${server.address().port}/`;

const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
});
const samples = { domContentLoaded: [], appMounted: [], firstPaint: [] };
try {
  for (let i = 0; i < runs; i++) {
    const context = await browser.newContext({ viewport: { width: 420, height: 780 } });
    const page = await context.newPage();
    await page.addInitScript(() => {
      // Runs before the page's scripts: note when the app puts its first element into #root.
      new MutationObserver((_records, observer) => {
        if (document.getElementById('root')?.firstChild) {
          window.__appMounted = performance.now();
          observer.disconnect();
        }
      }).observe(document, { childList: true, subtree: true });
    });
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => window.__appMounted !== undefined);
    await page.waitForFunction(() => performance.getEntriesByName('first-paint').length > 0, null, { timeout: 5000 }).catch(() => undefined);
    const t = await page.evaluate(() => ({
      domContentLoaded: performance.getEntriesByType('navigation')[0]?.domContentLoadedEventEnd ?? NaN,
      appMounted: window.__appMounted,
      firstPaint: performance.getEntriesByName('first-paint')[0]?.startTime ?? NaN,
    }));
    for (const key of Object.keys(samples)) samples[key].push(t[key]);
    await context.close();
  }
} finally {
  await browser.close();
  server.close();
}

const stat = (values) => {
  const v = values.filter(Number.isFinite).sort((a, b) => a - b);
  if (v.length === 0) return 'n/a';
  const at = (q) => v[Math.min(v.length - 1, Math.floor(q * v.length))].toFixed(1);
  return `median ${at(0.5)} ms, min ${v[0].toFixed(1)} ms, p90 ${at(0.9)} ms`;
};
console.log(`== Chromium page start, ${runs} runs, fresh context each (ms from navigation start)`);
for (const [key, values] of Object.entries(samples)) console.log(`  ${key.padEnd(22)} ${stat(values)}`);
