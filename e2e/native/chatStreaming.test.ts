// Answers that stream in, in the real app: from a fake Anthropic API (the
// page's own fetch) and from a fake private server through the shell's
// streamed chat_local. Each fake holds the rest of its answer back until the
// test has seen the first piece on screen.
import { mkdirSync, writeFileSync } from 'node:fs';
import type { ServerResponse } from 'node:http';
import { join } from 'node:path';
import { afterAll, beforeAll, beforeEach, describe, expect, test } from 'vitest';
import { pollUntil, privateHome } from '../../testing/appHome';
import { replyJson, startFakeService, type FakeService } from '../../testing/fakeService';
import { sse } from '../../testing/fakeStreamingServer';
import { callCredential, Session, startDriver, type Driver } from '../../testing/webdriver';

const app = process.env.CORVANTA_APP ?? '';
const { env: appEnv } = privateHome('corvanta-chat-streaming-');
const SCREENS = join(process.cwd(), '.out', 'screens');

let driver: Driver;
let session: Session;
let anthropic: FakeService;
let proxy: FakeService;
let knowledge: FakeService;
let privateServer: FakeService;

const until = <T>(what: string, probe: () => Promise<T | null | undefined | false> | T | null | undefined | false) => pollUntil(what, probe, { attempts: 200 });

const lastAnswer = `const all = document.querySelectorAll('.cv-bubble-assistant'); return all.length ? all[all.length - 1].textContent : '';`;
const lastMeta = `const all = document.querySelectorAll('.cv-row-assistant .cv-meta'); return all.length ? all[all.length - 1].textContent : '';`;
const stopButton = `return !!document.querySelector('button[aria-label="Stop answer"]');`;

/** A handler writing `head` and `first`, then the rest once released; tells when the app hung up. */
function heldStream(first: string, rest: string) {
  let release: () => void = () => undefined;
  const released = new Promise<void>((resolve) => (release = resolve));
  let hungUp = false;
  const handler = async (_request: unknown, response: ServerResponse): Promise<void> => {
    response.on('close', () => (hungUp = !response.writableFinished));
    response.writeHead(200, { 'Content-Type': 'text/event-stream' });
    response.write(first);
    await released;
    if (!response.destroyed) response.end(rest);
  };
  return { handler, release, hungUp: () => hungUp };
}

async function ask(question: string): Promise<void> {
  await session.type('textarea[aria-label="Message"]', question);
  await session.click('button[aria-label="Send"]');
}

async function answerShows(text: string): Promise<void> {
  await until(`an answer showing "${text}"`, async () => (await session.execute<string>(lastAnswer)).includes(text));
}

beforeAll(async () => {
  expect(app, 'CORVANTA_APP names the app binary').not.toBe('');
  [anthropic, proxy, knowledge, privateServer] = (await Promise.all([1, 2, 3, 4].map(() => startFakeService()))) as [FakeService, FakeService, FakeService, FakeService];
  knowledge.answer(replyJson({}));
  driver = await startDriver({
    ...appEnv,
    CORVANTA_TEST_SERVICES: JSON.stringify({ anthropicBaseUrl: anthropic.url, proxyBaseUrl: proxy.url, knowledgeBaseUrl: knowledge.url }),
  });
  session = await Session.create(driver, app);
  await session.setScriptTimeout(20000);
  await session.navigate('corvanta://localhost/index.html');
  await session.execute(`localStorage.setItem('cv_settings_onboarding_done', 'true');`);
  expect(await session.executeAsync<unknown>(callCredential, ['set', { key: 'anthropic_api_key', value: 'sk-ant-stream' }])).not.toHaveProperty('error');
}, 90000);

afterAll(async () => {
  await session?.close().catch(() => undefined);
  await driver?.stop();
  await Promise.all([anthropic, proxy, knowledge, privateServer].map((fake) => fake?.close()));
});

beforeEach(async () => {
  for (const fake of [anthropic, proxy, privateServer]) fake.reset();
  await session.execute(`localStorage.removeItem('cv_settings_private_server_url'); localStorage.removeItem('cv_settings_private_server_enabled');`);
  await session.navigate('corvanta://localhost/index.html');
  await until('the chat screen', () => session.execute<boolean>(`return !!document.querySelector('textarea[aria-label="Message"]');`));
});

describe('streamed answers in the app', () => {
  test('from Anthropic: the first piece shows while the rest is held back; the stop button keeps it, marked', async () => {
    const start = sse({ type: 'message_start', message: { model: 'claude-test', usage: { input_tokens: 2, output_tokens: 0 } } }, 'message_start');
    const piece = (text: string) => sse({ type: 'content_block_delta', index: 0, delta: { type: 'text_delta', text } }, 'content_block_delta');
    const stream = heldStream(start + piece('Streaming **in the app**'), piece(' never shown') + sse({ type: 'message_stop' }, 'message_stop'));
    anthropic.answer(stream.handler);
    await ask('Tell me slowly');
    await answerShows('Streaming in the app');
    expect(await session.execute<boolean>(stopButton)).toBe(true);
    mkdirSync(SCREENS, { recursive: true });
    writeFileSync(join(SCREENS, 'app-chat-streaming.png'), await session.screenshot());

    await session.click('button[aria-label="Stop answer"]');
    await until('the stopped answer', async () => (await session.execute<string>(lastMeta)).includes('stopped'));
    await until('the provider seeing the app hang up', () => stream.hungUp());
    stream.release();
    expect((await session.execute<string>(lastAnswer)).trim()).toBe('Streaming in the app');
    expect(JSON.parse(anthropic.only().body)).toMatchObject({ stream: true });
    expect(proxy.requests).toHaveLength(0);
  });

  test('from a private server through the shell: pieces arrive before the server ends, and the answer ends whole', async () => {
    const chunk = (content: string) => sse({ model: 'llama3', choices: [{ delta: { content } }] });
    const stream = heldStream(chunk('Local '), `${chunk('and private.')}${sse({ model: 'llama3', choices: [{ delta: {}, finish_reason: 'stop' }] })}data: [DONE]\n\n`);
    privateServer.answer((request, response) =>
      request.path === '/v1/models' ? replyJson({ data: [{ id: 'llama3' }] })(request, response) : stream.handler(request, response),
    );
    await session.execute(
      `localStorage.setItem('cv_settings_private_server_url', arguments[0]); localStorage.setItem('cv_settings_private_server_enabled', 'true');`,
      [privateServer.url],
    );
    await ask('hello there');
    await answerShows('Local');
    expect(await session.execute<string>(lastAnswer)).not.toContain('private.');
    stream.release();
    await answerShows('Local and private.');
    await until('the meta line', async () => (await session.execute<string>(lastMeta)).includes('🔒 llama3'));
    expect(await session.execute<string>(lastMeta)).not.toContain('stopped');
    const chat = privateServer.requests.find((request) => request.path === '/v1/chat/completions');
    expect(JSON.parse(chat!.body)).toMatchObject({ stream: true, model: 'llama3' });
    expect(anthropic.requests).toHaveLength(0);
  });
});
