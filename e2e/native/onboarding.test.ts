// First launch in the real app, with a real keyring: gnome-keyring in a
// private D-Bus session (shell/tests/run_with_keyring.sh). A pasted key must
// land in the keyring and nowhere on disk in the clear; a provider button
// must reach the system browser while the window stays on the app.
// Screenshots of each step are saved for review.
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { afterAll, beforeAll, expect, test } from 'vitest';
import { callCredential, Session, startDriver, type Driver } from '../../testing/webdriver';
import { installFakeSystemBrowser } from '../../testing/fakeSystemBrowser';
import { filesHolding, pollUntil, privateHome } from '../../testing/appHome';

const app = process.env.CORVANTA_APP ?? '';
const { home, env: appEnv } = privateHome('corvanta-onboarding-');
const env: Record<string, string> = {
  ...appEnv,
  // The keyring script clears the display; the app needs it back.
  DISPLAY: process.env.DISPLAY ?? '',
  XAUTHORITY: process.env.XAUTHORITY ?? '',
};
const keyringScript = resolve('shell/tests/run_with_keyring.sh');
const screenshots = join(resolve(process.env.CORVANTA_REPORT_DIR ?? '.out'), 'screenshots');
const opened = join(home, 'opened.txt');

async function openedAddresses(expected: number): Promise<string[]> {
  const read = () => (existsSync(opened) ? readFileSync(opened, 'utf8').split('\n').filter(Boolean) : []);
  for (let attempt = 0; attempt < 100 && read().length < expected; attempt += 1) await new Promise((r) => setTimeout(r, 100));
  return read();
}

let driver: Driver;
let session: Session;

async function saveScreenshot(name: string): Promise<void> {
  mkdirSync(screenshots, { recursive: true });
  writeFileSync(join(screenshots, name), await session.screenshot());
}

beforeAll(async () => {
  expect(app, 'CORVANTA_APP names the app binary').not.toBe('');
  installFakeSystemBrowser({ home, XDG_DATA_HOME: env.XDG_DATA_HOME!, XDG_CONFIG_HOME: env.XDG_CONFIG_HOME! });
  driver = await startDriver(env, [keyringScript]);
  session = await Session.create(driver, app);
  await session.setScriptTimeout(20000);
}, 90000);

afterAll(async () => {
  await session?.close().catch(() => undefined);
  await driver?.stop();
});

test('first launch: the pages, a provider link to the system browser, and a pasted key kept in the keyring only', async () => {
  await session.navigate('corvanta://localhost/index.html');
  // The page marks its first painted frame; a screenshot before it shows only the empty container.
  await session.waitFor(`return performance.getEntriesByName('first-frame').length > 0;`);
  expect(await session.execute<string>(`return document.querySelector('h1').textContent;`)).toBe('Many Brains. One Agent.');
  await saveScreenshot('onboarding-page-1.png');

  await session.click('.cv-onboarding-skip');
  await session.waitFor(`return document.querySelector('h1')?.textContent === 'Add Your AI Key';`);
  await session.executeAsync<void>(`const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(() => done()));`);
  await saveScreenshot('onboarding-key-step.png');

  // Gemini's button: the address goes to the system browser, the window stays on the app.
  await session.click('a.cv-key-provider');
  expect(await openedAddresses(1)).toEqual(['https://aistudio.google.com/apikey']);
  expect(await session.currentUrl()).toBe('corvanta://localhost/index.html');

  const secret = `sk-ant-api03-${Date.now().toString(36)}-onboarding-secret`;
  await session.type('.cv-key-input', `  ${secret}  `);
  await session.click('.cv-key-form button[type="submit"]');
  await session.waitFor(`return !!document.querySelector('[role="tablist"]');`);
  await session.executeAsync<void>(`const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(() => done()));`);
  expect(await session.execute<string | null>(`return document.querySelector('[role="tab"][aria-selected="true"]')?.textContent;`)).toBe('💬Chat');
  await saveScreenshot('frame-chat.png');

  const status = await session.executeAsync<{ backend: string; fallback: boolean }>(callCredential, ['status', {}]);
  expect(status).toMatchObject({ backend: 'secret-service', fallback: false });
  expect(await session.executeAsync<unknown>(callCredential, ['get', { key: 'anthropic_api_key' }])).toEqual({ value: secret });
  expect(await session.execute<string>('return JSON.stringify(Object.assign({}, localStorage));')).not.toContain(secret);
  expect(await session.execute<string | null>(`return localStorage.getItem('cv_settings_onboarding_done');`)).toBe('true');

  // WebKit writes local storage in batches, in order: once a value set after
  // the onboarding is on disk, everything before it is too, and no file of
  // the app holds the key.
  const marker = `written-after-onboarding-${Date.now().toString(36)}`;
  await session.execute<void>(`localStorage.setItem('cv_test_marker', arguments[0]);`, [marker]);
  await pollUntil('the marker in a file on disk', () => filesHolding(home, marker).length > 0);
  expect(filesHolding(home, secret)).toEqual([]);
});
