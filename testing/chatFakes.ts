// The outside services a chat in the built app talks to, as fake services on
// loopback for one Playwright file: started once, emptied before each test,
// and a knowledge feed with no articles, so only what a test asks for answers.
import { test } from '@playwright/test';
import { replyJson, startFakeService, type FakeService } from './fakeService';

export interface ChatFakes {
  anthropic: FakeService;
  proxy: FakeService;
  knowledge: FakeService;
}

/** Registers the file's hooks; the services are there from its first test on. */
export function useChatFakes(): ChatFakes {
  const fakes = {} as ChatFakes;
  test.beforeAll(async () => {
    [fakes.anthropic, fakes.proxy, fakes.knowledge] = await Promise.all([startFakeService(), startFakeService(), startFakeService()]);
  });
  test.afterAll(async () => {
    // Any of them may be missing when starting them failed.
    await Promise.all([fakes.anthropic?.close(), fakes.proxy?.close(), fakes.knowledge?.close()]);
  });
  test.beforeEach(() => {
    fakes.anthropic.reset();
    fakes.proxy.reset();
    fakes.knowledge.reset();
    fakes.knowledge.answer(replyJson({ articles: [], version: 0 }));
  });
  return fakes;
}
