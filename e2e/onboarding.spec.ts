// First launch: the introduction pages, the key step and the way into the
// tabbed frame, against a credential store that answers like the native one.
import { expect, test, type Page } from '@playwright/test';
import { seriousViolations } from '../testing/axeCheck';
import { startFakeCredentialBridge, type FakeCredentialBridge } from '../testing/fakeCredentialBridge';
import { quietOutsideServices } from '../testing/outsideServices';
import { collectPageErrors } from '../testing/pageErrors';

let bridge: FakeCredentialBridge;

test.beforeEach(async ({ page }) => {
  bridge = await startFakeCredentialBridge();
  await bridge.install(page);
  await quietOutsideServices(page);
  // The providers' pages never load from the outside world in a test.
  await page.context().route(/^https:\/\/(aistudio\.google|console\.anthropic|platform\.openai)\.com\//, (route) =>
    route.fulfill({ contentType: 'text/html', body: '<title>key page</title>' }),
  );
});

test.afterEach(async () => {
  await bridge.close();
});

function localStorageText(page: Page): Promise<string> {
  return page.evaluate(() => JSON.stringify(Object.assign({}, localStorage)));
}

async function openKeyStep(page: Page): Promise<void> {
  await page.goto('/');
  await page.getByRole('button', { name: 'Skip', exact: true }).click();
  await expect(page.getByRole('heading', { name: 'Add Your AI Key' })).toBeVisible();
}

const chatTab = (page: Page) => page.getByRole('tab', { name: 'Chat' });

test('first launch: two pages, the key step, a saved key, then Chat; the next launch opens Chat directly', async ({ page }) => {
  // One long walk with two full-page axe runs.
  test.slow();
  const errors = collectPageErrors(page);
  await page.goto('/');

  await expect(page.getByRole('heading', { name: 'Many Brains. One Agent.' })).toBeVisible();
  await expect(page.getByText('Corvanta picks the best AI for each task — on your phone or online.')).toBeVisible();
  await expect(page.getByRole('listitem')).toHaveText(['⚡ Offline AI for quick answers', '🌐 Online AI for complex tasks', '🔒 Your data stays on your device']);
  await expect(page.getByRole('img', { name: 'Page 1 of 2' })).toBeVisible();
  // The details box is as wide as the window minus 64.
  expect((await page.getByRole('list').boundingBox())?.width).toBe(420 - 64);
  await expect(page.getByRole('tablist')).toHaveCount(0);
  expect(await seriousViolations(page)).toEqual([]);

  await page.getByRole('button', { name: 'Next' }).click();
  await expect(page.getByRole('heading', { name: 'Works Even Offline' })).toBeVisible();
  await expect(page.getByRole('listitem')).toHaveText([
    '✈️ "Find flights to Tokyo next week"',
    '📧 "Draft a reply to that email"',
    '🔍 "Research best restaurants in Dubai"',
  ]);
  await expect(page.getByRole('img', { name: 'Page 2 of 2' })).toBeVisible();
  await expect(page.getByRole('button', { name: 'Skip', exact: true })).toHaveCount(0);

  await page.getByRole('button', { name: 'Set Up AI' }).click();
  await expect(page.getByRole('heading', { name: 'Add Your AI Key' })).toBeVisible();
  await expect(page.getByText('Accepts: sk-ant-oat01-... (Claude OAuth) · sk-ant-... (Claude API) · sk-... (OpenAI) · AIza... (Gemini)')).toBeVisible();
  await expect(page.getByText('🔒 Your key is stored only on this device. We never see it.')).toBeVisible();
  expect(await seriousViolations(page)).toEqual([]);

  const field = page.getByRole('textbox', { name: 'API key' });
  await expect(field).toHaveAttribute('type', 'password');
  await expect(field).toHaveAttribute('placeholder', 'Paste any API key or token here...');
  const save = page.getByRole('button', { name: 'Save & Start' });
  await expect(save).toHaveCSS('opacity', '0.5');
  await field.fill('sk-ant-api03-first-launch');
  await expect(save).toHaveCSS('opacity', '1');
  await save.click();

  await expect(chatTab(page)).toHaveAttribute('aria-selected', 'true');
  expect(Object.fromEntries(bridge.values)).toEqual({ anthropic_api_key: 'sk-ant-api03-first-launch' });
  expect(await page.evaluate(() => localStorage.getItem('cv_settings_onboarding_done'))).toBe('true');
  expect(await localStorageText(page)).not.toContain('first-launch');

  await page.reload();
  await expect(chatTab(page)).toHaveAttribute('aria-selected', 'true');
  await expect(page.getByRole('heading', { name: 'Many Brains. One Agent.' })).toHaveCount(0);
  expect(errors).toEqual([]);
});

const KEYS: [string, string, string][] = [
  ['sk-ant-oat01-oauth-token', 'anthropic_oauth_token', 'sk-ant-oat01-oauth-token'],
  ['sk-ant-api03-api-key', 'anthropic_api_key', 'sk-ant-api03-api-key'],
  ['sk-proj-openai-key', 'openai_api_key', 'sk-proj-openai-key'],
  ['AIzaSyGeminiKey', 'google_api_key', 'AIzaSyGeminiKey'],
  ['gsk_some-other-key', 'openai_api_key', 'gsk_some-other-key'],
  ['   sk-ant-oat01-with-blanks \t', 'anthropic_oauth_token', 'sk-ant-oat01-with-blanks'],
];

for (const [typed, setting, stored] of KEYS) {
  test(`the key ${JSON.stringify(typed)} lands under ${setting}`, async ({ page }) => {
    await openKeyStep(page);
    await page.getByRole('textbox', { name: 'API key' }).fill(typed);
    await page.getByRole('button', { name: 'Save & Start' }).click();
    await expect(chatTab(page)).toHaveAttribute('aria-selected', 'true');
    expect(Object.fromEntries(bridge.values)).toEqual({ [setting]: stored });
    expect(await localStorageText(page)).not.toContain(stored);
  });
}

for (const stored of ['false', '1', '']) {
  test(`a stored onboarding_done of ${JSON.stringify(stored)} still shows onboarding`, async ({ page }) => {
    await page.goto('/');
    await page.evaluate((value) => localStorage.setItem('cv_settings_onboarding_done', value), stored);
    await page.reload();
    await expect(page.getByRole('heading', { name: 'Many Brains. One Agent.' })).toBeVisible();
    await expect(page.getByRole('tablist')).toHaveCount(0);
  });
}

test('"Skip for now" stores nothing and the next launch opens Chat', async ({ page }) => {
  await openKeyStep(page);
  await page.getByRole('textbox', { name: 'API key' }).fill('sk-typed-but-skipped');
  await page.getByRole('button', { name: "Skip for now — I'll add it later in Settings" }).click();
  await expect(chatTab(page)).toHaveAttribute('aria-selected', 'true');
  expect(bridge.values.size).toBe(0);
  await page.reload();
  await expect(chatTab(page)).toHaveAttribute('aria-selected', 'true');
});

test('a blank key is refused with an alert and nothing is stored', async ({ page }) => {
  await openKeyStep(page);
  await page.getByRole('textbox', { name: 'API key' }).fill('   ');
  await page.getByRole('button', { name: 'Save & Start' }).click();
  const alert = page.getByRole('alertdialog', { name: 'No key entered' });
  await expect(alert).toHaveAccessibleDescription('Please paste your API key or tap "Skip for now"');
  await page.keyboard.press('Escape');
  await expect(alert).toHaveCount(0);
  expect(bridge.requests.filter((r) => r.path === '/credential/set')).toEqual([]);
});

test('a store that refuses the key keeps the user on the key step, and a retry can succeed', async ({ page }) => {
  bridge.refuseWrites = 'Cannot store anthropic_api_key: the keyring is locked';
  await openKeyStep(page);
  const field = page.getByRole('textbox', { name: 'API key' });
  await field.fill('sk-ant-api03-refused');
  await page.getByRole('button', { name: 'Save & Start' }).click();
  const alert = page.getByRole('alertdialog', { name: 'Error' });
  await expect(alert).toHaveAccessibleDescription('Could not save key. Try again.');
  await page.keyboard.press('Enter');
  await expect(page.getByRole('heading', { name: 'Add Your AI Key' })).toBeVisible();
  await expect(field).toHaveValue('sk-ant-api03-refused');
  await expect(page.getByRole('button', { name: 'Save & Start' })).toBeEnabled();
  expect(await page.evaluate(() => localStorage.getItem('cv_settings_onboarding_done'))).toBeNull();

  bridge.refuseWrites = null;
  await page.getByRole('button', { name: 'Save & Start' }).click();
  await expect(chatTab(page)).toHaveAttribute('aria-selected', 'true');
  expect(Object.fromEntries(bridge.values)).toEqual({ anthropic_api_key: 'sk-ant-api03-refused' });
});

const PROVIDERS: [string, string][] = [
  ['Gemini', 'https://aistudio.google.com/apikey'],
  ['Claude', 'https://console.anthropic.com/settings/keys'],
  ['OpenAI', 'https://platform.openai.com/api-keys'],
];

for (const [name, address] of PROVIDERS) {
  test(`the ${name} button opens its key page in a new window and the app stays`, async ({ page }) => {
    await openKeyStep(page);
    const popup = page.waitForEvent('popup');
    await page.getByRole('link', { name: new RegExp(`^${name} `) }).click();
    expect((await popup).url()).toBe(address);
    await expect(page.getByRole('heading', { name: 'Add Your AI Key' })).toBeVisible();
  });
}

test('the keyboard reaches every control in visual order, and Enter and Space activate them', async ({ page }) => {
  await page.goto('/');
  await expect(page.getByRole('heading', { name: 'Many Brains. One Agent.' })).toBeVisible();
  await page.keyboard.press('Tab');
  await expect(page.getByRole('button', { name: 'Skip', exact: true })).toBeFocused();
  await page.keyboard.press('Tab');
  await expect(page.getByRole('button', { name: 'Next' })).toBeFocused();
  await page.keyboard.press('Space');
  await expect(page.getByRole('heading', { name: 'Works Even Offline' })).toBeVisible();
  await expect(page.getByRole('button', { name: 'Set Up AI' })).toBeFocused();
  await page.keyboard.press('Enter');

  await expect(page.getByRole('heading', { name: 'Add Your AI Key' })).toBeFocused();
  const order = ['Gemini (FREE): get an API key', 'Claude (PAID): get an API key', 'OpenAI (PAID): get an API key', 'API key', 'Save & Start', "Skip for now — I'll add it later in Settings"];
  const reached: string[] = [];
  for (let i = 0; i < order.length; i += 1) {
    await page.keyboard.press('Tab');
    reached.push(await page.evaluate(() => {
      const element = document.activeElement as HTMLElement;
      return element.getAttribute('aria-label') ?? element.textContent ?? '';
    }));
  }
  expect(reached).toEqual(order);
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.type('AIzaSyTypedByKeyboard');
  await page.keyboard.press('Enter');
  await expect(chatTab(page)).toHaveAttribute('aria-selected', 'true');
  expect(Object.fromEntries(bridge.values)).toEqual({ google_api_key: 'AIzaSyTypedByKeyboard' });
});
