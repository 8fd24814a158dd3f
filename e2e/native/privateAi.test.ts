// The Private AI section in the real app, against fake OpenAI-compatible
// servers that, like Ollama by default, send no CORS headers and refuse any
// request carrying an `Origin` header: the probe finds a server on Ollama's
// real port (when that port is free), the custom test connects to a server on
// the machine's own non-loopback address over plain http, and the chat
// screen's local route is answered by it. Screenshots are kept for review.
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import type { FakeServer } from '../../testing/fakeHttpServer';
import { startFakeLocalAi } from '../../testing/fakeLocalAi';
import { createLanNamespace, type LanNamespace } from '../../testing/lanNamespace';
import { Session, startDriver, type Driver } from '../../testing/webdriver';
import { pollUntil, privateHome } from '../../testing/appHome';

const app = process.env.CORVANTA_APP ?? '';
const { env } = privateHome('corvanta-private-ai-');
const SCREENS = join(process.cwd(), '.out', 'screens');
const REPLY = 'Hello from the server on your network';

let driver: Driver;
let session: Session;
let ollama: FakeServer | null = null;
let lan: FakeServer | null = null;
// The local network's stand-in: a namespace of this test's own (none where namespaces cannot be made).
let lanSpace: LanNamespace | null = null;

const until = <T>(what: string, probe: () => Promise<T | null | undefined | false> | T | null | undefined | false) => pollUntil(what, probe);

const sectionText = () =>
  session.execute<string>(`return document.querySelector('section[aria-labelledby="cv-section--private-ai"]')?.innerText ?? '';`);

async function screenshot(name: string): Promise<void> {
  mkdirSync(SCREENS, { recursive: true });
  writeFileSync(join(SCREENS, `app-${name}.png`), await session.screenshot());
}

/** Scrolls the element into view and clicks it as a user would. */
async function click(selector: string): Promise<void> {
  await session.execute(`document.querySelector(arguments[0]).scrollIntoView({ block: 'center' });`, [selector]);
  await session.click(selector);
}

async function openSettings(): Promise<void> {
  await session.click('#cv-tab-settings');
  await until('the section', async () => (await sectionText()).includes('Run AI on your own hardware.'));
  // Sections above grow when the stored values arrive; a click before that could land on the wrong thing.
  await until('the stored settings', () => session.execute<boolean>(`return !!document.querySelector('main.cv-settings[aria-busy="false"]');`));
}

/** A server on Ollama's own port, or null when something else holds it. */
function startOnOllamaPort(): Promise<FakeServer | null> {
  return startFakeLocalAi(['qwen3:8b', 'llama3.1:8b'], '127.0.0.1', REPLY, 11434).catch(() => null);
}

beforeAll(async () => {
  expect(app, 'CORVANTA_APP names the app binary').not.toBe('');
  ollama = await startOnOllamaPort();
  lanSpace = await createLanNamespace();
  if (lanSpace) lan = await startFakeLocalAi(['lan-model'], lanSpace.address, REPLY, undefined, await lanSpace.listen());
  driver = await startDriver(env);
  session = await Session.create(driver, app);
  await session.setScriptTimeout(20000);
  await session.navigate('corvanta://localhost/index.html');
  await session.execute(`localStorage.setItem('cv_settings_onboarding_done', 'true');`);
  await session.navigate('corvanta://localhost/index.html');
  await until('the tab bar', () => session.execute<boolean>(`return !!document.getElementById('cv-tab-settings');`));
  await openSettings();
}, 90000);

afterAll(async () => {
  await session?.close().catch(() => undefined);
  await driver?.stop();
  await Promise.all([ollama?.close(), lan?.close()]);
  await lanSpace?.remove();
});

describe('Private AI in the app', () => {
  test('Connect Your Computer finds the server on Ollama\'s port, though it refuses page origins', async (context) => {
    if (!ollama) return context.skip();
    await click('.cv-pai-connect');
    // The server found is shown, and connected only once confirmed.
    const question = await until('the confirmation', () => session.execute<string | null>(`return document.querySelector('[role="alertdialog"]')?.innerText ?? null;`));
    expect(question).toContain('Found Ollama at http://localhost:11434 with 2 models.');
    await click('.cv-dialog-button-default');
    await until('the connected card', async () => (await sectionText()).includes('⚡ Your Computer')).catch(async (error: unknown) => {
      throw new Error(`${String(error)}; the section reads: ${await sectionText()}; requests: ${JSON.stringify(ollama?.requests.map((r) => r.path))}`);
    });
    const text = await sectionText();
    expect(text).toContain('http://localhost:11434');
    expect(text).toContain('• qwen3:8b');
    expect(ollama.requests.every((request) => request.headers.origin === undefined)).toBe(true);
    await screenshot('settings-private-ai-local');
    await click('.cv-pai-disconnect');
    await until('the two cards', async () => (await sectionText()).includes('⚡ Connect Your Computer'));
  });

  test('the custom test connects to a server on the local network over http, and chat is answered by it', async (context) => {
    if (!lan) return context.skip();
    await click('button.cv-link[aria-controls="cv-pai-custom"]');
    await until('the custom panel', () => session.execute<boolean>(`return !!document.getElementById('cv-pai-url');`));
    // The field still holds the address the probe found; it is replaced, as a user would select and type over it.
    await session.execute(`document.getElementById('cv-pai-url').select();`);
    await session.type('#cv-pai-url', `${lan.url}/`);
    await click('.cv-pai-test');
    await until('the custom card', async () => (await sectionText()).includes('🔗 Custom Server'));
    expect(await sectionText()).toContain('• lan-model');
    expect(await session.execute<string | null>(`return localStorage.getItem('cv_settings_private_server_url');`)).toBe(`${lan.url}/`);
    await screenshot('settings-private-ai-custom');

    await session.click('#cv-tab-chat');
    await until('the chat screen', () => session.execute<boolean>(`return !!document.querySelector('textarea[aria-label="Message"]');`));
    await session.type('textarea[aria-label="Message"]', 'hello over the network');
    await session.click('button[aria-label="Send"]');
    await until('the answer', async () =>
      (await session.execute<string[]>(`return Array.from(document.querySelectorAll('[role="article"]')).map((e) => e.textContent);`)).some((t) => t.includes(REPLY)),
    );
    const chat = lan.requests.find((request) => request.path === '/v1/chat/completions');
    expect(chat?.headers.origin).toBeUndefined();
    expect((JSON.parse(chat?.body ?? '{}') as { model?: string }).model).toBe('lan-model');
  });
});
