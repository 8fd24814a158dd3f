// The summary line of `make test` against small reports of each kind: every
// failure it can be given is counted, and skips are named and counted apart.
import { execFile } from 'node:child_process';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { afterEach, describe, expect, test } from 'vitest';

const run = promisify(execFile);
let dir = '';

afterEach(async () => {
  if (dir) await rm(dir, { recursive: true, force: true });
  dir = '';
});

/** Runs the summary over `reports` (file name → text); its output and exit code. */
async function summarize(reports: Record<string, string>): Promise<{ out: string; code: number }> {
  dir = await mkdtemp(join(tmpdir(), 'corvanta-summary-'));
  const names = Object.keys(reports);
  await writeFile(join(dir, 'expected'), `${names.join('\n')}\n`);
  for (const [name, text] of Object.entries(reports)) await writeFile(join(dir, name), text);
  try {
    const { stdout } = await run('node', ['scripts/summary.mjs', dir]);
    return { out: stdout, code: 0 };
  } catch (error) {
    const failed = error as { stdout: string; code: number };
    return { out: failed.stdout, code: failed.code };
  }
}

const lastLine = (out: string) => out.trim().split('\n').at(-1);

function junit(cases: string): string {
  return `<?xml version="1.0" encoding="UTF-8"?><testsuite name="x">${cases}</testsuite>`;
}

function playwright(stats: Record<string, number>, errors: unknown[] = []): string {
  return JSON.stringify({ suites: [], errors, stats: { expected: 0, unexpected: 0, flaky: 0, skipped: 0, ...stats } });
}

describe('the summary line', () => {
  test.each([
    {
      name: 'a Playwright file that fails to load',
      report: playwright({ expected: 3 }, [{ message: 'SyntaxError: Unexpected token', location: { file: 'e2e/x.spec.ts' } }]),
      line: '3 passed, 1 failed, 0 skipped',
      note: 'failed outside any test: e2e/x.spec.ts: SyntaxError: Unexpected token',
    },
    {
      name: 'a global set-up or web server that failed',
      report: playwright({}, [{ message: 'Error: Process from config.webServer exited early.' }, { message: 'Error: dist/ is missing' }]),
      line: '0 passed, 2 failed, 0 skipped',
      note: 'failed outside any test: Error: Process from config.webServer exited early.',
    },
    {
      name: 'a skipped Playwright test',
      report: playwright({ expected: 2, skipped: 1 }),
      line: '2 passed, 0 failed, 1 skipped',
      note: null,
    },
  ])('$name', async ({ report, line, note }) => {
    const { out, code } = await summarize({ 'playwright.json': report });
    expect(lastLine(out)).toBe(line);
    if (note) expect(out).toContain(note);
    expect(code).toBe(line.includes(' 0 failed') ? 0 : 1);
  });

  test('a CTest case not run fails unless it skipped itself, which is counted as skipped', async () => {
    const { out, code } = await summarize({
      'ctest.xml': junit(
        '<testcase name="ok" status="run"></testcase>' +
          '<testcase name="Lan.NeedsNamespaces" status="notrun"><skipped message="SKIP_REGULAR_EXPRESSION_MATCHED"/></testcase>' +
          '<testcase name="exit77" status="notrun"><skipped message="SKIP_RETURN_CODE=77"/></testcase>' +
          '<testcase name="gone_test" status="notrun"><skipped message="Unable to find executable"/></testcase>',
      ),
    });
    expect(lastLine(out)).toBe('1 passed, 1 failed, 2 skipped');
    expect(out).toContain('NOT RUN: gone_test');
    expect(out).toContain('skipped: Lan.NeedsNamespaces');
    expect(code).toBe(1);
  });

  test('a shell layer\'s self-closing cases never hide the failed or skipped case after them', async () => {
    const { out, code } = await summarize({
      'install.xml': junit(
        '<testcase classname="install" name="installs" status="passed"/>' +
          '<testcase classname="install" name="opens its window" status="failed"><failure message="no window &quot;Corvanta&quot;"/></testcase>' +
          '<testcase classname="install" name="purges" status="passed"/>' +
          '<testcase classname="install" name="as root" status="skipped"><skipped message="not root"/></testcase>',
      ),
    });
    expect(lastLine(out)).toBe('2 passed, 1 failed, 1 skipped');
    expect(out).toContain('FAILED: opens its window');
    expect(out).toContain('skipped: as root (not root)');
    expect(code).toBe(1);
  });

  test('Vitest skips are counted and named', async () => {
    const report = {
      numPassedTests: 1,
      numFailedTests: 0,
      numPendingTests: 1,
      numTodoTests: 0,
      success: true,
      testResults: [
        {
          name: '/repo/screens/settings/privateAiState.test.ts',
          status: 'passed',
          assertionResults: [
            { status: 'passed', fullName: 'a' },
            { status: 'skipped', fullName: 'a server on the local network the shell connects to it' },
          ],
        },
      ],
    };
    const { out, code } = await summarize({ 'vitest.json': JSON.stringify(report) });
    expect(lastLine(out)).toBe('1 passed, 0 failed, 1 skipped');
    expect(out).toContain('skipped: settings/privateAiState.test.ts > a server on the local network the shell connects to it');
    expect(code).toBe(0);
  });
});
