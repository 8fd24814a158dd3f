// A first message in the real app with no key stored, while the free service
// cannot be reached (WebKit says "Load failed" for that): the error entry says
// so plainly, names the ways in, and carries the network hint.
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { closedPort } from '../../testing/fakeHttpServer';
import { replyJson, startFakeService, type FakeService } from '../../testing/fakeService';
import { Session, startDriver, type Driver } from '../../testing/webdriver';
import { pollUntil, privateHome } from '../../testing/appHome';

const app = process.env.CORVANTA_APP ?? '';
const { env: appEnv } = privateHome('corvanta-chat-unreachable-');

let driver: Driver;
let session: Session;
let knowledge: FakeService;

const lastAnswer = `const all = document.querySelectorAll('[role="article"]'); return all.length > 1 ? all[all.length - 1].textContent : '';`;

beforeAll(async () => {
  expect(app, 'CORVANTA_APP names the app binary').not.toBe('');
  knowledge = await startFakeService();
  knowledge.answer(replyJson({}));
  const nowhere = `http://127.0.0.1:${await closedPort()}`;
  const env = { ...appEnv, CORVANTA_TEST_SERVICES: JSON.stringify({ proxyBaseUrl: nowhere, knowledgeBaseUrl: knowledge.url }) };
  driver = await startDriver(env);
  session = await Session.create(driver, app);
  await session.setScriptTimeout(20000);
  await session.navigate('corvanta://localhost/index.html');
  await session.execute(`localStorage.setItem('cv_settings_onboarding_done', 'true');`);
  await session.navigate('corvanta://localhost/index.html');
  await pollUntil('the chat screen', () => session.execute<boolean>(`return !!document.querySelector('textarea[aria-label="Message"]');`));
}, 90000);

afterAll(async () => {
  await session?.close().catch(() => undefined);
  await driver?.stop();
  await knowledge?.close();
});

describe('the free service out of reach', () => {
  test('the first message without a key says so, names the ways in, and shows the network hint', async () => {
    await session.type('textarea[aria-label="Message"]', 'Please explain tides to me');
    await session.click('button[aria-label="Send"]');
    const text = await pollUntil('the error entry', async () => {
      const last = await session.execute<string>(lastAnswer);
      return last.includes('⚠️') ? last : null;
    });
    expect(text).toContain('The free AI service could not be reached');
    expect(text).toContain('add an API key in Settings');
    expect(text).toContain('⚡ Connect Your Computer');
    expect(text).toContain('Network issue.');
    expect(text).not.toContain('Load failed');
  });
});
