import { join, resolve } from 'node:path';
import { defineConfig, mergeConfig } from 'vitest/config';
import viteConfig from './vite.config';

// When CORVANTA_REPORT_DIR is set, results are also written as JSON there
// (vitest.json) so the test runner can add up the totals.
const reportDir = process.env.CORVANTA_REPORT_DIR;

export default mergeConfig(
  viteConfig,
  defineConfig({
    test: {
      include: ['**/*.test.ts', '**/*.test.tsx'],
      exclude: ['e2e/**', 'node_modules/**', 'dist/**', 'dist-test/**', 'shell/**', 'server/**', 'build*/**'],
      environment: 'node',
      // A stray `.only` would quietly run a fraction of the suite.
      allowOnly: false,
      reporters: reportDir
        ? ['default', ['json', { outputFile: join(resolve(reportDir), 'vitest.json') }]]
        : ['default'],
    },
  }),
);
