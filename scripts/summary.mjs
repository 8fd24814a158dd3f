// Adds up the reports of every test layer into one line "N passed, N failed".
// "passed" counts distinct test cases: the type check and the sanitizer
// re-runs of cases already counted get lines of their own before it. "failed"
// counts every failure, theirs included, so it is never 0 when anything
// failed.
//
// scripts/test-all names in `expected` (one a line) every report a layer
// that ran must write; a missing one is a failure, never a silent gap.
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';

const dir = process.argv[2];
const read = (name) => (existsSync(join(dir, name)) ? readFileSync(join(dir, name), 'utf8') : null);

// Reports of cases run a second time (under the sanitizers): shown, checked,
// but not added to the count of cases.
const reruns = new Set(['ctest-asan.xml']);

function fromJunit(xml) {
  let passed = 0;
  let failed = 0;
  const notes = [];
  for (const match of xml.matchAll(/<testcase\b[^>]*?status="(\w+)"[^>]*>/g)) {
    if (match[1] === 'run' || match[1] === 'passed') passed += 1;
    else if (match[1] === 'skipped') {
      // A case that could not run here (the shell layers write the reason): neither passed nor failed, but shown.
      const name = /\bname="([^"]*)"/.exec(match[0])?.[1] ?? '(unnamed case)';
      const reason = /^\s*<skipped\b[^>]*?message="([^"]*)"/.exec(xml.slice(match.index + match[0].length))?.[1];
      notes.push(`skipped: ${name}${reason ? ` (${reason})` : ''}`);
    } else if (match[1] !== 'notrun' && match[1] !== 'disabled') {
      failed += 1;
      notes.push(`FAILED: ${/\bname="([^"]*)"/.exec(match[0])?.[1] ?? '(unnamed case)'}`);
    }
  }
  return { passed, failed, notes };
}

// Vitest's JSON report. A test file that fails to load, or a suite whose
// hook fails, fails no test case: it shows only as a failed file
// (testResults[].status) and in numFailedTestSuites. Each such file counts
// as one failure.
function fromVitest(text) {
  const report = JSON.parse(text);
  const files = report.testResults ?? [];
  const broken = files.filter(
    (file) => file.status === 'failed' && !(file.assertionResults ?? []).some((test) => test.status === 'failed'),
  );
  let failed = (report.numFailedTests ?? 0) + broken.length;
  // A failure the report names nowhere else still fails the layer.
  if (failed === 0 && ((report.numFailedTestSuites ?? 0) > 0 || report.success === false)) failed = 1;
  const notes = broken.map((file) => `failed to run: ${file.name}${file.message ? ` (${file.message.split('\n')[0]})` : ''}`);
  for (const file of files) {
    for (const test of file.assertionResults ?? []) {
      if (test.status !== 'failed') continue;
      const why = (test.failureMessages ?? [])[0]?.split('\n')[0] ?? '';
      notes.push(`FAILED: ${file.name.split('/').slice(-2).join('/')} > ${test.fullName}${why ? ` (${why.slice(0, 200)})` : ''}`);
    }
  }
  return { passed: report.numPassedTests ?? 0, failed, notes };
}

function fromPlaywright(text) {
  const report = JSON.parse(text);
  const stats = report.stats ?? {};
  const notes = [];
  const walk = (suite, trail) => {
    for (const spec of suite.specs ?? []) {
      if ((spec.tests ?? []).some((test) => test.status === 'unexpected')) {
        notes.push(`FAILED: ${[...trail, spec.title].filter(Boolean).join(' > ')}`);
      }
    }
    for (const child of suite.suites ?? []) walk(child, [...trail, child.title]);
  };
  for (const suite of report.suites ?? []) walk(suite, [suite.title]);
  return { passed: (stats.expected ?? 0) + (stats.flaky ?? 0), failed: stats.unexpected ?? 0, notes };
}

function parse(name, text) {
  if (name.endsWith('.xml')) return fromJunit(text);
  if (name.startsWith('vitest') && name.endsWith('.json')) return fromVitest(text);
  if (name === 'playwright.json') return fromPlaywright(text);
  throw new Error(`no reader for the report ${name}`);
}

let passed = 0;
let failed = 0;
const caseLines = [];
const ownLines = [];

const expected = (read('expected') ?? '')
  .split('\n')
  .map((line) => line.trim())
  .filter((line) => line !== '');
if (expected.length === 0) {
  ownLines.push('no layer said which report it writes (expected is missing or empty)');
  failed += 1;
}

// A report no layer announced is still counted.
const written = readdirSync(dir).filter((name) => /\.(xml|json)$/.test(name));
for (const name of [...new Set([...expected, ...written])]) {
  const label = name.replace(/\.(xml|json)$/, '');
  if (name === 'typecheck') {
    const result = (read(name) ?? '').trim();
    if (result !== 'pass') failed += 1;
    ownLines.push(`type check: ${result === 'pass' ? 'passed' : result === 'fail' ? 'FAILED' : 'no result written'}`);
    continue;
  }
  const text = read(name);
  if (text === null) {
    const line = `${label}: no report written (the layer ran, so its results are unknown)`;
    if (reruns.has(name)) {
      failed += 1;
      ownLines.push(`sanitizer re-runs, ${line}`);
    } else {
      failed += 1;
      caseLines.push(line);
    }
    continue;
  }
  let result;
  try {
    result = parse(name, text);
  } catch (error) {
    result = { passed: 0, failed: 1, notes: [`unreadable report: ${String(error)}`] };
  }
  if (reruns.has(name)) {
    failed += result.failed > 0 ? result.failed : result.passed === 0 ? 1 : 0;
    ownLines.push(`sanitizer re-runs (${label}): ${result.passed} passed, ${result.failed} failed`);
  } else {
    passed += result.passed;
    failed += result.failed;
    caseLines.push(`${label}: ${result.passed} passed, ${result.failed} failed`);
  }
  for (const note of result.notes) caseLines.push(`  ${note}`);
}

const steps = read('failed-steps');
if (steps !== null) {
  for (const step of steps.trim().split('\n')) ownLines.push(`step failed: ${step}`);
  failed += steps.trim().split('\n').length;
}

for (const line of caseLines) console.log(`  ${line}`);
for (const line of ownLines) console.log(line);
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 && passed > 0 ? 0 : 1);
