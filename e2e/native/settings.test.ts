// The settings page in the real app (a test build) under Xvfb, against a
// private keyring and fake services on loopback: keys saved from the page
// land in the keyring, a backup is written through GTK's save dialog, a
// backup is read through the open dialog, and sign-in with Google goes
// through a stand-in system browser and back, ending with the session in the
// keyring. A screenshot of the page is kept for review.
import { execFileSync, spawn, type ChildProcess } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { appVersion } from '../../testing/appVersion';
import { FAKE_ANON_KEY, startFakeAccountService, type FakeAccountService } from '../../testing/fakeAccountService';
import { replyJson, startFakeService, type FakeService } from '../../testing/fakeService';
import { Session, startDriver, type Driver } from '../../testing/webdriver';
import { installFakeSystemBrowser } from '../../testing/fakeSystemBrowser';
import { pollUntil, privateHome } from '../../testing/appHome';

const app = process.env.CORVANTA_APP ?? '';
const { home, env } = privateHome('corvanta-settings-');
const chooserControl = join(home, 'file-chooser.txt');
const saveFolder = join(home, 'saved');
const opened = join(home, 'opened.txt');

let driver: Driver;
let session: Session;
let keyring: ChildProcess;
let account: FakeAccountService;
let gemini: FakeService;

function keyringAnswers(): boolean {
  try {
    // Asked without activating anything: a keyring that the bus started by itself would not be ours.
    const owned = execFileSync('dbus-send', ['--session', '--print-reply', '--dest=org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus.NameHasOwner', 'string:org.freedesktop.secrets'], { encoding: 'utf8' });
    if (!owned.includes('boolean true')) return false;
    const reply = execFileSync('dbus-send', ['--session', '--print-reply', '--dest=org.freedesktop.secrets', '/org/freedesktop/secrets', 'org.freedesktop.Secret.Service.ReadAlias', 'string:default'], { encoding: 'utf8' });
    return reply.includes('/collection/');
  } catch {
    return false;
  }
}

/** Whether the keyring holds an item of the app under `key`. */
function inKeyring(key: string): boolean {
  const reply = execFileSync(
    'dbus-send',
    ['--session', '--print-reply', '--dest=org.freedesktop.secrets', '/org/freedesktop/secrets', 'org.freedesktop.Secret.Service.SearchItems', `dict:string:string:xdg:schema,app.corvanta.Credential,key,${key}`],
    { encoding: 'utf8' },
  );
  return reply.includes('/collection/');
}

const until = <T>(what: string, probe: () => Promise<T | null | undefined | false> | T | null | undefined | false) => pollUntil(what, probe, { attempts: 150, intervalMs: 200 });

const pageText = () => session.execute<string>('return document.body.innerText;');

/** Marks the button whose text is `text` so that a real click can find it. */
async function clickButton(text: string): Promise<void> {
  const found = await session.execute<boolean>(
    `const b = [...document.querySelectorAll('button')].find((e) => e.textContent.trim() === arguments[0]);
     if (!b) return false; b.setAttribute('data-test-target', ''); b.scrollIntoView({ block: 'center' }); return true;`,
    [text],
  );
  expect(found, `button ${text}`).toBe(true);
  await session.click('[data-test-target]');
  await session.execute(`document.querySelector('[data-test-target]')?.removeAttribute('data-test-target');`);
}

async function typeInto(id: string, value: string): Promise<void> {
  await session.execute(
    `const input = document.getElementById(arguments[0]);
     Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(input, arguments[1]);
     input.dispatchEvent(new Event('input', { bubbles: true }));`,
    [id, value],
  );
}

async function dialogText(): Promise<string> {
  return until('a dialog', () => session.execute<string | null>(`return document.querySelector('[role="alertdialog"]')?.innerText ?? null;`));
}

async function openSettingsTab(): Promise<void> {
  await session.navigate('corvanta://localhost/index.html');
  await session.execute(`localStorage.setItem('cv_settings_onboarding_done', 'true');`);
  await session.navigate('corvanta://localhost/index.html');
  await until('the tab bar', () => session.execute<boolean>(`return !!document.getElementById('cv-tab-settings');`));
  await session.click('#cv-tab-settings');
  await until('the settings page', async () => (await pageText()).includes(`Corvanta v${appVersion} · Phase 1`));
  // Sections above grow when the stored values arrive; a click before that could land on the wrong thing.
  await until('the stored settings', () => session.execute<boolean>(`return !!document.querySelector('main.cv-settings[aria-busy="false"]');`));
}

beforeAll(async () => {
  expect(app, 'CORVANTA_APP names the app binary').not.toBe('');
  keyring = spawn('gnome-keyring-daemon', ['--foreground', '--replace', '--unlock', '--components=secrets'], { env: { ...process.env, ...env }, stdio: ['pipe', 'ignore', 'ignore'] });
  // --replace: a keyring the bus started on an earlier test's behalf gives way to this one.
  keyring.stdin?.end('corvanta-test-password');
  await until('the private keyring', () => keyringAnswers());

  [account, gemini] = await Promise.all([startFakeAccountService(), startFakeService()]);
  account.users.push({ id: 'user-ana', email: 'ana@example.com', password: 'unused' });
  gemini.answer(replyJson({ candidates: [] }));
  installFakeSystemBrowser({ home, XDG_DATA_HOME: env.XDG_DATA_HOME, XDG_CONFIG_HOME: env.XDG_CONFIG_HOME }, { follow: true });
  mkdirSync(saveFolder, { recursive: true });
  env.CORVANTA_TEST_FILE_CHOOSER = chooserControl;
  env.CORVANTA_TEST_SERVICES = JSON.stringify({ supabaseUrl: account.url, supabaseAnonKey: FAKE_ANON_KEY, geminiBaseUrl: gemini.url });
  driver = await startDriver(env);
  session = await Session.create(driver, app);
  await session.setScriptTimeout(20000);
  await openSettingsTab();
}, 90000);

afterAll(async () => {
  await session?.close().catch(() => undefined);
  await driver?.stop();
  await Promise.all([account?.close(), gemini?.close()]);
  keyring?.kill('SIGTERM');
});

describe('settings in the real app', () => {
  test('a verified key saved from the page lands in the system keyring, not in local storage', async () => {
    expect(await pageText()).not.toContain('owner-only file');
    await typeInto('cv-key-googleKey', 'AIza-native-key');
    await clickButton('🔑 Save & Verify Keys');
    expect(await dialogText()).toContain('✅ All Verified!');
    await clickButton('OK');
    expect(gemini.requests.at(-1)?.headers['x-goog-api-key']).toBe('AIza-native-key');
    expect(inKeyring('google_api_key')).toBe(true);
    const local = await session.execute<string>('return Object.values(localStorage).join("\\n");');
    expect(local).not.toContain('AIza-native-key');
  });

  test('"Export All Data" writes the file chosen in the save dialog; a cancelled save writes nothing and says nothing', async () => {
    writeFileSync(chooserControl, saveFolder);
    await clickButton('📤 Export All Data');
    const target = join(saveFolder, 'corvanta-backup.json');
    await until('the saved backup', () => existsSync(target));
    const backup = JSON.parse(readFileSync(target, 'utf8')) as { _app: string; settings: object };
    expect(backup._app).toBe('Corvanta');
    expect(readFileSync(target, 'utf8')).not.toContain('AIza-native-key');

    writeFileSync(chooserControl, 'cancel');
    // The shell's answers to file saves, as the page receives them.
    await session.execute(`
      window.__fileSaves = [];
      const pageFetch = window.fetch;
      window.fetch = (...args) => pageFetch(...args).then((response) => {
        if (String(args[0]).endsWith('/file/save')) void response.clone().json().then((answer) => window.__fileSaves.push(answer));
        return response;
      });`);
    await clickButton('💬 Export Chat Only');
    const answers = await until('the answer to the save', () => session.execute<unknown[]>('return window.__fileSaves.length > 0 ? window.__fileSaves : null;'));
    expect(answers).toEqual([{ saved: false }]);
    // The page has handled the answer once a frame has been drawn after it.
    await session.executeAsync<void>(`const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(() => done()));`);
    expect(existsSync(join(saveFolder, 'chat-export.md'))).toBe(false);
    expect(await session.execute<boolean>(`return !!document.querySelector('[role="alertdialog"]');`)).toBe(false);
  });

  test('"Import Data" reads the file picked in the open dialog and restores it after confirmation', async () => {
    const file = join(home, 'restore.json');
    writeFileSync(file, JSON.stringify({ _app: 'Corvanta', settings: { ai_name: 'Restored Nova' } }));
    writeFileSync(chooserControl, `open:${file}`);
    await clickButton('📥 Import Data');
    expect(await dialogText()).toContain('Restore from backup?');
    await clickButton('Import');
    expect(await until('the import result', async () => ((await dialogText()).includes('Imported') ? 'yes' : null))).toBe('yes');
    await clickButton('OK');
    expect(await session.execute<string | null>(`return localStorage.getItem('cv_settings_ai_name');`)).toBe('Restored Nova');
  });

  test('sign-in with Google: the system browser goes to the provider and back, the page shows the account, the session is in the keyring', async () => {
    await clickButton('🔵 Sign in with Google');
    await until('the signed-in state', async () => (await pageText()).includes('✅ ana@example.com'));
    const address = new URL(readFileSync(opened, 'utf8').trim().split('\n').at(-1) ?? '');
    expect(address.origin + address.pathname).toBe(`${account.url}/auth/v1/authorize`);
    expect(address.searchParams.get('redirect_to')).toMatch(/^http:\/\/127\.0\.0\.1:\d+\/auth\/[0-9a-f]{64}$/);
    expect(inKeyring('account_session')).toBe(true);
    expect(await session.currentUrl()).toBe('corvanta://localhost/index.html');

    // Signed in, Sync Now copies to the account service and says what it did.
    await session.execute(`document.querySelector('[role="switch"][aria-label="Enable Cloud Sync"]').click();`);
    await clickButton('🔄 Sync Now');
    await until('the sync result', async () => (await pageText()).includes('✅ Pushed: yes, Pulled: 0 files'));
    const copied = account.tableRequests().map((r) => `${r.method} ${new URL(r.path, account.url).pathname}`);
    expect(copied).toContain('GET /rest/v1/user_memory');
    expect(account.tables.user_settings.map((row) => row.user_id)).toContain('user-ana');
  });

  test('a screenshot of the top of the page, kept for review, holds the whole page view', async () => {
    const folder = join(process.cwd(), 'test-results');
    mkdirSync(folder, { recursive: true });
    const view = await session.execute<{ top: number; headingTop: number; width: number; height: number }>(`
      const page = document.querySelector('.cv-settings');
      page.scrollTop = 0;
      return { top: page.scrollTop, headingTop: document.querySelector('h1').getBoundingClientRect().top,
               width: Math.round(innerWidth * devicePixelRatio), height: Math.round(innerHeight * devicePixelRatio) };`);
    expect(view.top).toBe(0);
    expect(view.headingTop).toBeGreaterThanOrEqual(0);
    const png = await session.screenshot();
    writeFileSync(join(folder, 'native-settings.png'), png);
    // A PNG of the window, which holds the whole page view.
    expect(png.subarray(1, 4).toString('latin1')).toBe('PNG');
    expect(png.readUInt32BE(16)).toBeGreaterThanOrEqual(view.width);
    expect(png.readUInt32BE(20)).toBeGreaterThanOrEqual(view.height);
  });
});
