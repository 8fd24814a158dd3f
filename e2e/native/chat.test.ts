// The chat screen in the real app: a question answered over loopback by an
// OpenAI-compatible private server (the outside providers have their own
// test, chatProviders.test.ts), a link in an answer reaching the stand-in system browser, and
// screenshots of the chat for review.
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { sendJson, startFakeServer, type FakeServer, type RecordedRequest } from '../../testing/fakeHttpServer';
import { Session, startDriver, type Driver } from '../../testing/webdriver';
import { installFakeSystemBrowser } from '../../testing/fakeSystemBrowser';
import { pollUntil, privateHome } from '../../testing/appHome';

const app = process.env.CORVANTA_APP ?? '';
const { home, env } = privateHome('corvanta-chat-');
const SCREENS = join(process.cwd(), '.out', 'screens');
const opened = join(home, 'opened.txt');

const ANSWER = [
  '## Plan for **Monday**',
  '',
  '1. Review the *draft*',
  '2. Call Anna',
  '',
  '```ts',
  'const total = items.reduce((a, b) => a + b, 0);',
  '```',
  '',
  '| Day | Task |',
  '|---|---|',
  '| Mon | Draft |',
  '',
  'Details: [the guide](https://example.com/from-answer)',
].join('\n');

const until = <T>(what: string, probe: () => Promise<T | null | undefined | false> | T | null | undefined | false) => pollUntil(what, probe, { attempts: 100 });

let driver: Driver;
let session: Session;
let server: FakeServer;
const held: (() => void)[] = [];
let holdAnswers = false;

function answerChat(request: RecordedRequest, response: Parameters<Parameters<typeof startFakeServer>[0]>[1]): void {
  sendJson(response, 200, { model: 'llama3', choices: [{ message: { content: ANSWER } }], echo: request.path });
}

async function screenshot(name: string): Promise<void> {
  mkdirSync(SCREENS, { recursive: true });
  writeFileSync(join(SCREENS, `app-${name}.png`), await session.screenshot());
}

const bubbleTexts = `return Array.from(document.querySelectorAll('[role="article"]')).map((e) => e.textContent);`;

beforeAll(async () => {
  expect(app, 'CORVANTA_APP names the app binary').not.toBe('');
  server = await startFakeServer((request, response) => {
    if (request.path === '/v1/models') return sendJson(response, 200, { data: [{ id: 'llama3' }] });
    if (request.path === '/v1/chat/completions') {
      if (holdAnswers) held.push(() => answerChat(request, response));
      else answerChat(request, response);
      return;
    }
    sendJson(response, 404, {});
  });
  installFakeSystemBrowser({ home, XDG_DATA_HOME: env.XDG_DATA_HOME, XDG_CONFIG_HOME: env.XDG_CONFIG_HOME });
  driver = await startDriver(env);
  session = await Session.create(driver, app);
  await session.setScriptTimeout(20000);
  await session.navigate('corvanta://localhost/index.html');
  await session.execute<void>(
    `localStorage.setItem('cv_settings_onboarding_done', 'true');
     localStorage.setItem('cv_settings_private_server_url', arguments[0]);
     localStorage.setItem('cv_settings_private_server_enabled', 'true');`,
    [server.url],
  );
  await session.navigate('corvanta://localhost/index.html');
  await until('the chat screen', () => session.execute<boolean>(`return !!document.querySelector('textarea[aria-label="Message"]');`));
}, 90000);

afterAll(async () => {
  await session?.close().catch(() => undefined);
  await driver?.stop();
  await server?.close();
});

describe('chat in the app', () => {
  test('an empty chat shows the welcome entry and the starter chips', async () => {
    await until('the welcome', async () => (await session.execute<string[]>(bubbleTexts)).some((t) => t.includes("I'm Corvanta")));
    expect(await session.execute<number>(`return document.querySelectorAll('.cv-chip').length;`)).toBe(4);
    await screenshot('chat-empty');
  });

  test('the quick-command sheet opens and closes', async () => {
    await session.click('button[aria-label="Quick commands"]');
    await until('the sheet', () => session.execute<boolean>(`return !!document.querySelector('[role="dialog"]');`));
    // Past the backdrop's fade-in.
    await new Promise((r) => setTimeout(r, 400));
    expect(await session.execute<boolean>(`return !!document.querySelector('[role="dialog"]');`)).toBe(true);
    await screenshot('chat-sheet');
    // Escape, typed into the sheet (a click on the backdrop's middle would land on a row).
    await session.type('[role="dialog"] button', '\uE00C');
    await until('the sheet to close', () => session.execute<boolean>(`return !document.querySelector('[role="dialog"]');`));
  });

  test('a question is answered by the private server on loopback, with code, a list and a table', async () => {
    holdAnswers = true;
    await session.type('textarea[aria-label="Message"]', 'hello there');
    await session.click('button[aria-label="Send"]');
    await until('the typing indicator', () => session.execute<boolean>(`return !!document.querySelector('.cv-typing');`));
    await until('the request', () => Promise.resolve(held.length > 0));
    await screenshot('chat-typing');
    holdAnswers = false;
    held.shift()?.();

    await until('the answer', () => session.execute<boolean>(`return !!document.querySelector('.cv-md table');`));
    const chat = server.requests.find((r) => r.path === '/v1/chat/completions');
    const body = JSON.parse(chat?.body ?? '{}') as { model: string; messages: { role: string; content: string }[] };
    expect(body.model).toBe('llama3');
    expect(body.messages.at(-1)).toEqual({ role: 'user', content: 'hello there' });
    // The status line says who answered once the answer's steps are done; the bubble shows before that.
    await until('the status line', async () => (await session.execute<string>(`return document.querySelector('.cv-header-status').textContent;`)) === '● 🔒 llama3');
    expect(await session.execute<number>(`return document.querySelectorAll('.cv-md pre code, .cv-md ol li').length;`)).toBe(3);
    await new Promise((r) => setTimeout(r, 400));
    await screenshot('chat-conversation');
  });

  test('a link in an answer opens in the system browser and the app stays', async () => {
    await session.click('.cv-md a[href="https://example.com/from-answer"]');
    const lines = await until('the stand-in browser', () => {
      const text = existsSync(opened) ? readFileSync(opened, 'utf8') : '';
      return Promise.resolve(text.includes('from-answer') ? text.split('\n').filter(Boolean) : null);
    });
    expect(lines).toEqual(['https://example.com/from-answer']);
    expect(await session.currentUrl()).toBe('corvanta://localhost/index.html');
  });
});
