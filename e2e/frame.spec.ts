// The tabbed frame after onboarding: the six tabs, their look, screens kept
// mounted across switches, and keyboard use.
import { expect, test, type Page } from '@playwright/test';
import { seriousViolations } from '../testing/axeCheck';
import { quietOutsideServices } from '../testing/outsideServices';
import { collectPageErrors } from '../testing/pageErrors';

test.beforeEach(({ page }) => quietOutsideServices(page));

const TABS = ['Chat', 'Explore', 'Memory', 'Ideas', 'Offline', 'Settings'];

async function openFrame(page: Page): Promise<void> {
  await page.goto('/');
  await page.evaluate(() => localStorage.setItem('cv_settings_onboarding_done', 'true'));
  await page.reload();
  await expect(page.getByRole('tablist', { name: 'Screens' })).toBeVisible();
}

test('six tabs in order with their icons; the selected one in the accent colour; the bar as drawn', async ({ page }) => {
  const errors = collectPageErrors(page);
  await openFrame(page);
  const tabs = page.getByRole('tab');
  await expect(tabs).toHaveText(['💬Chat', '🧭Explore', '🧠Memory', '🔌Ideas', '⚡Offline', '⚙️Settings']);
  for (const name of TABS) await expect(page.getByRole('tab', { name, exact: true })).toBeVisible();
  await expect(page.getByRole('tab', { name: 'Chat' })).toHaveAttribute('aria-selected', 'true');
  await expect(page.getByRole('tab', { name: 'Chat' })).toHaveCSS('color', 'rgb(34, 211, 238)');
  await expect(page.getByRole('tab', { name: 'Memory' })).toHaveCSS('color', 'rgb(107, 114, 128)');
  await expect(page.locator('.cv-tab-icon').first()).toHaveCSS('font-size', '20px');

  const bar = page.getByRole('tablist');
  expect(await bar.boundingBox()).toEqual({ x: 0, y: 780 - 85, width: 420, height: 85 });
  await expect(bar).toHaveCSS('background-color', 'rgb(17, 24, 39)');
  await expect(bar).toHaveCSS('border-top-color', 'rgb(31, 41, 55)');
  await expect(bar).toHaveCSS('padding-bottom', '28px');
  expect(await seriousViolations(page)).toEqual([]);
  expect(errors).toEqual([]);
});

test('a screen is created on its first visit and stays mounted; "Ideas" shows the Integrations screen', async ({ page }) => {
  await openFrame(page);
  await expect(page.getByRole('tabpanel')).toHaveCount(1);
  await expect(page.locator('#cv-panel-ideas')).toHaveCount(0);

  await page.getByRole('tab', { name: 'Ideas' }).click();
  await expect(page.getByRole('tabpanel')).toHaveCount(1);
  await expect(page.getByRole('tabpanel').getByRole('heading', { level: 1 })).toHaveText('🔌 Integrations');

  await page.getByRole('tab', { name: 'Chat' }).click();
  await expect(page.getByRole('tab', { name: 'Ideas' })).toHaveAttribute('aria-selected', 'false');
  // Hidden, not removed: its state survives the switch.
  await expect(page.locator('#cv-panel-ideas')).toBeHidden();
  await expect(page.locator('#cv-panel-ideas')).toHaveCount(1);
  await expect(page.getByRole('tab', { name: 'Ideas' })).toHaveAttribute('aria-controls', 'cv-panel-ideas');
});

test('Tab reaches each tab in order; Enter, Space and the arrow keys switch', async ({ page }) => {
  await openFrame(page);
  await page.getByRole('tab', { name: 'Chat' }).focus();
  for (const name of TABS.slice(1)) {
    await page.keyboard.press('Tab');
    await expect(page.getByRole('tab', { name, exact: true })).toBeFocused();
  }
  await page.keyboard.press('Enter');
  await expect(page.getByRole('tab', { name: 'Settings' })).toHaveAttribute('aria-selected', 'true');
  await expect(page.getByRole('tabpanel', { name: 'Settings' }).getByRole('heading', { name: 'Settings' })).toBeVisible();
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.press('Space');
  await expect(page.getByRole('tab', { name: 'Offline' })).toHaveAttribute('aria-selected', 'true');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowRight');
  await expect(page.getByRole('tab', { name: 'Chat' })).toHaveAttribute('aria-selected', 'true');
  await expect(page.getByRole('tab', { name: 'Chat' })).toBeFocused();
  await page.keyboard.press('End');
  await expect(page.getByRole('tab', { name: 'Settings' })).toBeFocused();
});
