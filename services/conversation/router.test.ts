import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import { dayKey, setFixedClock } from '../../platform/clock';
import { setMemoryFile, setSetting } from '../../storage/sqlite';
import { loadModel, setEngineFactory, unload } from './webllm';
import { resetStore, useFreshStore } from '../../testing/freshStore';
import {
  LONG_SESSION_WARNING,
  extractKeySections,
  getSessionHealth,
  getSessionRecord,
  groundBeforeAction,
  isComplex,
  isLocalModelAvailable,
  routeMessage,
  sessionHealthOf,
  startNewSession,
  type RoutePreference,
} from './router';

const START = '2025-03-01T08:00:00.000Z';
const FIFTY_ONE_WORDS = Array.from({ length: 51 }, (_, i) => `w${i}`).join(' ');
const FIFTY_WORDS = Array.from({ length: 50 }, (_, i) => `w${i}`).join(' ');

beforeEach(() => {
  useFreshStore();
  setFixedClock(START);
  startNewSession();
});

afterEach(() => {
  vi.unstubAllGlobals();
  resetStore();
});

function setOnline(onLine: boolean): void {
  vi.stubGlobal('navigator', { onLine });
}

/** Runs `count` grounding checks with a message that matches no rule. */
async function plainMessages(count: number): Promise<void> {
  for (let i = 0; i < count; i++) await groundBeforeAction('hello there');
}

describe('routeMessage: decision table', () => {
  const DOWNLOAD = 'Download the local AI model in Settings for offline use.';
  const NO_NET_NO_MODEL = 'No internet and no local model. Download the model in Settings for offline use.';
  test.each<[string, RoutePreference, boolean, boolean, string, 'local' | 'online', string, string | undefined]>([
    ['preference local, local available', 'local', true, false, 'explain this', 'local', 'User preference: local only', undefined],
    ['preference local, no local path', 'local', false, true, 'hello', 'online', 'Local model not available — using online', DOWNLOAD],
    ['preference online, network down', 'online', true, false, 'hello', 'online', 'User preference: online', undefined],
    ['auto, network down, local available', 'auto', true, false, 'explain this', 'local', 'No internet — using offline AI', undefined],
    ['auto, network down, no local path', 'auto', false, false, 'hello', 'local', 'No internet connection', NO_NET_NO_MODEL],
    ['auto, network up, no local path, simple text', 'auto', false, true, 'hello there', 'online', 'No local model — using online AI', undefined],
    ['auto, network up, no local path, complex text', 'auto', false, true, 'plan my week', 'online', 'No local model — using online AI', undefined],
    ['auto, network up, local, "plan my week"', 'auto', true, true, 'plan my week', 'online', 'Complex query → online AI', undefined],
    ['auto, network up, local, "the planet"', 'auto', true, true, 'the planet', 'online', 'Complex query → online AI', undefined],
    ['auto, network up, local, 51 words', 'auto', true, true, FIFTY_ONE_WORDS, 'online', 'Complex query → online AI', undefined],
    ['auto, network up, local, "hello there"', 'auto', true, true, 'hello there', 'local', 'Simple query → offline AI (free & fast)', undefined],
  ])('%s', async (_name, userPreference, hasLocalModel, online, text, model, reason, warning) => {
    setOnline(online);
    const route = await routeMessage(text, { userPreference, hasLocalModel });
    expect({ model: route.model, reason: route.reason, warning: route.warning }).toEqual({ model, reason, warning });
    expect('warning' in route).toBe(warning !== undefined);
  });

  describe('with the "Prefer online AI" switch on', () => {
    test.each<[string, RoutePreference, boolean, boolean, string, 'local' | 'online', string]>([
      ['a simple text that would go local goes online', 'auto', true, true, 'hello there', 'online', 'User preference: online'],
      ['without a local path it is online for the same reason', 'auto', false, true, 'hello there', 'online', 'User preference: online'],
      ['with the network down a local path still answers', 'auto', true, false, 'hello there', 'local', 'No internet — using offline AI'],
      ['with the network down and no local path the offline handler answers', 'auto', false, false, 'hello', 'local', 'No internet connection'],
      ["the caller's own local preference wins", 'local', true, true, 'hello there', 'local', 'User preference: local only'],
    ])('%s', async (_name, userPreference, hasLocalModel, online, text, model, reason) => {
      await setSetting('prefer_online', 'true');
      setOnline(online);
      const route = await routeMessage(text, { userPreference, hasLocalModel });
      expect([route.model, route.reason]).toEqual([model, reason]);
    });

    test('turned off again, simple texts go local', async () => {
      await setSetting('prefer_online', 'false');
      setOnline(true);
      const route = await routeMessage('hello there', { userPreference: 'auto', hasLocalModel: true });
      expect([route.model, route.reason]).toEqual(['local', 'Simple query → offline AI (free & fast)']);
    });
  });

  test('carries the grounding result and the health after the check', async () => {
    setOnline(true);
    const route = await routeMessage('fix the crash', { userPreference: 'auto', hasLocalModel: false });
    expect(route.grounding.matchedRules?.map((r) => r.id)).toEqual(['no-scratch-debug']);
    expect(route.sessionHealth).toEqual({ messageCount: 1, ageMinutes: 0, confidence: 100, status: 'healthy', suggestRestart: false });
  });

  test('fails when a memory read fails, so the caller can route online', async () => {
    const { storage } = useFreshStore();
    vi.spyOn(storage, 'getItem').mockImplementation(() => {
      throw new Error('storage gone');
    });
    await expect(routeMessage('fix it', { userPreference: 'online', hasLocalModel: false })).rejects.toThrow('storage gone');
  });
});

describe('isComplex', () => {
  test.each([
    ['plan my week', true],
    ['hello there', false],
    ['the planet', true],
    ['Why not?', true],
    ['HOW DOES it work', true],
    ['how  does it work', false],
    ['rewrite it', true],
    ['Объясни это', true],
    ['как работает это', true],
    [FIFTY_WORDS, false],
    [FIFTY_ONE_WORDS, true],
    [`${FIFTY_WORDS}\n\t`, true],
  ])('%j → %s', (text, expected) => {
    expect(isComplex(text)).toBe(expected);
  });
});

describe('grounding check', () => {
  test('19 plain messages lower the confidence from 100 to 43; the 20th gathers context and raises it to 63', async () => {
    await plainMessages(19);
    expect(getSessionHealth().confidence).toBe(43);
    const twentieth = await groundBeforeAction('hello there');
    expect(twentieth).toMatchObject({ shouldGround: true, confidence: 63, suggestRestart: false, warnings: [] });
    expect(twentieth.matchedRules).toBeUndefined();
  });

  test('messages 20 to 29 raise the confidence to at most 100; later plain ones lower it to no less than 30', async () => {
    await plainMessages(29);
    expect(getSessionHealth().confidence).toBe(100);
    await plainMessages(23);
    expect(getSessionHealth().confidence).toBe(31);
    await plainMessages(2);
    expect(getSessionHealth().confidence).toBe(30);
  });

  test('from the 30th message: the long-session warning, a restart hint, and grounding only on a matching rule', async () => {
    await plainMessages(29);
    const thirtieth = await groundBeforeAction('hello there');
    expect(thirtieth).toMatchObject({ shouldGround: false, warnings: [LONG_SESSION_WARNING], suggestRestart: true, context: '' });
    const matching = await groundBeforeAction('where is my file?');
    expect(matching).toMatchObject({ shouldGround: true, warnings: [LONG_SESSION_WARNING] });
    expect(getSessionRecord().driftWarnings).toBe(2);
  });

  test.each([
    ['where is my file?', ['no-blind-search']],
    ['Find the invoice', ['no-blind-search']],
    ['the findings', []],
    ['fix the crash', ['no-scratch-debug']],
    ['DEPLOY it and fix the error', ['no-scratch-debug', 'project-context']],
    ['looking for that file to update', ['no-blind-search', 'project-context']],
    ['hello there', []],
  ])('%j matches %j', async (text, ids) => {
    const result = await groundBeforeAction(text);
    expect(result.matchedRules?.map((rule) => rule.id) ?? []).toEqual(ids);
    expect(result.shouldGround).toBe(ids.length > 0);
  });

  test('a matching rule gathers the parts in order: key sections, recent activity, the check_file target', async () => {
    const memory = ['# Memory', '## Projects', '- Corvanta app', '## Preferences', '- tea', '##Key Decisions', '- use Preact', 'x'.repeat(300)].join('\n');
    await setMemoryFile('MEMORY.md', memory);
    const log = `start-${'a'.repeat(600)}-end`;
    await setMemoryFile(`${dayKey()}.md`, log);

    const { context, shouldGround } = await groundBeforeAction('fix the crash');
    expect(shouldGround).toBe(true);
    expect(context).toBe(
      [
        `## Known Context\n## Projects\n- Corvanta app\n##Key Decisions\n- use Preact\n${'x'.repeat(300)}`,
        `## Recent Activity\n...${log.slice(-500)}`,
        `## Read memory before debugging — was this already solved?\n${memory.slice(0, 300)}...`,
      ].join('\n\n'),
    );
    expect(getSessionRecord().lastGroundingCheck).toBe(Date.parse(START));
  });

  test('short texts are taken whole and empty files add no part', async () => {
    await setMemoryFile('MEMORY.md', '## Preferences\n- tea\n## Notes\n- none');
    await setMemoryFile(`${dayKey()}.md`, 'b'.repeat(500));
    const { context } = await groundBeforeAction('fix it');
    expect(context).toBe(`## Recent Activity\n${'b'.repeat(500)}\n\n## Read memory before debugging — was this already solved?\n## Preferences\n- tea\n## Notes\n- none`);

    await setMemoryFile('MEMORY.md', '');
    await setMemoryFile(`${dayKey()}.md`, '');
    expect((await groundBeforeAction('fix it')).context).toBe('');
  });
});

describe('extractKeySections', () => {
  test.each([
    ['no key sections', '## Preferences\n- tea\n## Notes\n- none', ''],
    ['a key section up to the next heading', '# Me\n## Current State\n- busy\n## Notes\n- n', '## Current State\n- busy'],
    ['headings in any letter case, with or without a blank', '## code locations\n- src/\n##projects\n- p', '## code locations\n- src/\n##projects\n- p'],
    ['a deeper heading stays inside', '## Projects\n### Sub\n- s\n## Other', '## Projects\n### Sub\n- s'],
    ['a heading further along the line does not count', 'see ## Projects\n- p', ''],
    ['"##Other" without a blank does not end the section', '## Projects\n##Other\n- o', '## Projects\n##Other\n- o'],
  ])('%s', (_name, memory, expected) => {
    expect(extractKeySections(memory)).toBe(expected);
  });

  test('is cut to 1000 characters', () => {
    const sections = extractKeySections(`## Projects\n${'p'.repeat(2000)}`);
    expect(sections).toHaveLength(1000);
  });
});

describe('session health', () => {
  test.each([
    [80, 0, 'healthy', false],
    [79, 0, 'degrading', false],
    [50, 0, 'degrading', false],
    [49, 0, 'critical', false],
    [40, 0, 'critical', false],
    [39, 0, 'critical', true],
    [100, 29, 'healthy', false],
    [100, 30, 'healthy', true],
  ] as const)('confidence %i after %i messages: %s, restart %s', (contextConfidence, messageCount, status, suggestRestart) => {
    const health = sessionHealthOf({ contextConfidence, messageCount, startedAt: 0 }, 0);
    expect(health).toMatchObject({ status, suggestRestart, confidence: contextConfidence, messageCount });
  });

  test('age is in whole minutes, rounded to the nearest', async () => {
    setFixedClock(Date.parse(START) + 89_000);
    expect(getSessionHealth().ageMinutes).toBe(1);
    setFixedClock(Date.parse(START) + 90_000);
    expect(getSessionHealth().ageMinutes).toBe(2);
    await plainMessages(7);
    expect(getSessionHealth()).toMatchObject({ confidence: 79, status: 'degrading', messageCount: 7 });
  });
});

describe('isLocalModelAvailable', () => {
  const engine = { chat: { completions: { create: () => Promise.resolve({}) } }, unload: () => Promise.resolve() };

  afterEach(async () => {
    await unload();
    setEngineFactory();
  });

  test.each<[string, boolean, Record<string, string>, boolean]>([
    ['nothing set up', false, {}, false],
    ['a loaded on-device model', true, {}, true],
    ['a switched-on private server', false, { private_server_url: 'http://127.0.0.1:1', private_server_enabled: 'true' }, true],
    ['a private server that is switched off', false, { private_server_url: 'http://127.0.0.1:1', private_server_enabled: 'false' }, false],
  ])('%s → %s', async (_name, loaded, settings, expected) => {
    for (const [key, value] of Object.entries(settings)) await setSetting(key, value);
    if (loaded) {
      setEngineFactory(() => Promise.resolve(engine));
      await loadModel('gemma-2b');
    }
    await expect(isLocalModelAvailable()).resolves.toBe(expected);
  });

  test('a settings read that fails counts as no', async () => {
    const { storage } = useFreshStore();
    vi.spyOn(storage, 'getItem').mockImplementation(() => {
      throw new Error('storage gone');
    });
    await expect(isLocalModelAvailable()).resolves.toBe(false);
  });

  test('with the network up, a simple text takes the local route once a private server is on', async () => {
    setOnline(true);
    await setSetting('private_server_url', 'http://127.0.0.1:1');
    await setSetting('private_server_enabled', 'true');
    const route = await routeMessage('hello there', { userPreference: 'auto', hasLocalModel: false });
    expect([route.model, route.reason]).toEqual(['local', 'Simple query → offline AI (free & fast)']);
  });
});
