// What an answer-engine test starts from: loopback stand-ins for Gemini, a
// private AI server and the hosted service (which also stands in for the
// knowledge feed and web search), a fresh store, a fixed clock, a machine
// that is online, and a quiet console. Call once at the top of a test file;
// the file's own hooks run after these.
import { afterAll, afterEach, beforeAll, beforeEach, vi } from 'vitest';
import { setFixedClock } from '../platform/clock';
import { configureServices } from '../platform/config';
import { startFakeService, type FakeService } from './fakeService';
import { resetStore, useFreshStore } from './freshStore';

export interface AnswerEngineFakes {
  gemini: FakeService;
  privateServer: FakeService;
  proxy: FakeService;
}

export function useAnswerEngineFakes(): AnswerEngineFakes {
  const fakes = {} as AnswerEngineFakes;
  const all = () => [fakes.gemini, fakes.privateServer, fakes.proxy];

  beforeAll(async () => {
    [fakes.gemini, fakes.privateServer, fakes.proxy] = await Promise.all([startFakeService(), startFakeService(), startFakeService()]);
  });

  afterAll(async () => {
    await Promise.all(all().map((service) => service.close()));
  });

  beforeEach(() => {
    for (const service of all()) service.reset();
    configureServices({ geminiBaseUrl: fakes.gemini.url, proxyBaseUrl: fakes.proxy.url, knowledgeBaseUrl: fakes.proxy.url, duckduckgoBaseUrl: fakes.proxy.url });
  });

  useAnswerEngineStart();
  return fakes;
}

/**
 * The starting state alone: a fresh store, a fixed clock, a machine that is
 * online and a quiet console, undone (with any configured services) after
 * each test.
 */
export function useAnswerEngineStart(): void {
  beforeEach(() => {
    useFreshStore();
    setFixedClock('2025-03-01T08:00:00.000Z');
    vi.stubGlobal('navigator', { onLine: true, platform: 'Linux x86_64' });
    for (const method of ['log', 'warn', 'error'] as const) vi.spyOn(console, method).mockImplementation(() => undefined);
  });

  afterEach(() => {
    configureServices();
    vi.unstubAllGlobals();
    vi.restoreAllMocks();
    resetStore();
  });
}
