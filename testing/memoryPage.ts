// Page helpers for the Memory screen tests in Chromium: a store seeded before
// the app starts, the Memory tab opened, axe-core run on what is shown, and
// screenshots kept as artifacts for review.
import { mkdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { expect, type Page } from '@playwright/test';
import { seriousAxeViolations } from './axe';

/** Settings written under cv_settings_<key>; memory files under cv_settings_mem_<name>. */
export interface Seed {
  settings?: Record<string, string>;
  files?: Record<string, string>;
  raw?: unknown[];
}

export function seedEntries(seed: Seed): Record<string, string> {
  const entries: Record<string, string> = { cv_settings_onboarding_done: 'true' };
  for (const [key, value] of Object.entries(seed.settings ?? {})) entries[`cv_settings_${key}`] = value;
  for (const [name, text] of Object.entries(seed.files ?? {})) entries[`cv_settings_mem_${name}`] = text;
  if (seed.raw) entries.cv_rawlog = JSON.stringify(seed.raw);
  return entries;
}

/** Starts the app on a store holding the seed, with onboarding done. */
export async function openApp(page: Page, seed: Seed = {}): Promise<void> {
  await page.goto('/');
  await page.evaluate((entries) => {
    localStorage.clear();
    for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
  }, seedEntries(seed));
  await page.reload();
  await expect(page.getByRole('tab', { name: 'Chat' })).toBeVisible();
}

export async function openMemoryTab(page: Page, seed: Seed = {}): Promise<void> {
  await openApp(page, seed);
  await page.getByRole('tab', { name: 'Memory' }).click();
  await expect(page.getByRole('heading', { name: '🧠 Memory' })).toBeVisible();
}

export async function storedValue(page: Page, key: string): Promise<string | null> {
  return page.evaluate((k) => localStorage.getItem(k), key);
}

/** No serious or critical axe-core violation on the page as shown (the palette's muted text set aside, see axe.ts). */
export async function expectAccessible(page: Page): Promise<void> {
  expect(await seriousAxeViolations(page, 'body')).toEqual([]);
}

/** Fills local storage to within a character of its quota, so the next longer write is refused. */
export async function fillStorage(page: Page): Promise<void> {
  await page.evaluate(() => {
    let chunk = 'z'.repeat(1 << 20);
    for (let i = 0; chunk.length > 0; ) {
      try {
        localStorage.setItem(`filler${i}`, chunk);
        i += 1;
      } catch {
        chunk = chunk.slice(0, chunk.length >> 1);
      }
    }
  });
}

/** Saves a screenshot for review under <report dir>/screenshots (test-results/screenshots without one). */
export async function keepScreenshot(page: Page, name: string): Promise<void> {
  const dir = join(resolve(process.env.CORVANTA_REPORT_DIR ?? 'test-results'), 'screenshots');
  mkdirSync(dir, { recursive: true });
  await page.screenshot({ path: join(dir, `chromium-${name}.png`) });
}
