// Opens a page on the app's own origin (so it shares the app's real local
// storage) that runs the store harness instead of the app. The page and its
// script are answered by Playwright's routing; the app's build is untouched.
import { fileURLToPath } from 'node:url';
import type { Page } from '@playwright/test';
import { bundleForPage } from './bundleForPage.mjs';

export type { StoreHarness } from './storeHarnessPage';

const entry = fileURLToPath(new URL('./storeHarnessPage.ts', import.meta.url));
let script: Promise<string> | null = null;

export async function openStoreHarness(page: Page): Promise<void> {
  script ??= bundleForPage(entry);
  const code = await script;
  await page.route('**/__store-harness.js', (route) => route.fulfill({ contentType: 'text/javascript', body: code }));
  await page.route('**/__store-harness.html', (route) =>
    route.fulfill({
      contentType: 'text/html',
      body: '<!doctype html><html lang="en"><head><meta charset="utf-8"><script src="/__store-harness.js"></script></head><body></body></html>',
    }),
  );
  await page.goto('/__store-harness.html');
  await page.waitForFunction(() => typeof globalThis.corvanta === 'object');
}
