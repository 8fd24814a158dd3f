// Adds up the reports of every test layer into one line
// "N passed, N failed, N skipped". "passed" counts distinct test cases: the
// type check and the sanitizer re-runs of cases already counted get lines of
// their own before it. "failed" counts every failure, theirs included, so it
// is never 0 when anything failed: a test file that could not load, a global
// set-up or web server that failed, a case CTest did not run for any reason
// but a deliberate skip. "skipped" counts cases skipped on a condition (a
// port taken, no network namespaces), each named.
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

// CTest's JUnit report. A case that was not run counts as skipped only when
// it skipped itself (GoogleTest's GTEST_SKIP, matched by the skip expression
// gtest_discover_tests sets, or a skip return code); "notrun" for any other
// reason (its program missing, a fixture that failed) is a failure.
function fromJunit(xml) {
  let passed = 0;
  let failed = 0;
  let skipped = 0;
  const notes = [];
  // A case is either self-closing or holds what lies up to its own closing tag;
  // a self-closing case must never take in the cases after it.
  for (const match of xml.matchAll(/<testcase\b([^>]*?)(?:\/>|>([\s\S]*?)<\/testcase>)/g)) {
    const status = /\bstatus="(\w+)"/.exec(match[1] ?? '')?.[1] ?? 'unknown';
    const inner = match[2] ?? '';
    const name = /\bname="([^"]*)"/.exec(match[0])?.[1] ?? '(unnamed case)';
    if (status === 'run' || status === 'passed') {
      passed += 1;
    } else if (status === 'notrun' && /<skipped\b[^>]*message="SKIP_(REGULAR_EXPRESSION_MATCHED|RETURN_CODE)/.test(inner)) {
      skipped += 1;
      notes.push(`skipped: ${name}`);
    } else if (status === 'skipped') {
      // A case that could not run here (the shell layers write the reason): neither passed nor failed, but shown.
      const reason = /<skipped\b[^>]*?message="([^"]*)"/.exec(inner)?.[1];
      skipped += 1;
      notes.push(`skipped: ${name}${reason ? ` (${reason})` : ''}`);
    } else {
      failed += 1;
      notes.push(`${status === 'notrun' ? 'NOT RUN' : 'FAILED'}: ${name}`);
    }
  }
  return { passed, failed, skipped, notes };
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
  for (const file of files) {
    for (const test of file.assertionResults ?? []) {
      if (test.status === 'skipped' || test.status === 'pending' || test.status === 'todo') {
        notes.push(`skipped: ${file.name.split('/').slice(-2).join('/')} > ${test.fullName}`);
      }
    }
  }
  const skipped = (report.numPendingTests ?? 0) + (report.numTodoTests ?? 0);
  return { passed: report.numPassedTests ?? 0, failed, skipped, notes };
}

// Playwright's JSON report. A test file that fails to load, a global set-up
// that throws and a web server that does not start fail no test: they are
// the report's top-level `errors`, and each counts as one failure.
function fromPlaywright(text) {
  const report = JSON.parse(text);
  const stats = report.stats ?? {};
  const notes = [];
  const walk = (suite, trail) => {
    for (const spec of suite.specs ?? []) {
      const where = [...trail, spec.title].filter(Boolean).join(' > ');
      if ((spec.tests ?? []).some((test) => test.status === 'unexpected')) notes.push(`FAILED: ${where}`);
      if ((spec.tests ?? []).some((test) => test.status === 'skipped')) notes.push(`skipped: ${where}`);
    }
    for (const child of suite.suites ?? []) walk(child, [...trail, child.title]);
  };
  for (const suite of report.suites ?? []) walk(suite, [suite.title]);
  const errors = report.errors ?? [];
  for (const error of errors) {
    const message = String(error.message ?? error.value ?? 'unknown error').split('\n')[0];
    notes.push(`failed outside any test: ${error.location?.file ? `${error.location.file}: ` : ''}${message.slice(0, 200)}`);
  }
  return {
    passed: (stats.expected ?? 0) + (stats.flaky ?? 0),
    failed: (stats.unexpected ?? 0) + errors.length,
    skipped: stats.skipped ?? 0,
    notes,
  };
}

function parse(name, text) {
  if (name.endsWith('.xml')) return fromJunit(text);
  if (name.startsWith('vitest') && name.endsWith('.json')) return fromVitest(text);
  if (name === 'playwright.json') return fromPlaywright(text);
  throw new Error(`no reader for the report ${name}`);
}

let passed = 0;
let failed = 0;
let skipped = 0;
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
    result = { passed: 0, failed: 1, skipped: 0, notes: [`unreadable report: ${String(error)}`] };
  }
  const counts = `${result.passed} passed, ${result.failed} failed, ${result.skipped} skipped`;
  if (reruns.has(name)) {
    failed += result.failed > 0 ? result.failed : result.passed === 0 ? 1 : 0;
    ownLines.push(`sanitizer re-runs (${label}): ${counts}`);
  } else {
    passed += result.passed;
    failed += result.failed;
    skipped += result.skipped;
    caseLines.push(`${label}: ${counts}`);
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
console.log(`${passed} passed, ${failed} failed, ${skipped} skipped`);
process.exit(failed === 0 && passed > 0 ? 0 : 1);
