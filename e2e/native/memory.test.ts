// The Memory screen and its two editors in the real app: "Export All Memory"
// writes the file chosen in GTK's save dialog, an avatar picked through the
// file chooser of the personality editor is still shown after the app is
// closed and started again, and screenshots of the main list, the memory
// list, the personality tabs and the profile card are kept for review.
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { Session, startDriver, type Driver } from '../../testing/webdriver';
import { privateHome } from '../../testing/appHome';

const app = process.env.CORVANTA_APP ?? '';
const { home, env: appEnv } = privateHome('corvanta-memory-');
const chooserControl = join(home, 'file-chooser.txt');
const saveFolder = join(home, 'saved');
const env = {
  ...appEnv,
  CORVANTA_TEST_FILE_CHOOSER: chooserControl,
};
const shots = join(resolve(process.env.CORVANTA_REPORT_DIR ?? '.out/test'), 'screenshots');
// A wide picture: the avatar is its centred square.
const PICTURE = resolve('shell/icons/128x128.png');

const MEMORY = ['# Memory', '', '## Facts', '- [2025-03-01T08:15:30.123Z] likes green tea', '- [2025-03-02T10:00:00.000Z] lives in Lisbon'].join('\n');
const SOUL = '# Soul\n\nI am Corvanta, a friendly assistant.';

let driver: Driver;
let session: Session;

async function waitFor<T>(script: string, what: string, args: unknown[] = []): Promise<T> {
  let last: T | null = null;
  for (let attempt = 0; attempt < 300; attempt += 1) {
    last = await session.execute<T>(script, args);
    if (last) return last;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`Gave up waiting for ${what} (last answer: ${JSON.stringify(last)})`);
}

/** Editors slide in and out: waits for every finite animation and transition to end. */
async function settled(): Promise<void> {
  await waitFor<boolean>(
    `return document.getAnimations().every((a) => a.playState !== 'running' || a.effect?.getTiming().iterations === Infinity);`,
    'the animations to end',
  );
}

async function saveShot(name: string): Promise<void> {
  await settled();
  // The screenshot is the last painted frame: let two frames pass after the last change.
  await session.executeAsync('const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(() => done(true)));');
  mkdirSync(shots, { recursive: true });
  writeFileSync(join(shots, `${name}.png`), await session.screenshot());
}

/** A real click on the button whose text starts with `text`. */
async function clickButton(text: string): Promise<void> {
  await settled();
  await waitFor<boolean>(
    `const b = [...document.querySelectorAll('button')].find((e) => e.textContent.trim().startsWith(arguments[0]) && e.offsetParent !== null);
     if (!b) return false; document.querySelectorAll('[data-test-target]').forEach((e) => e.removeAttribute('data-test-target'));
     b.setAttribute('data-test-target', ''); b.scrollIntoView({ block: 'center' }); return true;`,
    `the button ${text}`,
    [text],
  );
  await session.click('[data-test-target]');
}

async function dialogText(): Promise<string> {
  return waitFor<string>(`return document.querySelector('[role="alertdialog"]')?.innerText ?? '';`, 'a dialog');
}

async function startApp(): Promise<void> {
  session = await Session.create(driver, app);
  await session.setScriptTimeout(20000);
  await session.navigate('corvanta://localhost/index.html');
  await waitFor<boolean>("return !!document.querySelector('[role=tablist]') || !!document.querySelector('.cv-onboarding');", 'the first screen');
}

async function openMemoryTab(): Promise<void> {
  await session.click('#cv-tab-memory');
  await waitFor<boolean>(`return !!document.querySelector('main.cv-memory-main');`, 'the memory screen');
}

async function openPersonality(): Promise<void> {
  await clickButton('👤Personality');
  await waitFor<boolean>(`return !!document.querySelector('[role="tablist"][aria-label="Personality"]');`, 'the personality editor');
}

beforeAll(async () => {
  expect(app, 'CORVANTA_APP names the app binary').not.toBe('');
  mkdirSync(saveFolder, { recursive: true });
  driver = await startDriver(env);
  await startApp();
  await session.execute(
    `localStorage.setItem('cv_settings_onboarding_done', 'true');
     localStorage.setItem('cv_settings_mem_MEMORY.md', arguments[0]);
     localStorage.setItem('cv_settings_mem_SOUL.md', arguments[1]);`,
    [MEMORY, SOUL],
  );
  await session.navigate('corvanta://localhost/index.html');
  await waitFor<boolean>("return !!document.querySelector('[role=tablist]');", 'the tab bar');
  await openMemoryTab();
}, 90000);

afterAll(async () => {
  await session?.close().catch(() => undefined);
  await driver?.stop();
});

describe('memory in the real app', () => {
  test('the main list and the memory list', async () => {
    await saveShot('app-memory-main');
    await clickButton('🧠Long-term Memory');
    await waitFor<boolean>(`return document.body.innerText.includes('likes green tea');`, 'the memory list');
    await saveShot('app-memory-list');
    await clickButton('← Back');
    await waitFor<boolean>(`return !!document.querySelector('main.cv-memory-main');`, 'the main list again');
  });

  test('"Export All Memory" writes the file chosen in the save dialog', async () => {
    writeFileSync(chooserControl, saveFolder);
    await clickButton('📤 Export All Memory');
    const target = join(saveFolder, 'corvanta-memory-export.md');
    for (let attempt = 0; attempt < 200 && !existsSync(target); attempt += 1) await new Promise((r) => setTimeout(r, 100));
    expect(existsSync(target), 'the exported file').toBe(true);
    const text = readFileSync(target, 'utf8');
    // MEMORY.md first, then SOUL.md.
    expect(text.indexOf('likes green tea')).toBeGreaterThan(-1);
    expect(text.indexOf('likes green tea')).toBeLessThan(text.indexOf('I am Corvanta'));
    // A saved export is not announced with a dialog.
    expect(await session.execute<boolean>(`return !!document.querySelector('[role="alertdialog"]');`)).toBe(false);
  });

  test('an avatar picked through the file chooser is still shown after a restart', async () => {
    await openPersonality();
    // WebDriver hands the file to the chooser of the page's file field.
    await session.type('.cv-avatar-picker input[type="file"]', PICTURE);
    await waitFor<boolean>(`return document.querySelector('.cv-avatar-image')?.src.startsWith('data:image/jpeg') ?? false;`, 'the picked avatar');
    await saveShot('app-personality-avatar');
    await clickButton('💾 Save Personality');
    await dialogText();
    await clickButton('OK');
    for (const tab of ['🎭 Style', '👥 Personas', '⚙️ Custom']) {
      await clickButton(tab);
      await saveShot(`app-personality-${tab.split(' ')[1]!.toLowerCase()}`);
    }
    await clickButton('← Back');

    await session.close();
    await startApp();
    await openMemoryTab();
    await openPersonality();
    const shown = await waitFor<string>(`return document.querySelector('.cv-avatar-image')?.src ?? '';`, 'the stored avatar');
    expect(shown).toMatch(/^data:image\/jpeg;base64,/);
    await clickButton('← Back');
  });

  test('the profile card', async () => {
    await clickButton('👤 My Profile Card');
    await waitFor<boolean>(`return document.body.innerText.includes('My Profile');`, 'the profile card');
    await saveShot('app-profile-card');
  });
});
