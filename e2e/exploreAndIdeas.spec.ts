// The Explore and Ideas tabs in Chromium, inside the real frame, with the
// hosted integrations service played by the loopback server of the page.
import { expect, test, type Page } from '@playwright/test';
import { sendJson, type RecordedRequest } from '../testing/fakeHttpServer';
import { startAppHarness, type AppHarness } from '../testing/appHarness';
import { seriousAxeViolations } from '../testing/axe';
import { collectPageErrors } from '../testing/pageErrors';
import { saveScreenshot } from '../testing/screenshots';

let harness: AppHarness;
let errors: string[];

// Whole flows through the built app on a shared two-core machine.
test.describe.configure({ timeout: 120_000 });

test.beforeAll(async () => {
  harness = await startAppHarness();
});
test.afterAll(() => harness?.close());

test.beforeEach(({ page }) => {
  errors = collectPageErrors(page);
});
test.afterEach(() => {
  // A failed request to the hosted service shows up as a failed resource load; nothing else may.
  expect(errors.filter((line) => !line.includes('status of 503'))).toEqual([]);
});

test.describe('Explore', () => {
  test('three cards, each opening its page, and back', async ({ page }) => {
    await page.goto(harness.pageUrl);
    await page.getByRole('tab', { name: 'Explore' }).click();
    await expect(page.getByRole('heading', { name: 'Explore', level: 1 })).toBeVisible();
    await expect(page.getByText("Your AI agent's brain, visualized")).toBeVisible();
    const cards = page.locator('#cv-panel-explore').getByRole('listitem');
    await expect(cards).toHaveText(['🕰️TimelineWhat did you do & when›', '📊Habits & InsightsStreaks, trends, self-improvement›', '📋Task QueueOffline tasks & follow-ups›']);
    expect(await seriousAxeViolations(page, '#cv-panel-explore')).toEqual([]);

    const pages = [
      ['Timeline', '🕰️ Timeline', 'See what you did and when. Your conversation history will appear here as you chat.'],
      ['Habits & Insights', '📊 Habits & Insights', 'Track your streaks, trends, and self-improvement patterns. Start chatting to build your habits data.'],
      ['Task Queue', '📋 Task Queue', 'Offline tasks and follow-ups will appear here. Ask Corvanta to remind you or create tasks.'],
    ] as const;
    for (const [title, pageTitle, text] of pages) {
      await page.getByRole('button', { name: new RegExp(`^${title}`) }).click();
      await expect(page.getByRole('heading', { name: pageTitle, level: 1 })).toBeVisible();
      await expect(page.getByRole('heading', { name: title, level: 2 })).toBeVisible();
      await expect(page.getByText(text)).toBeVisible();
      // The page stays while the user visits another tab.
      await page.getByRole('tab', { name: 'Chat' }).click();
      await page.getByRole('tab', { name: 'Explore' }).click();
      await expect(page.getByRole('heading', { name: pageTitle, level: 1 })).toBeVisible();
      if (title === 'Task Queue') {
        expect(await seriousAxeViolations(page, '#cv-panel-explore')).toEqual([]);
        await saveScreenshot(page, 'chromium-explore-page');
      }
      await page.getByRole('button', { name: '← Back to Explore' }).click();
      await expect(page.getByRole('heading', { name: 'Explore', level: 1 })).toBeVisible();
      await expect(page.getByRole('button', { name: new RegExp(`^${title}`) })).toBeFocused();
    }
  });
});

const hosted = [
  { id: 'matrix', emoji: '🟩', name: 'Matrix', description: 'Rooms and bridges', votes: 3, status: 'live' },
  { id: 'zotero', emoji: '📚', name: 'Zotero', description: 'Papers and notes', votes: 12, status: 'in-progress' },
  { id: 'jira', emoji: '🧩', name: 'Jira', description: 'Issues', votes: 3, status: 'planned' },
];

const builtInNames = [
  'Telegram', 'WhatsApp', 'Notion', 'Obsidian', 'Google Calendar', 'Apple Reminders', 'Spotify', 'Smart Home',
  'Slack', 'Discord', 'Twitter / X', 'Email', 'Todoist', 'Fitness / Health', 'Banking',
];

function answerWith(list: unknown[] | null): void {
  harness.answerApi((request, response) => {
    if (request.method === 'GET' && list) return sendJson(response, 200, { integrations: list });
    if (request.method === 'GET') return sendJson(response, 503, { error: 'down' });
    sendJson(response, 200, { ok: true });
  });
}

const cardsOf = (page: Page) => page.getByRole('list', { name: 'Integrations' }).getByRole('listitem');
const namesOf = (page: Page) => cardsOf(page).getByRole('heading').allTextContents();
const voteButton = (page: Page, name: string) => page.getByRole('button', { name: new RegExp(`^Vote for ${name.replace(/[/]/g, '\\/')},`) });
const posts = (since: number): RecordedRequest[] => harness.apiRequests().slice(since).filter((request) => request.method === 'POST');
const bodyOf = (request: RecordedRequest) => JSON.parse(request.body) as Record<string, string>;

async function openIdeas(page: Page, setup?: Record<string, string>): Promise<void> {
  if (setup) await page.addInitScript((values) => Object.entries(values).forEach(([key, value]) => localStorage.setItem(key, value)), setup);
  await page.goto(harness.pageUrl);
  await page.getByRole('tab', { name: 'Ideas' }).click();
  await expect(page.getByRole('heading', { name: '🔌 Integrations' })).toBeVisible();
}

test.describe('Integrations', () => {
  test('the hosted list is shown as given, sorted, with hearts from the local voted set', async ({ page }) => {
    answerWith(hosted);
    const before = harness.apiRequests().length;
    await openIdeas(page, { cv_settings_integration_votes: '["jira"]', cv_settings_integration_vote_counts: '{"matrix":99}' });
    await expect(cardsOf(page)).toHaveCount(3);
    expect(await namesOf(page)).toEqual(['Zotero', 'Matrix', 'Jira']);
    await expect(cardsOf(page).nth(0)).toContainText('In Progress');
    await expect(cardsOf(page).nth(1)).toContainText('Live');
    await expect(voteButton(page, 'Matrix')).toHaveText('🤍3');
    await expect(voteButton(page, 'Jira')).toHaveText('❤️3');
    await expect(voteButton(page, 'Jira')).toHaveAttribute('aria-pressed', 'true');
    const get = harness.apiRequests()[before]!;
    expect([get.method, get.path, get.headers['content-type']]).toEqual(['GET', '/api/integrations', 'application/json']);
    expect(await seriousAxeViolations(page, '#cv-panel-ideas')).toEqual([]);
  });

  test('with the service down: the fifteen built-ins, voting and unvoting Notion, one device identity throughout', async ({ page }) => {
    answerWith(null);
    await openIdeas(page);
    await expect(cardsOf(page)).toHaveCount(15);
    expect(await namesOf(page)).toEqual(builtInNames);
    for (const name of builtInNames) await expect(voteButton(page, name)).toHaveText('🤍0');
    expect(await seriousAxeViolations(page, '#cv-panel-ideas')).toEqual([]);

    const since = harness.apiRequests().length;
    await voteButton(page, 'Notion').click();
    await expect(voteButton(page, 'Notion')).toHaveText('❤️1');
    expect((await namesOf(page))[0]).toBe('Notion');
    await expect.poll(() => posts(since).length).toBe(1);
    const userId = await page.evaluate(() => localStorage.getItem('cv_settings_device_user_id'));
    expect(userId).toMatch(/^u_\d{13}_[0-9a-z]{6}$/);

    await voteButton(page, 'Notion').click();
    await expect(voteButton(page, 'Notion')).toHaveText('🤍0');
    await expect.poll(() => posts(since).length).toBe(2);
    expect(posts(since).map((request) => [request.path, bodyOf(request)])).toEqual([
      ['/api/integrations/notion/vote', { userId, action: 'vote' }],
      ['/api/integrations/notion/vote', { userId, action: 'unvote' }],
    ]);
    expect(await page.evaluate(() => [localStorage.getItem('cv_settings_integration_votes'), (JSON.parse(localStorage.getItem('cv_settings_integration_vote_counts') ?? '{}') as Record<string, unknown>).notion])).toEqual(['[]', 0]);

    // A later launch keeps the same identity.
    await page.reload();
    await page.getByRole('tab', { name: 'Ideas' }).click();
    await voteButton(page, 'Slack').click();
    await expect.poll(() => posts(since).length).toBe(3);
    expect(bodyOf(posts(since)[2]!).userId).toBe(userId);
    expect(await page.evaluate(() => localStorage.getItem('cv_settings_device_user_id'))).toBe(userId);
  });

  test('a suggestion: the name is required, then "Linear" without description is shown, stored and sent', async ({ page }) => {
    answerWith(null);
    await openIdeas(page);
    await page.getByRole('button', { name: '💡 Suggest Integration' }).click();
    const dialog = page.getByRole('dialog', { name: 'Suggest Integration' });
    await expect(dialog).toBeVisible();
    await expect(dialog.getByRole('textbox', { name: 'Integration name' })).toBeFocused();
    expect(await seriousAxeViolations(page, '.cv-ideas-overlay')).toEqual([]);
    await saveScreenshot(page, 'chromium-ideas-suggest');

    // Escape closes it and keeps the typed text.
    await dialog.getByRole('textbox', { name: 'Description (optional)' }).fill('kept');
    await page.keyboard.press('Escape');
    await expect(dialog).toHaveCount(0);
    await expect(page.getByRole('button', { name: '💡 Suggest Integration' })).toBeFocused();
    await page.getByRole('button', { name: '💡 Suggest Integration' }).click();
    await expect(dialog.getByRole('textbox', { name: 'Description (optional)' })).toHaveValue('kept');

    const since = harness.apiRequests().length;
    await dialog.getByRole('button', { name: 'Submit' }).click();
    const alert = page.getByRole('alertdialog', { name: 'Name required' });
    await expect(alert).toContainText('Please enter an integration name.');
    await page.keyboard.press('Escape');
    await expect(alert).toHaveCount(0);
    await expect(dialog).toBeVisible();
    expect(posts(since)).toEqual([]);

    await dialog.getByRole('textbox', { name: 'Integration name' }).fill('  Linear ');
    await dialog.getByRole('textbox', { name: 'Description (optional)' }).fill('   ');
    await dialog.getByRole('button', { name: 'Submit' }).click();
    await expect(dialog).toHaveCount(0);
    const linear = cardsOf(page).filter({ hasText: 'Linear' });
    await expect(linear).toContainText('Linear integration');
    await expect(linear).toContainText('Requested');
    await expect(voteButton(page, 'Linear')).toHaveText('❤️1');
    expect((await namesOf(page))[0]).toBe('Linear');
    await saveScreenshot(page, 'chromium-ideas-suggested');

    await expect.poll(() => posts(since).length).toBe(1);
    const userId = await page.evaluate(() => localStorage.getItem('cv_settings_device_user_id'));
    expect([posts(since)[0]!.path, bodyOf(posts(since)[0]!)]).toEqual(['/api/integrations/suggest', { userId, name: 'Linear', description: '' }]);

    // The dialog opens empty next time, and the suggestion survives a reload.
    await page.getByRole('button', { name: '💡 Suggest Integration' }).click();
    await expect(dialog.getByRole('textbox', { name: 'Integration name' })).toHaveValue('');
    await dialog.getByRole('button', { name: 'Cancel' }).click();
    await page.reload();
    await page.getByRole('tab', { name: 'Ideas' }).click();
    await expect(voteButton(page, 'Linear')).toHaveText('❤️1');
  });

  test('pull-to-refresh with a pointer drag, the refresh button and F5 each load the list again', async ({ page }) => {
    answerWith(null);
    await openIdeas(page);
    await expect(cardsOf(page)).toHaveCount(15);
    const gets = () => harness.apiRequests().filter((request) => request.method === 'GET').length;

    answerWith(hosted);
    let before = gets();
    const list = await page.getByRole('list', { name: 'Integrations' }).boundingBox();
    await page.mouse.move(list!.x + 100, list!.y + 40);
    await page.mouse.down();
    for (const dy of [20, 50, 90, 120]) await page.mouse.move(list!.x + 100, list!.y + 40 + dy);
    await page.mouse.up();
    await expect(cardsOf(page)).toHaveCount(3);
    expect(gets()).toBe(before + 1);

    answerWith(null);
    before = gets();
    await page.getByRole('button', { name: 'Refresh (F5)' }).click();
    await expect(cardsOf(page)).toHaveCount(15);
    expect(gets()).toBe(before + 1);

    answerWith(hosted);
    before = gets();
    await page.keyboard.press('F5');
    await expect(cardsOf(page)).toHaveCount(3);
    expect(gets()).toBe(before + 1);
    // The page itself was not reloaded: the tab is still Ideas.
    await expect(page.getByRole('tab', { name: 'Ideas' })).toHaveAttribute('aria-selected', 'true');
  });
});
