import { join, resolve } from 'node:path';
import { defineConfig, type ReporterDescription } from '@playwright/test';
import { freePort } from './testing/freePort';

// The page's test build (dist-test/, which takes up the fake services a test
// names) is served by `vite preview` on a free loopback port.
// The config is evaluated again in every worker, so the port chosen by the
// main process is handed down through the environment.
process.env.CORVANTA_PREVIEW_PORT ??= String(await freePort());
const port = Number(process.env.CORVANTA_PREVIEW_PORT);
const baseURL = `http://127.0.0.1:${port}`;

const reportDir = process.env.CORVANTA_REPORT_DIR;
const reporter: ReporterDescription[] = [['list']];
if (reportDir) reporter.push(['json', { outputFile: join(resolve(reportDir), 'playwright.json') }]);

export default defineConfig({
  testDir: 'e2e',
  // WebKitWebDriver tests against the real app live there and run elsewhere.
  testIgnore: ['native/**', 'sanitized/**'],
  globalSetup: './testing/requireBuild.ts',
  outputDir: 'test-results',
  fullyParallel: true,
  // A stray `.only` would quietly run a fraction of the suite.
  forbidOnly: true,
  retries: 0,
  reporter,
  use: {
    baseURL,
    browserName: 'chromium',
    viewport: { width: 420, height: 780 },
    launchOptions: {
      // Debian's Chromium, never a downloaded browser.
      executablePath: '/usr/bin/chromium',
      args: [
        '--headless',
        '--no-sandbox',
        '--disable-gpu',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
        '--no-first-run',
      ],
    },
    trace: 'retain-on-failure',
  },
  webServer: {
    command: `npx vite preview --outDir dist-test --host 127.0.0.1 --port ${port} --strictPort`,
    url: `${baseURL}/`,
    reuseExistingServer: false,
    stdout: 'ignore',
    stderr: 'pipe',
    timeout: 60_000,
  },
});
