// The store, memory files and activity log against Chromium's real local
// storage on the app's origin.
import { expect, test } from '@playwright/test';
import { collectPageErrors } from '../testing/pageErrors';
import { openStoreHarness } from '../testing/storeHarness';
import { storedHistory } from '../testing/storedHistory';

test.describe('store over real local storage', () => {
  test.beforeEach(async ({ page }) => {
    await openStoreHarness(page);
  });

  test('keeps the newest 500 messages with the written field order, and they survive a reload', async ({ page }) => {
    const errors = collectPageErrors(page);
    await page.evaluate(async () => {
      const { store, clock } = corvanta;
      let ms = Date.parse('2025-03-01T00:00:00.000Z');
      clock.setClock(() => new Date(ms));
      for (let i = 0; i < 501; i++) {
        await store.saveMessage('user', `m${i} привет 👋`);
        ms += 1;
      }
      await store.saveMessage('assistant', 'answer', 'gpt-4o', 'online', 7);
    });
    // Reads show the newest 500; older records stay on disk only until their whole page is older.
    const stored = (await page.evaluate(storedHistory, undefined)).slice(-500);
    expect(stored).toHaveLength(500);
    expect(JSON.stringify(stored[0])).toBe('{"id":1740787200002,"role":"user","content":"m2 привет 👋","tokens_used":0,"created_at":"2025-03-01T00:00:00.002Z"}');
    expect(Object.keys(stored[499] as object)).toEqual(['id', 'role', 'content', 'model', 'model_type', 'tokens_used', 'created_at']);

    await page.reload();
    await page.waitForFunction(() => typeof globalThis.corvanta === 'object');
    const newest = await page.evaluate(async () => (await corvanta.store.getMessages()).map((m) => m.content));
    expect(newest).toHaveLength(50);
    expect(newest.slice(0, 2)).toEqual(['answer', 'm500 привет 👋']);
    expect(await page.evaluate(async () => (await corvanta.store.searchHistory('ПРИВЕТ', 3)).map((m) => m.content))).toEqual([
      'm500 привет 👋',
      'm499 привет 👋',
      'm498 привет 👋',
    ]);
    expect(errors).toEqual([]);
  });

  test('damaged lists read as empty and the next write replaces them', async ({ page }) => {
    const result = await page.evaluate(async () => {
      localStorage.setItem('cv_messages', '{not json');
      localStorage.setItem('cv_rawlog', '{"a":1}');
      localStorage.setItem('cv_personas', 'null');
      const { store } = corvanta;
      const before = [await store.getMessages(), await store.getTodayRawLog(), await store.getCustomPersonas()];
      await store.saveMessage('user', 'fresh');
      return { before };
    });
    expect(result.before).toEqual([[], [], []]);
    expect(await page.evaluate(storedHistory, undefined)).toHaveLength(1);
  });

  test('lists memory files from the real key enumeration, sorted by character code; concurrent appends all land', async ({ page }) => {
    const result = await page.evaluate(async () => {
      const { store } = corvanta;
      for (const name of ['forget-log.md', 'SOUL.md', '2025-03-01.md', 'MEMORY.md']) await store.setMemoryFile(name, '');
      await store.setSetting('selected_model', 'auto');
      await Promise.all(['a', 'b', 'c', 'd'].map((t) => store.appendMemoryFile('MEMORY.md', t)));
      return { files: await store.listMemoryStoreFiles(), memory: await store.getMemoryFile('MEMORY.md') };
    });
    expect(result).toEqual({ files: ['2025-03-01.md', 'MEMORY.md', 'SOUL.md', 'forget-log.md'], memory: 'abcd' });
  });

  test('a legacy credential is read, moved out of local storage at once, and never written back', async ({ page }) => {
    const result = await page.evaluate(async () => {
      const { store } = corvanta;
      localStorage.setItem('cv_settings_anthropic_api_key', 'sk-ant-legacy');
      const read = await store.getSetting('anthropic_api_key');
      const leftAfterRead = localStorage.getItem('cv_settings_anthropic_api_key');
      const readAgain = await store.getSetting('anthropic_api_key');
      await store.setSetting('openai_api_key', 'sk-new');
      return { read, leftAfterRead, readAgain, openai: await store.getSetting('openai_api_key'), keys: Object.keys(localStorage) };
    });
    expect(result).toEqual({ read: 'sk-ant-legacy', leftAfterRead: null, readAgain: 'sk-ant-legacy', openai: 'sk-new', keys: [] });
  });

  test('writes that the full local storage refuses fail clearly and keep the old values', async ({ page }) => {
    const result = await page.evaluate(async () => {
      const { store } = corvanta;
      await store.saveMessage('user', 'before');
      await store.setSetting('ai_name', 'Nova');
      await store.setMemoryFile('MEMORY.md', 'kept');
      const before = { messages: localStorage.getItem('cv_messages.0'), name: localStorage.getItem('cv_settings_ai_name') };

      // Fill what is left with filler keys, in ever smaller pieces.
      let n = 0;
      for (let size = 1 << 20; size >= 16; size >>= 2) {
        const piece = 'x'.repeat(size);
        for (;;) {
          try {
            localStorage.setItem(`filler_${n++}`, piece);
          } catch {
            break;
          }
        }
      }
      const failures: string[] = [];
      const attempt = async (run: () => Promise<unknown>) => {
        try {
          await run();
          failures.push('succeeded');
        } catch (error) {
          failures.push(error instanceof Error ? error.message : String(error));
        }
      };
      await attempt(() => store.saveMessage('user', 'Ж'.repeat(5000)));
      await attempt(() => store.setSetting('ai_name', 'Ж'.repeat(5000)));
      await attempt(() => store.appendMemoryFile('MEMORY.md', 'Ж'.repeat(5000)));
      return {
        failures,
        same: localStorage.getItem('cv_messages.0') === before.messages && localStorage.getItem('cv_settings_ai_name') === before.name,
        name: await store.getSetting('ai_name'),
        memory: await store.getMemoryFile('MEMORY.md'),
        messages: (await store.getMessages()).map((m) => m.content),
      };
    });
    expect(result.failures).toEqual([
      expect.stringMatching(/^Local storage is full: could not save cv_messages/),
      expect.stringMatching(/^Local storage is full: could not save cv_settings_ai_name/),
      expect.stringMatching(/^Local storage is full: could not save cv_settings_mem_MEMORY.md/),
    ]);
    expect(result).toMatchObject({ same: true, name: 'Nova', memory: 'kept', messages: ['before'] });
  });
});

test.describe('memory files and activity log at 23:30 in New York', () => {
  test.use({ timezoneId: 'America/New_York', locale: 'en-US' });

  test('the day is the next UTC day; the log entry carries the local time; one exchange gives two entries', async ({ page }) => {
    await openStoreHarness(page);
    const result = await page.evaluate(async () => {
      const { clock, memory, rawLog, store } = corvanta;
      // 23:30 on 1 March in New York is 04:30 UTC on 2 March.
      clock.setFixedClock('2025-03-02T04:30:00.000Z');
      await memory.ensureMemoryDir();
      await memory.appendDailyLog('Asked about flights');
      await store.incrementOnlineUsage(10);
      const start = rawLog.hookBeforeResponse('Show me flights to Oslo 🔥');
      clock.setFixedClock('2025-03-02T04:30:02.500Z');
      rawLog.hookAfterResponse('- Flight SK 4012 on 2025-03-03 for $129', 'llama-3', 'local', 55, start);
      return {
        files: await memory.listMemoryFiles(),
        log: await memory.getDailyLog(),
        usage: localStorage.getItem('cv_settings_usage_2025-03-02'),
        context: await memory.buildMemoryContext(100),
        raw: await rawLog.getTodayRaw(),
      };
    });
    expect(result.files).toEqual(['2025-03-02.md', 'MEMORY.md', 'SOUL.md']);
    expect(result.log).toBe('\n- [11:30:00 PM] Asked about flights');
    expect(result.usage).toBe('1');
    expect(result.context).toBe("## Identity\n# Who I Am\n\nI'm your personal AI agent. I help you with daily tasks, answer questions, a\n...(truncated)");
    expect(result.raw).toEqual([
      { ts: '2025-03-02T04:30:00.000Z', type: 'user', content: 'Show me flights to Oslo 🔥', intent: 'question', sentiment: 'positive', facts: [] },
      {
        ts: '2025-03-02T04:30:02.500Z',
        type: 'assistant',
        content: '- Flight SK 4012 on 2025-03-03 for $129',
        model: 'llama-3',
        provider: 'local',
        tokensUsed: 55,
        durationMs: 2500,
        facts: ['Flight SK 4012 on 2025-03-03 for $129', '- Flight SK 4012 on 2025-03-03 for $129'],
      },
    ]);
  });
});
