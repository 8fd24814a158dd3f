// The Offline tab in Chromium, inside the real frame: without WebGPU nothing
// offers a download and the card points to Settings; with Chromium's software
// WebGPU adapter and a stand-in engine behind the runtime, downloads, progress,
// activation, the test chat and unloading.
import { chromium, expect, test, type Browser, type Page } from '@playwright/test';
import { startAppHarness, type AppHarness } from '../testing/appHarness';
import { seriousAxeViolations } from '../testing/axe';
import { collectPageErrors } from '../testing/pageErrors';
import { saveScreenshot } from '../testing/screenshots';

let harness: AppHarness;

// Whole flows through the built app on a shared two-core machine.
test.describe.configure({ timeout: 120_000 });

test.beforeAll(async () => {
  harness = await startAppHarness();
});
test.afterAll(() => harness?.close());

async function openOffline(page: Page): Promise<void> {
  await page.goto(harness.pageUrl);
  await page.getByRole('tab', { name: 'Offline' }).click();
  await expect(page.getByRole('heading', { name: '⚡ Offline AI' })).toBeVisible();
}

async function expectNoSeriousAxeViolations(page: Page): Promise<void> {
  expect(await seriousAxeViolations(page, '#cv-panel-offline')).toEqual([]);
}

const card = (page: Page, name: string) => page.getByRole('listitem', { name: new RegExp(`^${name}`) });

/** The stand-in engine's loads that have not finished, as model ids. */
const pendingLoads = (page: Page) => page.evaluate(() => globalThis.corvantaEngine!.pending.map((load) => load.modelId));

test.describe('without WebGPU', () => {
  test('says so, lists every model with no button, and its link opens Settings', async ({ page }) => {
    const errors = collectPageErrors(page);
    await openOffline(page);
    await expect(page.getByRole('heading', { name: '❌ WebGPU Not Supported' })).toBeVisible();
    await expect(page.getByText("Your browser doesn't support WebGPU. Try Chrome 113+ or Edge 113+.")).toBeVisible();

    const models = page.getByRole('list').filter({ has: page.getByRole('heading', { name: 'Gemma 2B' }) });
    await expect(models.getByRole('listitem')).toHaveText([
      /^Phi-3\.5 Mini2\.1 GBMicrosoft — great for fact-checking and logic$/,
      /^Gemma 2B1\.4 GBGoogle — fast, good for quick tasks$/,
      /^Llama 3\.2 1B0\.9 GBMeta — ultra-fast, minimal RAM$/,
    ]);
    await expect(models.getByRole('button')).toHaveCount(0);
    await expect(page.getByRole('heading', { name: '💬 Test Local AI' })).toHaveCount(0);
    await expect(page.getByText('☁️ + ⚡ Hybrid Mode')).toBeVisible();
    await expectNoSeriousAxeViolations(page);

    await page.getByRole('button', { name: 'Settings → "⚡ Connect Your Computer"' }).click();
    await expect(page.getByRole('tab', { name: 'Settings' })).toHaveAttribute('aria-selected', 'true');
    expect(errors).toEqual([]);
  });
});

test.describe('with a software WebGPU adapter', () => {
  let browser: Browser;
  let page: Page;
  let errors: string[];

  test.beforeAll(async ({ launchOptions }) => {
    // Chromium offers its software adapter only with these switches.
    browser = await chromium.launch({ ...launchOptions, args: [...(launchOptions.args ?? []), '--enable-unsafe-webgpu', '--enable-unsafe-swiftshader'] });
  });
  test.afterAll(() => browser?.close());

  test.beforeEach(async () => {
    const context = await browser.newContext({ viewport: { width: 420, height: 780 } });
    page = await context.newPage();
    errors = collectPageErrors(page);
    await openOffline(page);
    await expect(page.getByRole('heading', { name: '✅ WebGPU Available' })).toBeVisible();
  });
  test.afterEach(async () => {
    expect(errors).toEqual([]);
    await page.context().close();
  });

  async function download(name: string): Promise<void> {
    await page.getByRole('button', { name: `Download ${name}` }).click();
    await expect.poll(() => pendingLoads(page)).toHaveLength(1);
    await page.evaluate(() => globalThis.corvantaEngine!.pending[0]!.finish());
    await expect(card(page, name)).toContainText('✅');
  }

  test('a download shows rounded progress, then the model is active with its test card; a question streams its answer', async () => {
    await page.getByRole('button', { name: 'Download Gemma 2B' }).click();
    const bar = page.getByRole('progressbar', { name: 'Loading Gemma 2B' });
    await expect(bar).toHaveAttribute('aria-valuenow', '0');
    await expect(card(page, 'Gemma 2B')).toContainText('Starting download...');
    await expect(card(page, 'Gemma 2B').getByRole('button')).toHaveCount(0);

    await expect.poll(() => pendingLoads(page)).toEqual(['gemma-2-2b-it-q4f16_1-MLC']);
    await page.evaluate(() => globalThis.corvantaEngine!.pending[0]!.report(0.376, 'Fetching param cache[3/10]: 530MB fetched'));
    await expect(bar).toHaveAttribute('aria-valuenow', '38');
    expect(await bar.locator('div').evaluate((fill) => fill.style.width)).toBe('38%');
    await expect(card(page, 'Gemma 2B')).toContainText('Fetching param cache[3/10]: 530MB fetched');
    await expectNoSeriousAxeViolations(page);
    await saveScreenshot(page, 'chromium-offline-downloading');

    await page.evaluate(() => globalThis.corvantaEngine!.pending[0]!.finish());
    await expect(page.getByRole('listitem', { name: 'Gemma 2B, active' })).toContainText('Gemma 2B ✅');
    await expect(bar).toHaveCount(0);
    await expect(page.getByText('Chat with Gemma 2B — 100% on your device')).toBeVisible();
    expect(await page.evaluate(() => localStorage.getItem('cv_settings_offline_active_model'))).toBe('gemma-2b');

    const question = page.getByRole('textbox', { name: 'Question for the local AI' });
    const ask = page.getByRole('button', { name: '⚡ Ask Local AI' });
    await expect(ask).toBeDisabled();
    await question.fill('   ');
    await expect(ask).toBeDisabled();
    await question.press('Enter');
    expect(await page.evaluate(() => globalThis.corvantaEngine!.requests.length)).toBe(0);

    await page.evaluate(() => {
      globalThis.corvantaEngine!.holdPieces = true;
    });
    await question.fill(' What is WebGPU? ');
    await ask.click();
    await expect(page.getByRole('button', { name: '⏳ Generating...' })).toBeDisabled();
    await expect(question).not.toBeEditable();
    await page.evaluate(() => globalThis.corvantaEngine!.releasePieces(1));
    await expect(page.getByRole('status', { name: 'Answer' })).toHaveText('Hello');
    await page.evaluate(() => globalThis.corvantaEngine!.releasePieces(2));
    await expect(page.getByRole('status', { name: 'Answer' })).toHaveText('Hello from the device.');
    await expect(ask).toBeEnabled();
    await expect(question).toHaveValue(' What is WebGPU? ');
    expect(await page.evaluate(() => globalThis.corvantaEngine!.requests.map((r) => r.messages))).toEqual([
      [
        { role: 'system', content: 'You are a helpful assistant. Be concise.' },
        { role: 'user', content: 'What is WebGPU?' },
      ],
    ]);
    await expectNoSeriousAxeViolations(page);
    await saveScreenshot(page, 'chromium-offline-test-chat');
  });

  test('loading a second model leaves the first on "Activate", and activating it switches back', async () => {
    await download('Gemma 2B');
    await download('Phi-3.5 Mini');
    await expect(page.getByRole('listitem').filter({ hasText: '✅' })).toHaveText([/^Phi-3\.5 Mini ✅/]);
    await expect(card(page, 'Gemma 2B')).not.toContainText('✅');
    await expect(card(page, 'Gemma 2B').getByRole('button')).toHaveText('Activate');
    await expect(card(page, 'Phi-3.5 Mini').getByRole('button')).toHaveCount(0);
    await expect(card(page, 'Llama 3.2 1B').getByRole('button')).toHaveText('Download');
    await page.getByRole('heading', { name: 'Available Models' }).scrollIntoViewIfNeeded();
    await saveScreenshot(page, 'chromium-offline-activate');

    await card(page, 'Gemma 2B').getByRole('button', { name: 'Activate Gemma 2B' }).click();
    await expect.poll(() => pendingLoads(page)).toHaveLength(1);
    await page.evaluate(() => globalThis.corvantaEngine!.pending[0]!.finish());
    await expect(page.getByRole('listitem', { name: 'Gemma 2B, active' })).toBeVisible();
    await expect(card(page, 'Phi-3.5 Mini').getByRole('button')).toHaveText('Activate');
  });

  test('a second download while one runs marks its own card as error', async () => {
    await page.getByRole('button', { name: 'Download Gemma 2B' }).click();
    await expect.poll(() => pendingLoads(page)).toHaveLength(1);
    await page.getByRole('button', { name: 'Download Llama 3.2 1B' }).click();
    await expect(card(page, 'Llama 3.2 1B')).toContainText('❌ Another model is loading');
    await expect(card(page, 'Llama 3.2 1B').getByRole('button')).toHaveCount(0);
    await expect(page.getByRole('progressbar', { name: 'Loading Gemma 2B' })).toBeVisible();
    await expectNoSeriousAxeViolations(page);
  });

  test('unload resets every card, hides the test card and clears the setting', async () => {
    await download('Gemma 2B');
    await download('Llama 3.2 1B');
    await page.getByRole('button', { name: 'Unload model (free memory)' }).click();
    await expect(page.getByRole('heading', { name: '💬 Test Local AI' })).toHaveCount(0);
    for (const name of ['Phi-3.5 Mini', 'Gemma 2B', 'Llama 3.2 1B']) {
      await expect(card(page, name).getByRole('button')).toHaveText('Download');
      await expect(card(page, name)).not.toContainText('✅');
    }
    expect(await page.evaluate(() => localStorage.getItem('cv_settings_offline_active_model'))).toBe('');
    expect(await page.evaluate(() => globalThis.corvantaEngine!.unloaded)).toEqual(['gemma-2-2b-it-q4f16_1-MLC', 'Llama-3.2-1B-Instruct-q4f16_1-MLC']);
  });

  test('a fresh launch starts with no test card even when a model was remembered', async () => {
    await download('Gemma 2B');
    await page.reload();
    await page.getByRole('tab', { name: 'Offline' }).click();
    await expect(page.getByRole('heading', { name: '✅ WebGPU Available' })).toBeVisible();
    await expect(page.getByRole('heading', { name: '💬 Test Local AI' })).toHaveCount(0);
    await expect(card(page, 'Gemma 2B').getByRole('button')).toHaveText('Download');
  });
});
