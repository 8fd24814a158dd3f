// The real app under Xvfb, driven by WebKitWebDriver (scripts/test-native-app).
import { defineConfig } from 'vitest/config';

const reportDir = process.env.CORVANTA_REPORT_DIR;

export default defineConfig({
  test: {
    include: ['e2e/native/**/*.test.ts'],
    environment: 'node',
    testTimeout: 60000,
    hookTimeout: 90000,
    fileParallelism: false,
    allowOnly: false,
    reporters: reportDir ? ['default', 'json'] : ['default'],
    outputFile: reportDir ? { json: `${reportDir}/vitest-app.json` } : undefined,
  },
});
