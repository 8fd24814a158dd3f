import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import { setFixedClock } from '../../platform/clock';
import { cacheResponse, getQueuedMessages, saveMessage } from '../../storage/sqlite';
import { resetStore, useFreshStore } from '../../testing/freshStore';
import { cacheAge, cachedAnswer, handleOffline, recallQuery, relatedPhrase } from './offline';
import { loadModel, setEngineFactory, unload, type CompletionRequest } from './webllm';

const NOW = '2025-03-01T08:15:30.123Z';
const localDate = (iso: string): string => new Date(iso).toLocaleDateString();
const QUEUED_1 =
  "🔌 **Offline mode** — I can't answer this without internet.\n\n📋 Your question is **queued** (1 in queue). I'll answer it as soon as we're back online!\n\n💡 **What I can do offline:**\n• \"What time is it?\"\n• \"What's on my calendar today?\"\n• \"Remember that...\" / search memory\n• Search past conversations";

let storage: ReturnType<typeof useFreshStore>['storage'];

beforeEach(() => {
  ({ storage } = useFreshStore());
  setFixedClock(NOW);
});

afterEach(async () => {
  vi.restoreAllMocks();
  await unload();
  setEngineFactory();
  resetStore();
});

/** Loads a stand-in model whose answers come from `answer`; returns the requests it received. */
async function loadStandIn(answer: () => unknown): Promise<CompletionRequest[]> {
  const requests: CompletionRequest[] = [];
  setEngineFactory(() =>
    Promise.resolve({
      chat: {
        completions: {
          create: (request: CompletionRequest) => {
            requests.push(request);
            return Promise.resolve().then(answer);
          },
        },
      },
      unload: () => Promise.resolve(),
    }),
  );
  await loadModel('llama-3.2-1b');
  return requests;
}

describe('on-device model', () => {
  test('answers every message, the time question too, with the short local system prompt', async () => {
    const requests = await loadStandIn(() => ({ choices: [{ message: { content: 'It is late.' } }] }));
    await expect(handleOffline('what time is it')).resolves.toEqual({ content: 'It is late.', source: 'local_command', confidence: 'high' });
    expect(requests[0]?.messages).toEqual([
      { role: 'system', content: "You are Corvanta, a helpful AI assistant running 100% locally on the user's device. No internet required." },
      { role: 'user', content: 'what time is it' },
    ]);
  });

  test('a failing model is passed over silently: the steps below answer, and nothing reaches the console', async () => {
    const requests = await loadStandIn(() => {
      throw new Error('device lost');
    });
    const consoleSpies = (['log', 'info', 'warn', 'error', 'debug'] as const).map((level) =>
      vi.spyOn(console, level).mockImplementation(() => undefined),
    );
    await expect(handleOffline('what is on my calendar today')).resolves.toEqual({
      content: '📅 Calendar not available offline (no permissions).',
      source: 'local_command',
      confidence: 'high',
    });
    expect(requests).toHaveLength(1);
    for (const spy of consoleSpies) expect(spy).not.toHaveBeenCalled();
  });
});

describe('local commands', () => {
  test.each([
    ['what is on my calendar today', '📅 Calendar not available offline (no permissions).'],
    ['Calendar for TOMORROW?', '📅 Calendar not available offline.'],
    ['что завтра?', '📅 Calendar not available offline.'],
  ])('%j', async (text, content) => {
    await expect(handleOffline(text)).resolves.toEqual({ content, source: 'local_command', confidence: 'high' });
  });

  test.each(['What time is it?', 'Который час', 'calendar today: what time?'])('%j gives the local time and date', async (text) => {
    const date = new Date(NOW);
    await expect(handleOffline(text)).resolves.toEqual({
      content: `🕐 ${date.toLocaleTimeString()} (${date.toLocaleDateString()})`,
      source: 'local_command',
      confidence: 'high',
    });
  });
});

describe('memory recall', () => {
  test.each([
    ['what did i say about wifi', 'about wifi'],
    ['Remember my WiFi password', 'my WiFi password'],
    ['REMEMBER: search find it', ':   it'],
    ['помнишь мой адрес?', 'мой адрес?'],
    ['when did I call mum', 'when did I call mum'],
    ['hello there', ''],
  ])('%j searches for %j', (text, query) => {
    expect(recallQuery(text)).toBe(query);
  });

  test('"what did i say about wifi" searches for "about wifi": newest first, with author and date', async () => {
    setFixedClock('2025-02-27T10:00:00.000Z');
    await saveMessage('user', 'Tell me about wifi routers');
    const long = `Here is what I know about wifi: ${'x'.repeat(250)}`;
    await saveMessage('assistant', long);
    setFixedClock(NOW);
    await saveMessage('user', 'what did i say about wifi');
    const result = await handleOffline('what did i say about wifi');
    expect(result.source).toBe('memory_search');
    expect(result.confidence).toBe('high');
    const day = localDate('2025-02-27T10:00:00.000Z');
    expect(result.content).toBe(
      [
        '🔍 **Found in history:**',
        `**1.** [${localDate(NOW)}] 👤 what did i say about wifi`,
        `**2.** [${day}] 🤖 ${long.slice(0, 200)}...`,
        `**3.** [${day}] 👤 Tell me about wifi routers`,
      ].join('\n\n'),
    );
  });

  test('"remember my wifi password" finds itself; three or more records give high confidence', async () => {
    await saveMessage('user', 'remember my wifi password');
    const one = await handleOffline('remember my wifi password');
    expect(one).toEqual({
      content: `🔍 **Found in history:**\n\n**1.** [${localDate(NOW)}] 👤 remember my wifi password`,
      source: 'memory_search',
      confidence: 'medium',
    });
    for (let i = 0; i < 6; i++) await saveMessage('user', `my wifi password is ${i}`);
    const many = await handleOffline('remember my wifi password');
    expect(many.confidence).toBe('high');
    expect(many.content.split('\n\n')).toHaveLength(6);
  });

  test('a rest of two characters or fewer skips the history search', async () => {
    await saveMessage('user', 'it is done');
    const search = vi.spyOn(storage, 'getItem');
    await expect(handleOffline('remember it')).resolves.toMatchObject({ source: 'queued' });
    // Only the related-conversations step read the history, for "remember".
    expect(search.mock.calls.filter(([key]) => key === 'cv_messages')).toHaveLength(1);
  });

  test('nothing found goes on to the next steps', async () => {
    await saveMessage('user', 'my password manager is great');
    const result = await handleOffline('the password manager');
    expect(result.source).toBe('memory_search');
    expect(result.confidence).toBe('low');
    expect(result.content).toContain('my password manager is great...');
  });
});

describe('cached answer', () => {
  test.each([
    [0, 'just now'],
    [29 * 60_000, 'just now'],
    [30 * 60_000, '1h ago'],
    [23 * 3_600_000 + 29 * 60_000, '23h ago'],
    [23 * 3_600_000 + 30 * 60_000, '1d ago'],
    [35 * 3_600_000, '1d ago'],
    [36 * 3_600_000, '2d ago'],
  ])('an answer %i ms old is "%s"', (ageMs, text) => {
    expect(cacheAge(ageMs)).toBe(text);
  });

  test('carries the answer, its age, the model and the time it was given', () => {
    const record = { response: 'Paris.', model: 'gpt-4o', created_at: '2025-03-01T05:15:30.123Z' };
    expect(cachedAnswer(record, Date.parse(NOW))).toEqual({
      content: 'Paris.\n\n_📦 Cached answer (3h ago)_',
      source: 'cache',
      confidence: 'medium',
      originalModel: 'gpt-4o',
      cachedAt: '2025-03-01T05:15:30.123Z',
    });
    expect(cachedAnswer({ ...record, created_at: 'yesterday' }, Date.parse(NOW))).toBeNull();
  });

  test('a question answered online earlier is answered from the cache, however it is cased and closed', async () => {
    setFixedClock('2025-03-01T05:15:30.123Z');
    await cacheResponse('Столица Франции?', 'Париж.', 'gpt-4o');
    setFixedClock(NOW);
    await expect(handleOffline('столица   франции')).resolves.toEqual({
      content: 'Париж.\n\n_📦 Cached answer (3h ago)_',
      source: 'cache',
      confidence: 'medium',
      originalModel: 'gpt-4o',
      cachedAt: '2025-03-01T05:15:30.123Z',
    });
  });

  test('a recall that finds history answers before the cache', async () => {
    await cacheResponse('помнишь мой адрес?', 'cached', 'gpt-4o');
    await saveMessage('user', 'Мой адрес: улица Ленина, 5');
    const result = await handleOffline('помнишь мой адрес?');
    expect(result.source).toBe('memory_search');
    expect(result.content).toBe(`🔍 **Found in history:**\n\n**1.** [${localDate(NOW)}] 👤 Мой адрес: улица Ленина, 5`);
  });
});

describe('related conversations and the queue', () => {
  test.each([
    ['explain quantum physics', 'explain quantum physics'],
    ['tell me about the one of those large quantum physics books', 'tell about those large quantum'],
    ['a b cd ok', ''],
  ])('%j searches for %j', (text, phrase) => {
    expect(relatedPhrase(text)).toBe(phrase);
  });

  test('"explain quantum physics" finds itself as a related conversation, and is queued as the answer says', async () => {
    await saveMessage('user', 'explain quantum physics');
    await expect(handleOffline('explain quantum physics')).resolves.toEqual({
      content: `🔌 **Offline mode** — I can't generate new answers, but found related conversations:\n\n1. [${localDate(NOW)}] explain quantum physics...\n\n_Your question is queued and will be answered when back online._`,
      source: 'memory_search',
      confidence: 'low',
    });
    expect((await getQueuedMessages()).map((q) => q.message)).toEqual(['explain quantum physics']);
  });

  test('shows at most three records, each cut to 150 characters', async () => {
    for (let i = 0; i < 4; i++) await saveMessage('assistant', `quantum physics ${i} ${'q'.repeat(200)}`);
    const { content } = await handleOffline('quantum physics');
    const paragraphs = content.split('\n\n');
    expect(paragraphs).toHaveLength(5);
    expect(paragraphs[1]).toBe(`1. [${localDate(NOW)}] ${`quantum physics 3 ${'q'.repeat(200)}`.slice(0, 150)}...`);
  });

  test('with nothing related the question is queued, and the notice counts it', async () => {
    await expect(handleOffline('tell me about quantum physics')).resolves.toEqual({ content: QUEUED_1, source: 'queued', confidence: 'low' });
    expect((await getQueuedMessages()).map((q) => q.message)).toEqual(['tell me about quantum physics']);
  });

  test('a failing history search is passed on', async () => {
    vi.spyOn(storage, 'getItem').mockImplementation(() => {
      throw new Error('storage gone');
    });
    await expect(handleOffline('tell me about quantum physics')).rejects.toThrow('storage gone');
  });
});
