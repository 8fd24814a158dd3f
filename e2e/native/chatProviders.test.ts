// Chat in the real app against fake outside services on loopback, named to
// the test build through CORVANTA_TEST_SERVICES: with an Anthropic key in the
// credential store a question is answered by the (fake) Anthropic API; when
// that provider fails, the hosted proxy answers instead.
import { afterAll, beforeAll, beforeEach, describe, expect, test } from 'vitest';
import { replyJson, replyText, startFakeService, type FakeService } from '../../testing/fakeService';
import { callCredential, Session, startDriver, type Driver } from '../../testing/webdriver';
import { pollUntil, privateHome } from '../../testing/appHome';

const app = process.env.CORVANTA_APP ?? '';
const { env: appEnv } = privateHome('corvanta-chat-providers-');
const KEY = 'sk-ant-app-test-key';

let driver: Driver;
let session: Session;
let anthropic: FakeService;
let proxy: FakeService;
let knowledge: FakeService;

const until = <T>(what: string, probe: () => Promise<T | null | undefined | false> | T | null | undefined | false) => pollUntil(what, probe);


const lastAnswer = `const all = document.querySelectorAll('[role="article"]'); return all.length > 1 ? all[all.length - 1].textContent : '';`;

async function ask(question: string): Promise<void> {
  await session.type('textarea[aria-label="Message"]', question);
  await session.click('button[aria-label="Send"]');
}

beforeAll(async () => {
  expect(app, 'CORVANTA_APP names the app binary').not.toBe('');
  [anthropic, proxy, knowledge] = await Promise.all([startFakeService(), startFakeService(), startFakeService()]);
  knowledge.answer(replyJson({}));
  const env = {
    ...appEnv,
    CORVANTA_TEST_SERVICES: JSON.stringify({ anthropicBaseUrl: anthropic.url, proxyBaseUrl: proxy.url, knowledgeBaseUrl: knowledge.url }),
  };
  driver = await startDriver(env);
  session = await Session.create(driver, app);
  await session.setScriptTimeout(20000);
  await session.navigate('corvanta://localhost/index.html');
  await session.execute(`localStorage.setItem('cv_settings_onboarding_done', 'true');`);
  expect(await session.executeAsync<unknown>(callCredential, ['set', { key: 'anthropic_api_key', value: KEY }])).not.toHaveProperty('error');
  await session.navigate('corvanta://localhost/index.html');
  await until('the chat screen', () => session.execute<boolean>(`return !!document.querySelector('textarea[aria-label="Message"]');`));
}, 90000);

afterAll(async () => {
  await session?.close().catch(() => undefined);
  await driver?.stop();
  await Promise.all([anthropic?.close(), proxy?.close(), knowledge?.close()]);
});

beforeEach(() => {
  anthropic.reset();
  proxy.reset();
});

describe('chat with outside providers in the app', () => {
  test('with an Anthropic key stored, the Anthropic API answers', async () => {
    anthropic.answer(replyJson({ content: [{ type: 'text', text: 'Hello from **Claude**' }], model: 'claude-test', usage: { input_tokens: 3, output_tokens: 4 } }));
    await ask('Who answers?');
    expect(await until('the answer', async () => ((await session.execute<string>(lastAnswer)).includes('Hello from Claude') ? 'yes' : null))).toBe('yes');
    const request = anthropic.only();
    expect(request.headers['x-api-key']).toBe(KEY);
    const body = JSON.parse(request.body) as { messages: { role: string; content: unknown }[] };
    expect(JSON.stringify(body.messages.at(-1))).toContain('Who answers?');
    expect(proxy.requests).toHaveLength(0);
  });

  test('when the provider fails, the hosted proxy answers', async () => {
    anthropic.answer(replyText('{"error":{"type":"overloaded_error"}}', 529, 'application/json'));
    proxy.answer(replyJson({ content: 'Hello from the proxy', model: 'gemini-2.5-flash', tokensUsed: 5 }));
    await ask('And now?');
    expect(await until('the answer', async () => ((await session.execute<string>(lastAnswer)).includes('Hello from the proxy') ? 'yes' : null))).toBe('yes');
    expect(anthropic.requests.length).toBeGreaterThan(0);
    expect(proxy.requests.at(-1)?.body).toContain('And now?');
  });
});
