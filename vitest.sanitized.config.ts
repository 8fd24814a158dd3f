// The real app built with the sanitizers, under Xvfb and WebKitWebDriver
// (scripts/test-sanitized-app).
import { defineConfig } from 'vitest/config';

const reportDir = process.env.CORVANTA_REPORT_DIR;

export default defineConfig({
  test: {
    include: ['e2e/sanitized/**/*.test.ts'],
    environment: 'node',
    testTimeout: 90000,
    hookTimeout: 90000,
    fileParallelism: false,
    allowOnly: false,
    reporters: reportDir ? ['default', 'json'] : ['default'],
    outputFile: reportDir ? { json: `${reportDir}/vitest-app-sanitized.json` } : undefined,
  },
});
