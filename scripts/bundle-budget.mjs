// What the page loads at start, against the budget: the entry page's scripts
// and everything they import statically (lazy chunks excluded), as minified
// bytes and as Brotli at the quality the shell embeds them with.
import { readFileSync } from 'node:fs';
import { dirname, join, posix } from 'node:path';
import { brotliCompressSync, constants } from 'node:zlib';

const dist = process.argv[2] ?? 'dist';
const BUDGET_MINIFIED = 150 * 1024;
const BUDGET_BROTLI = 55 * 1024;

const page = readFileSync(join(dist, 'index.html'), 'utf8');
const entries = [...page.matchAll(/<script[^>]*\ssrc="([^"]+)"/g), ...page.matchAll(/<link[^>]*rel="modulepreload"[^>]*href="([^"]+)"/g)].map((m) => m[1]);

// Static imports of a minified chunk: import"./x.js", import{a}from"./x.js", export*from"./x.js".
const STATIC_IMPORT = /(?:^|[;}\s])(?:import|export)\s*(?:[\w*{}\s,$]*?from\s*)?["'](\.{1,2}\/[^"']+\.js)["']/g;

const seen = new Set();
const queue = entries.map((src) => posix.normalize(src.replace(/^\//, '')));
while (queue.length) {
  const file = queue.shift();
  if (seen.has(file)) continue;
  seen.add(file);
  const code = readFileSync(join(dist, file), 'utf8');
  for (const match of code.matchAll(STATIC_IMPORT)) queue.push(posix.normalize(posix.join(dirname(file), match[1])));
}

let minified = 0;
let brotli = 0;
for (const file of seen) {
  const bytes = readFileSync(join(dist, file));
  const compressed = brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  minified += bytes.length;
  brotli += compressed;
  console.log(`  ${file.padEnd(40)} ${String(bytes.length).padStart(8)} B  ${String(compressed).padStart(7)} B brotli`);
}
const kb = (n) => `${(n / 1024).toFixed(1)} KB`;
console.log(
  `start-up JavaScript: ${kb(minified)} minified (budget ${kb(BUDGET_MINIFIED)}), ${kb(brotli)} Brotli (budget ${kb(BUDGET_BROTLI)})` +
    (minified <= BUDGET_MINIFIED && brotli <= BUDGET_BROTLI ? ', within budget' : ', OVER BUDGET'),
);
