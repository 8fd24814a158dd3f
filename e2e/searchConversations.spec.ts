// "🔍 Search Conversations" on the built app in Chromium: a word sent a
// moment ago is found in today's activity log, older days only when asked,
// and a search that finds nothing says so.
import { expect, test, type Page } from '@playwright/test';
import { useChatFakes } from '../testing/chatFakes';
import { collectPageErrors } from '../testing/pageErrors';
import { replyJson } from '../testing/fakeService';
import { routeOutsideServices, skipOnboarding } from '../testing/outsideServices';

const APP_ORIGIN = `http://127.0.0.1:${process.env.CORVANTA_PREVIEW_PORT}`;

const fakes = useChatFakes();

// An entry of an earlier day, as the activity log stores it.
const OLDER_ENTRY = { ts: '2020-01-02T10:00:00.000Z', type: 'user', content: 'Старая запись про черничный пирог', intent: 'general', sentiment: 'neutral', id: 1577959200000 };

async function openChat(page: Page): Promise<void> {
  await skipOnboarding(page);
  await page.addInitScript((older) => {
    if (sessionStorage.getItem('seeded')) return;
    sessionStorage.setItem('seeded', '1');
    localStorage.setItem('cv_settings_anthropic_api_key', 'sk-ant-e2e');
    localStorage.setItem('cv_rawlog', JSON.stringify([older]));
  }, OLDER_ENTRY);
  await routeOutsideServices(page, { anthropicBaseUrl: fakes.anthropic, proxyBaseUrl: fakes.proxy, knowledgeBaseUrl: fakes.knowledge }, APP_ORIGIN);
  await page.goto('/');
  await expect(page.getByText(/^● /)).toBeVisible();
}

test('a word sent a moment ago is found; older days only when included; nonsense gives "No results"', async ({ page }) => {
  const errors = collectPageErrors(page);
  fakes.anthropic.answer(replyJson({ content: [{ type: 'text', text: 'Черничный пирог печётся 40 минут.' }], model: 'claude-opus-4-20250514', usage: { input_tokens: 1, output_tokens: 2 } }));
  await openChat(page);
  const field = page.getByRole('textbox', { name: 'Message' });
  await field.fill('Как долго печь ЧЕРНИЧНЫЙ пирог?');
  await field.press('Control+Enter');
  await expect(page.getByText('Черничный пирог печётся 40 минут.')).toBeVisible();

  await page.getByRole('tab', { name: /Settings/ }).click();
  const section = page.getByRole('region', { name: '🔍 Search Conversations' });
  await expect(section.getByText("Search through today's raw logs")).toBeVisible();
  const search = section.getByRole('searchbox');
  const rows = section.locator('.cv-result');

  // A word beginning, in another letter case: both of today's entries, none of the older day.
  await search.fill('черничн');
  await search.press('Enter');
  await expect(rows).toHaveCount(2);
  await expect(rows.nth(0)).toContainText('Черничный пирог печётся 40 минут.');
  await expect(rows.nth(0)).toContainText('🤖');
  await expect(rows.nth(1)).toContainText('👤');
  await expect(rows.nth(1)).toContainText('Как долго печь ЧЕРНИЧНЫЙ пирог?');

  await section.getByRole('switch', { name: 'Include older days' }).click();
  await expect(section.getByText(/Search through all kept raw logs/)).toBeVisible();
  await expect(rows).toHaveCount(3);
  await expect(rows.nth(2)).toContainText('Старая запись про черничный пирог');

  await search.fill('qwxzzy');
  await section.getByRole('button', { name: 'Search' }).click();
  await expect(rows).toHaveCount(0);
  await expect(section.getByRole('status')).toHaveText('No results');
  await section.getByRole('switch', { name: 'Include older days' }).click();
  await expect(section.getByRole('status')).toHaveText("No results in today's raw logs");
  expect(errors).toEqual([]);
});
