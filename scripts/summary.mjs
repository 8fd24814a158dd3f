// Adds up the reports of every test layer into one line "N passed, N failed".
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';

const dir = process.argv[2];
let passed = 0;
let failed = 0;
const lines = [];

function add(label, p, f) {
  passed += p;
  failed += f;
  lines.push(`${label}: ${p} passed, ${f} failed`);
}

const read = (name) => (existsSync(join(dir, name)) ? readFileSync(join(dir, name), 'utf8') : null);

const typecheck = read('typecheck');
if (typecheck !== null) add('type check', typecheck.trim() === 'pass' ? 1 : 0, typecheck.trim() === 'pass' ? 0 : 1);

for (const name of readdirSync(dir).filter((n) => n.endsWith('.xml')).sort()) {
  const xml = read(name);
  let p = 0;
  let f = 0;
  for (const match of xml.matchAll(/<testcase\b[^>]*?status="(\w+)"/g)) {
    if (match[1] === 'run' || match[1] === 'passed') p += 1;
    else if (match[1] !== 'notrun' && match[1] !== 'disabled') f += 1;
  }
  add(name.replace(/\.xml$/, ''), p, f);
}

for (const name of readdirSync(dir).filter((n) => n.startsWith('vitest') && n.endsWith('.json')).sort()) {
  const report = JSON.parse(read(name));
  add(name.replace(/\.json$/, ''), report.numPassedTests ?? 0, (report.numFailedTests ?? 0) + (report.numRuntimeErrorTestSuites ?? 0));
}

const playwright = read('playwright.json');
if (playwright !== null) {
  const stats = JSON.parse(playwright).stats ?? {};
  add('playwright', (stats.expected ?? 0) + (stats.flaky ?? 0), stats.unexpected ?? 0);
}

const steps = read('failed-steps');
if (steps !== null) {
  const count = steps.trim().split('\n').length;
  add('build steps', 0, count);
}

for (const line of lines) console.log(`  ${line}`);
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 && passed > 0 ? 0 : 1);
