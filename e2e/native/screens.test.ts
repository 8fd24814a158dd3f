// The Explore, Ideas and Offline tabs in the real app: this web view has no
// WebGPU, so the Offline tab says so and sends the user to Settings. A
// screenshot of each tab is saved for review next to the other test results.
import { mkdirSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { afterAll, beforeAll, expect, test } from 'vitest';
import { Session, startDriver, type Driver } from '../../testing/webdriver';
import { privateHome } from '../../testing/appHome';

const app = process.env.CORVANTA_APP ?? '';
const { env } = privateHome('corvanta-screens-');
const shots = join(resolve(process.env.CORVANTA_REPORT_DIR ?? '.out/test'), 'screenshots');

let driver: Driver;
let session: Session;

/** Runs `script` (a function body returning a value) until it returns something truthy. */
async function waitFor<T>(script: string, what: string): Promise<T> {
  let last: T | null = null;
  for (let attempt = 0; attempt < 300; attempt += 1) {
    last = await session.execute<T>(script);
    if (last) return last;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`Gave up waiting for ${what} (last answer: ${JSON.stringify(last)})`);
}

async function saveShot(name: string): Promise<void> {
  // The screenshot is the last painted frame: let two frames pass after the last change.
  await session.executeAsync('const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(() => done(true)));');
  mkdirSync(shots, { recursive: true });
  writeFileSync(join(shots, `${name}.png`), await session.screenshot());
}

async function openTab(name: string, title: string): Promise<void> {
  await session.click(`#cv-tab-${name.toLowerCase()}`);
  await waitFor<boolean>(
    `return [...document.querySelectorAll('#cv-panel-${name.toLowerCase()} h1')].some((h) => h.textContent === ${JSON.stringify(title)});`,
    `the ${name} tab's title`,
  );
}

beforeAll(async () => {
  expect(app, 'CORVANTA_APP names the app binary').not.toBe('');
  driver = await startDriver(env);
  session = await Session.create(driver, app);
  await session.navigate('corvanta://localhost/index.html');
  // Straight to the tabs: onboarding has its own tests.
  await session.execute("localStorage.setItem('cv_settings_onboarding_done', 'true');");
  await session.navigate('corvanta://localhost/index.html');
  await waitFor<boolean>("return !!document.querySelector('[role=tablist]');", 'the tab bar');
}, 60000);

afterAll(async () => {
  await session?.close().catch(() => undefined);
  await driver?.stop();
});

test('the Offline tab says WebGPU is not supported, offers no WebGPU download, and its link opens Settings', async () => {
  await openTab('Offline', '⚡ Offline AI');
  const card = await waitFor<string>(
    "const t = document.querySelector('#cv-offline-webgpu')?.textContent; return t && !t.includes('Checking') ? t : '';",
    'the WebGPU check',
  );
  expect(card).toBe('❌ WebGPU Not Supported');
  const page = await session.execute<{ text: string; buttons: string[] }>(
    "const panel = document.querySelector('#cv-panel-offline'); return { text: panel.textContent, buttons: [...panel.querySelectorAll('.cv-offline-webgpu-models li button')].map((b) => b.textContent) };",
  );
  expect(page.text).toContain("Your browser doesn't support WebGPU. Try Chrome 113+ or Edge 113+.");
  expect(page.text).toContain('Llama 3.2 1B');
  expect(page.buttons).toEqual([]);
  await saveShot('offline');

  await session.click('.cv-offline-link');
  await waitFor<boolean>("return document.querySelector('#cv-tab-settings')?.getAttribute('aria-selected') === 'true';", 'the Settings tab');
  expect(await session.execute<boolean>("return !document.querySelector('#cv-panel-settings').hidden;")).toBe(true);
});

test('the Explore tab shows its three cards', async () => {
  await openTab('Explore', 'Explore');
  const cards = await session.execute<string[]>("return [...document.querySelectorAll('.cv-explore-card-title')].map((t) => t.textContent);");
  expect(cards).toEqual(['Timeline', 'Habits & Insights', 'Task Queue']);
  await saveShot('explore');
});

test('the Ideas tab shows the integrations list', async () => {
  await openTab('Ideas', '🔌 Integrations');
  // No hosted service is reachable from the test machine: the built-in list shows.
  const count = await waitFor<number>("return document.querySelectorAll('.cv-ideas-card').length;", 'the integrations list');
  expect(count).toBeGreaterThan(0);
  await saveShot('ideas');
});
