// Start-up failures are fatal: a message on standard error and status 101.
import { spawnSync } from 'node:child_process';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { expect, test } from 'vitest';

const app = process.env.CORVANTA_APP ?? '';

test('without a display the app stops with status 101 and says why', () => {
  const home = mkdtempSync(join(tmpdir(), 'corvanta-nodisplay-'));
  const env: Record<string, string> = { PATH: process.env.PATH ?? '/usr/bin:/bin', HOME: home, XDG_DATA_HOME: join(home, 'data') };
  const run = spawnSync(app, [], { env, encoding: 'utf8', timeout: 30000 });
  expect(run.status).toBe(101);
  expect(run.stderr).toContain('error while running Corvanta');
});
