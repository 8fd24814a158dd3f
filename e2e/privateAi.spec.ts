// The "🔒 Private AI" section in Chromium, as a plain browser (the page's own
// fetch): the probe of the five well-known local ports, the custom server
// test, the connected card, Disconnect, the setup guide, and accessibility.
// The fixed local ports are routed by the browser to real fake servers on
// free ports; a port "refused" or "hanging" is answered that way instead.
import { expect, test, type Page, type Route } from '@playwright/test';
import { seriousAxeViolations } from '../testing/axe';
import { sendJson, sendText, startFakeServer, type FakeHandler, type FakeServer } from '../testing/fakeHttpServer';
import { modelList } from '../testing/fakeLocalAi';

const PORTS = [11434, 1234, 8080, 8000, 5000];
type Candidate = string[] | 'refused' | 'hang';

let servers: FakeServer[] = [];

test.afterEach(async () => {
  await Promise.all(servers.map((server) => server.close()));
  servers = [];
});

async function start(handler: FakeHandler, cors = false): Promise<FakeServer> {
  const server = await startFakeServer(handler, '127.0.0.1', { cors });
  servers.push(server);
  return server;
}

const listing =
  (ids: string[]): FakeHandler =>
  (request, response) =>
    request.path === '/v1/models' ? sendJson(response, 200, modelList(ids)) : sendText(response, 404, '');

/** Routes each well-known port as told; ports not named refuse connections. Returns the servers by port. */
async function localPorts(page: Page, candidates: Partial<Record<number, Candidate>>): Promise<Map<number, FakeServer>> {
  const byPort = new Map<number, FakeServer>();
  for (const [port, candidate] of Object.entries(candidates)) {
    if (Array.isArray(candidate)) byPort.set(Number(port), await start(listing(candidate)));
  }
  await page.route(/^http:\/\/localhost:\d+\//, async (route: Route) => {
    const url = new URL(route.request().url());
    const candidate = candidates[Number(url.port)] ?? 'refused';
    if (candidate === 'hang') return; // never answered: the page's own time-out ends it
    const server = byPort.get(Number(url.port));
    if (!server) return route.abort('connectionrefused');
    const response = await route.fetch({ url: `${server.url}${url.pathname}` });
    // The browser needs CORS to read the reply; the fake, like Ollama, sends none.
    await route.fulfill({ response, headers: { ...response.headers(), 'access-control-allow-origin': '*' } });
  });
  return byPort;
}

async function openSection(page: Page, seed: Record<string, string> = {}) {
  await page.addInitScript((seed) => {
    if (localStorage.getItem('test-seeded')) return;
    localStorage.setItem('test-seeded', 'yes');
    localStorage.setItem('cv_settings_onboarding_done', 'true');
    for (const [key, value] of Object.entries(seed)) localStorage.setItem(key, value);
  }, seed);
  await page.goto('/');
  await page.getByRole('tab', { name: /Settings/ }).click();
  const section = page.getByRole('region', { name: '🔒 Private AI' });
  await section.scrollIntoViewIfNeeded();
  await expect(section.getByText('Run AI on your own hardware. Your data never touches our servers.')).toBeVisible();
  return section;
}

function storedSettings(page: Page): Promise<(string | null)[]> {
  return page.evaluate(() => ['private_server_url', 'private_server_enabled'].map((key) => localStorage.getItem(`cv_settings_${key}`)));
}

test.describe('Connect Your Computer', () => {
  const cases: [string, Partial<Record<number, Candidate>>, number, string[]][] = [
    ['Ollama and LM Studio both running: Ollama, and LM Studio is never asked', { 11434: ['llama3.2:3b', 'qwen3:8b'], 1234: ['lm-model'] }, 11434, ['llama3.2:3b', 'qwen3:8b']],
    ['nothing on 11434, no models on 1234: LocalAI on 8080', { 1234: [], 8080: ['local-model'] }, 8080, ['local-model']],
  ];
  for (const [name, candidates, port, models] of cases) test(name, async ({ page }) => {
    const byPort = await localPorts(page, candidates);
    const section = await openSection(page);
    await section.getByRole('button', { name: /Connect Your Computer/ }).click();
    // What answers on a well-known port is shown before anything is stored or sent to it.
    const confirm = page.getByRole('alertdialog');
    const name = port === 11434 ? 'Ollama' : 'LocalAI';
    await expect(confirm.getByRole('heading')).toHaveText(`Connect to ${name}?`);
    await expect(confirm.locator('.cv-dialog-message')).toHaveText(
      `Found ${name} at http://localhost:${port} with ${models.length} model${models.length > 1 ? 's' : ''}.\n\nYour chats will be sent to this address.`,
    );
    expect(await storedSettings(page)).toEqual([null, null]);
    await confirm.getByRole('button', { name: 'Connect' }).click();
    const card = section.getByRole('group', { name: '⚡ Your Computer' });
    await expect(card).toBeVisible();
    await expect(card.getByText('● Online')).toBeVisible();
    await expect(card.getByText(`http://localhost:${port}`, { exact: true })).toBeVisible();
    await expect(card.getByRole('listitem')).toHaveText(models.map((model) => `• ${model}`));
    expect(await storedSettings(page)).toEqual([`http://localhost:${port}`, 'true']);
    for (const [otherPort, server] of byPort) if (PORTS.indexOf(otherPort) > PORTS.indexOf(port)) expect(server.requests).toEqual([]);
  });

  test('a found server the user cancels is not connected, and the stored connection stays', async ({ page }) => {
    await localPorts(page, { 11434: ['qwen3:8b'] });
    const section = await openSection(page, { cv_settings_private_server_url: 'http://192.168.1.10:11434', cv_settings_private_server_enabled: 'true' });
    await section.getByRole('button', { name: /Connect Your Computer/ }).click();
    await page.getByRole('alertdialog').getByRole('button', { name: 'Cancel' }).click();
    await expect(page.getByRole('alertdialog')).toHaveCount(0);
    await expect(section.getByRole('button', { name: /Connect Your Computer/ })).toBeEnabled();
    await expect(section.getByRole('group', { name: '⚡ Your Computer' })).toHaveCount(0);
    expect(await storedSettings(page)).toEqual(['http://192.168.1.10:11434', 'true']);
  });

  test('every port hanging: after the 3-second probes the setup guide shows, with the app origin in the command', async ({ page }) => {
    test.setTimeout(60_000);
    await localPorts(page, Object.fromEntries(PORTS.map((port) => [port, 'hang'])));
    const section = await openSection(page);
    const connect = section.getByRole('button', { name: /Connect Your Computer/ });
    await connect.click();
    await expect(section.getByText('Scanning...')).toBeVisible();
    await expect(connect).toBeDisabled();
    const guide = section.getByRole('region', { name: '📋 Quick Setup (2 minutes)' });
    await expect(guide).toBeVisible({ timeout: 30_000 });
    await expect(guide.getByText('OLLAMA_ORIGINS=corvanta://localhost ollama serve')).toBeVisible();
    await expect(guide.getByText('Run this instead of plain "ollama serve".')).toBeVisible();
    await expect(guide.getByRole('link', { name: /ollama\.com\/download/ })).toHaveAttribute('href', 'https://ollama.com/download');
    await expect(connect).toBeEnabled();
    expect(await storedSettings(page)).toEqual([null, null]);
    expect(await seriousAxeViolations(page, 'section[aria-labelledby="cv-section--private-ai"]')).toEqual([]);
  });
});

test.describe('custom server', () => {
  test('a trailing "/" is stored, the card lists the models, Refresh asks again, Disconnect forgets it', async ({ page }) => {
    const server = await start(listing(['qwen3:8b', 'llama3.1:8b']), true);
    const section = await openSection(page);
    await section.getByRole('button', { name: '⚙️ Advanced: Connect custom server' }).click();
    await section.getByLabel('Server URL').fill(`${server.url}/`);
    await section.getByRole('button', { name: '🔗 Test & Connect' }).click();
    const card = section.getByRole('group', { name: '🔗 Custom Server' });
    await expect(card.getByRole('listitem')).toHaveText(['• qwen3:8b', '• llama3.1:8b']);
    expect(await storedSettings(page)).toEqual([`${server.url}/`, 'true']);
    expect(server.requests.filter((request) => request.method === 'GET').map((request) => request.path)).toEqual(['/v1/models']);

    await card.getByRole('button', { name: '🔄 Refresh' }).click();
    await expect.poll(() => server.requests.filter((request) => request.method === 'GET').length).toBe(2);
    expect(await seriousAxeViolations(page, 'section[aria-labelledby="cv-section--private-ai"]')).toEqual([]);

    await card.getByRole('button', { name: 'Disconnect' }).click();
    await expect(section.getByRole('button', { name: /Connect Your Computer/ })).toBeVisible();
    await expect(card).toHaveCount(0);
    expect(await page.evaluate(() => ['private_server_url', 'private_server_enabled'].map((key) => localStorage.getItem(`cv_settings_${key}`)))).toEqual(['', 'false']);
  });

  const cases: [string, FakeHandler | null, string, string][] = [
    ['no models: connected, no card, zero counted', listing([]), '✅ Connected! Models: 0', 'rgb(52, 211, 153)'],
    ['an error status', (_request, response) => sendText(response, 401, 'unauthorized'), '❌ HTTP 401', 'rgb(248, 113, 113)'],
    ['no address', null, '❌ Enter server URL', 'rgb(248, 113, 113)'],
  ];
  for (const [name, handler, status, colour] of cases) test(name, async ({ page }) => {
    const address = handler ? (await start(handler, true)).url : '';
    const section = await openSection(page);
    await section.getByRole('button', { name: '⚙️ Advanced: Connect custom server' }).click();
    await section.getByLabel('Server URL').fill(address);
    await section.getByRole('button', { name: '🔗 Test & Connect' }).click();
    const line = section.getByRole('status');
    await expect(line).toHaveText(status);
    await expect(line).toHaveCSS('color', colour);
    await expect(section.getByRole('group')).toHaveCount(0);
  });
});
