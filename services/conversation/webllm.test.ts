import { afterEach, describe, expect, test, vi } from 'vitest';
import {
  WEBLLM_MODELS,
  chat,
  checkWebGPU,
  getCurrentModel,
  isReady,
  loadModel,
  setEngineFactory,
  unload,
  type ChatEngine,
  type CompletionRequest,
  type EngineFactory,
  type LoadProgress,
} from './webllm';

/** A small engine that answers from a script and records what it was asked. */
class StandInEngine implements ChatEngine {
  requests: CompletionRequest[] = [];
  unloaded = 0;
  constructor(
    readonly modelId: string,
    private readonly reply: (request: CompletionRequest) => unknown = () => ({ choices: [{ message: { content: 'whole answer' } }] }),
  ) {}
  chat = {
    completions: {
      create: (request: CompletionRequest) => {
        this.requests.push(request);
        return Promise.resolve(this.reply(request));
      },
    },
  };
  unload(): Promise<void> {
    this.unloaded++;
    return Promise.resolve();
  }
}

function streamOf(...chunks: unknown[]): AsyncIterable<unknown> {
  return (async function* () {
    for (const chunk of chunks) yield await Promise.resolve(chunk);
  })();
}

const created: StandInEngine[] = [];

function useEngines(reply?: (request: CompletionRequest) => unknown, reports: { progress: number; text: string }[] = []): void {
  setEngineFactory((modelId, onProgress) => {
    for (const report of reports) onProgress(report);
    const engine = new StandInEngine(modelId, reply);
    created.push(engine);
    return Promise.resolve(engine);
  });
}

afterEach(async () => {
  await unload();
  setEngineFactory();
  created.length = 0;
});

describe('loadModel', () => {
  test('creates an engine for the model id and forwards progress in percent, unrounded', async () => {
    useEngines(undefined, [
      { progress: 0, text: 'Fetching' },
      { progress: 0.123456, text: 'Loading shards' },
      { progress: 1, text: 'Done' },
    ]);
    const reports: LoadProgress[] = [];
    await expect(loadModel('gemma-2b', (report) => reports.push(report))).resolves.toBe(true);
    expect(created.map((e) => e.modelId)).toEqual([WEBLLM_MODELS['gemma-2b'].id]);
    expect(reports).toEqual([
      { text: 'Fetching', progress: 0 },
      { text: 'Loading shards', progress: 12.3456 },
      { text: 'Done', progress: 100 },
    ]);
    expect(getCurrentModel()).toBe('gemma-2b');
    expect(isReady()).toBe(true);
  });

  test('loading the loaded key again returns at once and reports no progress', async () => {
    useEngines(undefined, [{ progress: 0.5, text: 'half' }]);
    await loadModel('llama-3.2-1b');
    const progress = vi.fn();
    await expect(loadModel('llama-3.2-1b', progress)).resolves.toBe(true);
    expect(progress).not.toHaveBeenCalled();
    expect(created).toHaveLength(1);
  });

  test.each(['mistral-7b', 'toString', '__proto__', ''])('refuses the unknown key %j', async (key) => {
    await expect(loadModel(key)).rejects.toThrow(`Unknown model: ${key}`);
    expect(isReady()).toBe(false);
  });

  test('refuses a second load while one runs, without disturbing it', async () => {
    let finish: (engine: ChatEngine) => void = () => undefined;
    const factory: EngineFactory = () => new Promise((resolve) => (finish = resolve));
    setEngineFactory(factory);
    const first = loadModel('phi-3.5-mini');
    await expect(loadModel('gemma-2b')).rejects.toThrow('Another model is loading');
    finish(new StandInEngine('phi'));
    await expect(first).resolves.toBe(true);
    expect(getCurrentModel()).toBe('phi-3.5-mini');
    // The guard is released once the load has ended.
    useEngines();
    await expect(loadModel('gemma-2b')).resolves.toBe(true);
  });

  test('a new model replaces the old one, which is unloaded once the new one works', async () => {
    useEngines();
    await loadModel('phi-3.5-mini');
    await loadModel('gemma-2b');
    expect(created.map((e) => e.unloaded)).toEqual([1, 0]);
    expect(getCurrentModel()).toBe('gemma-2b');
  });

  test('a failed load after a successful one leaves no model loaded and passes the kit error on', async () => {
    useEngines();
    await loadModel('phi-3.5-mini');
    setEngineFactory(() => Promise.reject(new Error('Out of memory')));
    await expect(loadModel('gemma-2b')).rejects.toThrow('Out of memory');
    expect(isReady()).toBe(false);
    expect(getCurrentModel()).toBeNull();
    // The dropped engine does not keep its GPU memory.
    expect(created[0]?.unloaded).toBe(1);
    await expect(chat([{ role: 'user', content: 'hi' }])).rejects.toThrow('No model loaded');
  });
});

describe('chat', () => {
  const messages = [
    { role: 'system' as const, content: 'Be brief.' },
    { role: 'user' as const, content: 'Hello' },
  ];

  test('fails with "No model loaded" before any load', async () => {
    await expect(chat(messages)).rejects.toThrow('No model loaded');
    await expect(chat(messages, () => undefined)).rejects.toThrow('No model loaded');
  });

  test.each([
    ['the first choice', { choices: [{ message: { content: 'first' } }, { message: { content: 'second' } }] }, 'first'],
    ['no choices', { choices: [] }, ''],
    ['a choice without content', { choices: [{ message: { content: null } }] }, ''],
    ['a reply that is no object', 'garbage', ''],
  ])('whole: returns %s', async (_name, reply, expected) => {
    useEngines(() => reply);
    await loadModel('gemma-2b');
    await expect(chat(messages)).resolves.toBe(expected);
    expect(created[0]?.requests).toEqual([{ messages, temperature: 0.7, max_tokens: 2048 }]);
  });

  test('streamed: the callback sees the growing answer after each non-empty piece; the result is the last value', async () => {
    useEngines(() =>
      streamOf(
        { choices: [{ delta: { content: 'Hel' } }] },
        { choices: [{ delta: { content: '' } }] },
        { choices: [{ delta: {} }] },
        { choices: [] },
        { choices: [{ delta: { content: 'lo' } }] },
        { choices: [{ delta: { content: '!' }, finish_reason: 'stop' }] },
      ),
    );
    await loadModel('gemma-2b');
    const seen: string[] = [];
    const answer = await chat(messages, (text) => seen.push(text));
    expect(seen).toEqual(['Hel', 'Hello', 'Hello!']);
    expect(answer).toBe(seen.at(-1));
    expect(created[0]?.requests).toEqual([{ messages, temperature: 0.7, max_tokens: 2048, stream: true }]);
  });

  test('a stop interrupts the engine and the text so far is the answer', async () => {
    const stop = new AbortController();
    let interrupted = 0;
    useEngines(() =>
      (async function* () {
        yield { choices: [{ delta: { content: 'One ' } }] };
        yield { choices: [{ delta: { content: 'two ' } }] };
        // The engine keeps its last piece coming until it notices the interruption.
        while (interrupted === 0) yield await Promise.resolve({ choices: [{ delta: { content: '' } }] });
        yield { choices: [{ delta: { content: 'never shown' } }] };
      })(),
    );
    await loadModel('gemma-2b');
    (created[0] as StandInEngine & { interruptGenerate: () => void }).interruptGenerate = () => void interrupted++;
    const seen: string[] = [];
    const answer = await chat(
      messages,
      (text) => {
        seen.push(text);
        if (text === 'One two ') stop.abort();
      },
      stop.signal,
    );
    expect(answer).toBe('One two ');
    expect(seen).toEqual(['One ', 'One two ']);
    expect(interrupted).toBe(1);
  });

  test('a failing engine passes its error on and the model stays loaded', async () => {
    useEngines(() => {
      throw new Error('GPU device lost');
    });
    await loadModel('gemma-2b');
    await expect(chat(messages)).rejects.toThrow('GPU device lost');
    expect(isReady()).toBe(true);
  });

  test('a streamed request answered without a stream fails clearly', async () => {
    useEngines(() => ({ choices: [] }));
    await loadModel('gemma-2b');
    await expect(chat(messages, () => undefined)).rejects.toThrow('The on-device model returned no stream');
  });
});

describe('unload', () => {
  test('asks the engine to unload and forgets the model', async () => {
    useEngines();
    await loadModel('llama-3.2-1b');
    await unload();
    expect(created[0]?.unloaded).toBe(1);
    expect(isReady()).toBe(false);
    expect(getCurrentModel()).toBeNull();
  });

  test('a failing unload is reported and still forgets the engine', async () => {
    setEngineFactory(() => Promise.resolve({ chat: new StandInEngine('x').chat, unload: () => Promise.reject(new Error('busy')) }));
    await loadModel('llama-3.2-1b');
    await expect(unload()).rejects.toThrow('busy');
    expect(isReady()).toBe(false);
  });
});

describe('checkWebGPU', () => {
  test.each([
    ['no entry point', null, false],
    ['an entry point that is not one', { requestAdapter: 'no' }, false],
    ['no adapter', { requestAdapter: () => Promise.resolve(null) }, false],
    ['a failing request', { requestAdapter: () => Promise.reject(new Error('denied')) }, false],
    ['an adapter', { requestAdapter: () => Promise.resolve({ features: new Set() }) }, true],
  ])('%s → %s', async (_name, gpu, expected) => {
    await expect(checkWebGPU(gpu)).resolves.toBe(expected);
  });
});
