// Opens a page on the app's origin that runs the dialog harness instead of
// the app. The page and its script are answered by Playwright's routing.
import { fileURLToPath } from 'node:url';
import type { Page } from '@playwright/test';
import { bundleForPage } from './bundleForPage.mjs';

const entry = fileURLToPath(new URL('./dialogHarnessPage.tsx', import.meta.url));
let script: Promise<string> | null = null;

export async function openDialogHarness(page: Page): Promise<void> {
  script ??= bundleForPage(entry);
  const code = await script;
  await page.route('**/__dialog-harness.js', (route) => route.fulfill({ contentType: 'text/javascript', body: code }));
  await page.route('**/__dialog-harness.html', (route) =>
    route.fulfill({
      contentType: 'text/html',
      body: '<!doctype html><html lang="en"><head><meta charset="utf-8"><title>Dialogs</title><script src="/__dialog-harness.js"></script></head><body></body></html>',
    }),
  );
  await page.goto('/__dialog-harness.html');
  await page.getByRole('button', { name: 'Plain alert' }).waitFor();
}

export function dialogLog(page: Page): Promise<string[]> {
  return page.evaluate(() => globalThis.dialogLog);
}
