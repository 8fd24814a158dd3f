// The day's statistics and digest as a user meets them after chatting, and
// consolidating memory with its preview and undo, in Chromium on the built
// app with the provider answered by a fake service on loopback.
import { expect, test, type Page } from '@playwright/test';
import { useChatFakes } from '../testing/chatFakes';
import { collectPageErrors } from '../testing/pageErrors';
import { replyJson } from '../testing/fakeService';
import { routeOutsideServices, skipOnboarding } from '../testing/outsideServices';

const APP_ORIGIN = `http://127.0.0.1:${process.env.CORVANTA_PREVIEW_PORT}`;

const fakes = useChatFakes();

async function open(page: Page, values: Record<string, string>): Promise<void> {
  await skipOnboarding(page);
  await page.addInitScript((entries) => {
    if (sessionStorage.getItem('seeded')) return;
    sessionStorage.setItem('seeded', '1');
    for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
  }, values);
  await routeOutsideServices(page, { anthropicBaseUrl: fakes.anthropic, proxyBaseUrl: fakes.proxy, knowledgeBaseUrl: fakes.knowledge }, APP_ORIGIN);
  await page.goto('/');
  await expect(page.getByText(/^● /)).toBeVisible();
}

const tab = (page: Page, name: string) => page.getByRole('tab', { name: new RegExp(name) });
const dialog = (page: Page) => page.getByRole('alertdialog');

test('statistics and the digest grow with two messages', async ({ page }) => {
  const errors = collectPageErrors(page);
  await open(page, { cv_settings_anthropic_api_key: 'sk-ant-e2e' });

  await tab(page, 'Settings').click();
  await expect(page.getByText('💬 Total messages: 0 sent, 0 received')).toBeVisible();
  await expect(page.getByText("📈 Today's Analytics")).toHaveCount(0);

  await tab(page, 'Chat').click();
  const field = page.getByRole('textbox', { name: 'Message' });
  const exchanges: [string, string][] = [
    ['How do I bake bread?', 'Knead the dough.'],
    ['Remind me to buy flour', 'Noted for later.'],
  ];
  for (const [question, reply] of exchanges) {
    fakes.anthropic.answer(replyJson({ content: [{ type: 'text', text: reply }], model: 'claude-opus-4-20250514', usage: { input_tokens: 20, output_tokens: 5 } }));
    await field.fill(question);
    await field.press('Control+Enter');
    await expect(page.getByText(reply)).toBeVisible();
  }

  await tab(page, 'Settings').click();
  await expect(page.getByText('💬 Total messages: 2 sent, 2 received')).toBeVisible();
  await expect(page.getByText("📈 Today's Analytics")).toBeVisible();
  await expect(page.getByText('🎯 What you ask about')).toBeVisible();
  await expect(page.getByRole('img', { name: 'question: 1' })).toBeVisible();
  await expect(page.getByRole('img', { name: 'reminder: 1' })).toBeVisible();

  await tab(page, 'Memory').click();
  await expect(page.getByRole('group', { name: "Today's numbers" })).toContainText('2Messages today');
  await page.getByRole('button', { name: /Auto-Digest/ }).click();
  const digest = page.locator('pre.cv-memory-text');
  await expect(digest).toContainText('📊 Messages: 2');
  await expect(digest).toContainText('## Asked\n- How do I bake bread?\n- Remind me to buy flour');
  expect(errors).toEqual([]);
});

test('consolidation shows what goes, removes it on confirmation, and Undo brings it back', async ({ page }) => {
  const errors = collectPageErrors(page);
  const memory = '# Memory\n- [2025-03-01] likes green tea\n- [2025-03-02] Likes green tea.\n- [2025-03-03] my city is Paris\n- [2025-03-04] my city is Berlin';
  await open(page, { 'cv_settings_mem_MEMORY.md': memory });
  const stored = () => page.evaluate(() => localStorage.getItem('cv_settings_mem_MEMORY.md'));
  expect(await stored()).toBe(memory);

  await tab(page, 'Settings').click();
  await page.getByRole('button', { name: '🧹 Consolidate Memory' }).click();
  await expect(dialog(page)).toContainText('4 → 2 entries. These will be removed:\n- likes green tea (repeats "Likes green tea.")\n- my city is Paris (replaced by "my city is Berlin")');
  await dialog(page).getByRole('button', { name: 'Cancel' }).click();
  expect(await stored()).toBe(memory);

  await page.getByRole('button', { name: '🧹 Consolidate Memory' }).click();
  await dialog(page).getByRole('button', { name: 'Remove 2' }).click();
  await expect(dialog(page)).toContainText('4 → 2 entries. Backup saved.');
  expect(await stored()).toBe('# Memory\n- [2025-03-02] Likes green tea.\n- [2025-03-04] my city is Berlin');
  await dialog(page).getByRole('button', { name: 'Undo' }).click();
  await expect(dialog(page)).toContainText('The previous MEMORY.md is back.');
  expect(await stored()).toBe(memory);
  expect(errors).toEqual([]);
});
