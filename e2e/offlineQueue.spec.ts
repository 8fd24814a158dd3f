// Questions asked with no network, in Chromium on the built app: queued and
// shown as such, counted in the offline banner, cancellable, kept across a
// restart, and answered in order once the network is back. The hosted proxy
// is a fake service on loopback.
import { expect, test, type Page } from '@playwright/test';
import { useChatFakes } from '../testing/chatFakes';
import { collectPageErrors } from '../testing/pageErrors';
import { replyJson } from '../testing/fakeService';
import { routeOutsideServices, skipOnboarding } from '../testing/outsideServices';

const APP_ORIGIN = `http://127.0.0.1:${process.env.CORVANTA_PREVIEW_PORT}`;

const fakes = useChatFakes();

test.beforeEach(() => {
  // Each answer names its question, so the order shows.
  fakes.proxy.answer((request, response) => {
    const { messages } = JSON.parse(request.body) as { messages: { content: string }[] };
    void replyJson({ content: `Answer to: ${messages[messages.length - 1]!.content}`, model: 'gemini-2.5-flash', tokensUsed: 3 })(request, response);
  });
});

async function openChat(page: Page, values: Record<string, string> = {}): Promise<void> {
  await skipOnboarding(page);
  await page.addInitScript((entries) => {
    if (sessionStorage.getItem('seeded')) return;
    sessionStorage.setItem('seeded', '1');
    for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
  }, values);
  await routeOutsideServices(page, { proxyBaseUrl: fakes.proxy, knowledgeBaseUrl: fakes.knowledge }, APP_ORIGIN);
  await page.goto('/');
  await expect(page.getByRole('heading', { name: 'Corvanta' })).toBeVisible();
  // Everything the page loads later (the streaming clients, the Markdown renderer) is in before
  // the network goes: here they come from the preview server, which going offline cuts off too,
  // while the app loads them from its own scheme, which no outage reaches.
  await page.waitForLoadState('networkidle');
  await page.waitForFunction(() =>
    ['/streamedChat-', '/markdown-'].every((chunk) => performance.getEntriesByType('resource').some((entry) => entry.name.includes(chunk))),
  );
}

const field = (page: Page) => page.getByRole('textbox', { name: 'Message' });
const queuedList = (page: Page) => page.getByRole('list', { name: 'Queued questions' });
const banner = (page: Page) => page.getByRole('status').filter({ hasText: '📵 Offline — messages will queue for later' });

async function sendText(page: Page, text: string): Promise<void> {
  await field(page).fill(text);
  await page.getByRole('button', { name: 'Send' }).click();
}

test('sent offline: queued, counted, cancellable; back online: answered in order', async ({ page, context }) => {
  const errors = collectPageErrors(page);
  await openChat(page);
  await context.setOffline(true);
  await expect(banner(page)).toBeVisible();

  for (const text of ['what is the weather in Lisbon', 'how tall is Everest', 'explain quantum physics']) {
    await sendText(page, text);
    await expect(queuedList(page).getByText(text)).toBeVisible();
  }
  await expect(page.getByText(/Your question is \*?\*?queued/).first()).toBeVisible();
  await expect(queuedList(page).getByRole('listitem')).toHaveCount(3);
  await expect(banner(page)).toContainText('3 queued');

  await page.getByRole('button', { name: 'Cancel queued question: how tall is Everest' }).click();
  await expect(queuedList(page).getByRole('listitem')).toHaveCount(2);
  await expect(banner(page)).toContainText('2 queued');
  expect(fakes.proxy.requests).toHaveLength(0);

  await context.setOffline(false);
  await expect(banner(page)).toHaveCount(0);
  await expect(page.getByText('🌐 Back online! Processing 2 queued questions...')).toBeVisible();
  await expect(page.getByText('Answer to: explain quantum physics')).toBeVisible();
  await expect(queuedList(page)).toHaveCount(0);
  const answers = await page.getByRole('article').filter({ hasText: 'Answer to:' }).allTextContents();
  expect(answers.map((text) => text.match(/Answer to: [^\n]*?(Lisbon|physics)/)?.[1])).toEqual(['Lisbon', 'physics']);
  expect(fakes.proxy.requests.filter((r) => r.path.startsWith('/api/chat'))).toHaveLength(2);
  expect(errors).toEqual([]);
});

test('a question queued before a restart is shown and answered when the app starts online', async ({ page }) => {
  const queue = [{ id: 1, message: 'how tall is Everest', status: 'queued', created_at: '2025-03-01T08:00:00.000Z' }];
  await openChat(page, { cv_offline_queue: JSON.stringify(queue) });
  await expect(page.getByText('Answer to: how tall is Everest')).toBeVisible();
  await expect(queuedList(page)).toHaveCount(0);
  const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('cv_offline_queue') ?? '[]') as { status: string }[]);
  expect(stored.map((e) => e.status)).toEqual(['resubmitted']);
});
