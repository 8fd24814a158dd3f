// The in-app model: the tiny GGUF writer's files read back, template choice,
// the checks that refuse bad files with their texts (nothing then listed as
// loaded), and the router sending simple questions to a loaded model.
import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import { writeTinyGguf } from '../../testing/ggufWriter';
import { resetStore, useFreshStore } from '../../testing/freshStore';
import { chooseTemplate, formatPrompt, type TemplateKind } from './chatTemplate';
import { NOT_GGUF, readGgufHeader, TRUNCATED } from './ggufHeader';
import { chatWithGgufModel, isGgufModelLoaded, loadedModel, loadGgufModel, modelProblem, setGgufEngineFactory, unloadGgufModel } from './ggufModel';
import { memoryProblem, threadPlan, type GgufEngine } from './ggufRuntime';
import { routeMessage } from './router';

const asUrl = (bytes: Uint8Array) => `data:application/octet-stream;base64,${Buffer.from(bytes).toString('base64')}`;

let prompts: string[] = [];
let unloaded = 0;
function fakeEngine(fileTemplate: string | null = null): GgufEngine {
  return {
    threads: 1,
    fileTemplate,
    formatWithFileTemplate: () => Promise.resolve('<file template>'),
    complete: (prompt, onText) => {
      prompts.push(prompt);
      onText('hi');
      return Promise.resolve('hi');
    },
    unload: () => {
      unloaded += 1;
      return Promise.resolve();
    },
  };
}

beforeEach(() => {
  prompts = [];
  unloaded = 0;
  useFreshStore();
  vi.spyOn(console, 'warn').mockImplementation(() => undefined);
});

afterEach(async () => {
  await unloadGgufModel();
  setGgufEngineFactory();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
  resetStore();
});

describe('the tiny GGUF writer', () => {
  test('writes a whole llama file of a few hundred KB that reads back with its name and template, the same bytes for the same seed', () => {
    const bytes = writeTinyGguf({ name: 'Tiny', chatTemplate: '{{ messages }}', seed: 7 });
    expect(bytes.length).toBeGreaterThan(100_000);
    expect(bytes.length).toBeLessThan(1_000_000);
    const header = readGgufHeader(bytes, bytes.length);
    expect(header).toMatchObject({ version: 3, architecture: 'llama', name: 'Tiny', chatTemplate: '{{ messages }}', contextLength: 8192, tensorCount: 3 + 2 * 9 });
    expect(header.dataEnd).toBeLessThanOrEqual(bytes.length);
    expect(header.dataEnd).toBeGreaterThan(bytes.length - 32);
    expect(writeTinyGguf({ name: 'Tiny', chatTemplate: '{{ messages }}', seed: 7 })).toEqual(bytes);
    expect(writeTinyGguf({ seed: 8 })).not.toEqual(writeTinyGguf({ seed: 7 }));
  });

  test('writes Q8_0 matrices as whole blocks (34 bytes for 32 values), so the header check finds the data where the file ends', () => {
    const f32 = writeTinyGguf({ seed: 7 });
    const q8 = writeTinyGguf({ seed: 7, weights: 'q8_0' });
    const header = readGgufHeader(q8, q8.length);
    expect(header.tensorCount).toBe(3 + 2 * 9);
    expect(header.dataEnd).toBeLessThanOrEqual(q8.length);
    expect(header.dataEnd).toBeGreaterThan(q8.length - 32);
    // Matrices shrink to 34/128 of their F32 size; the small header and norms do not.
    expect(q8.length / f32.length).toBeGreaterThan(0.26);
    expect(q8.length / f32.length).toBeLessThan(0.3);
    expect(() => writeTinyGguf({ embedding: 48, heads: 4, weights: 'q8_0' })).toThrow(/whole blocks of 32/);
  });
});

describe('template choice for a file without its own', () => {
  test.each<[string, string, TemplateKind]>([
    ['qwen2', 'Qwen2.5 0.5B Instruct', 'chatml'],
    ['llama', 'Llama 3.2 1B Instruct', 'llama3'],
    ['llama', 'Meta-Llama-3-8B', 'llama3'],
    ['gemma2', 'gemma-2-2b-it', 'gemma'],
    ['phi3', 'Phi-3.5 mini', 'phi3'],
    ['llama', 'SmolLM2 360M', 'chatml'],
    ['llama', 'Tiny Test Llama', 'plain'],
  ])('%s "%s" → %s', (architecture, name, kind) => {
    expect(chooseTemplate(architecture, name)).toBe(kind);
  });

  const conversation = [
    { role: 'system' as const, content: 'Be brief.' },
    { role: 'user' as const, content: 'Hi' },
  ];
  test.each<[TemplateKind, string]>([
    ['chatml', '<|im_start|>system\nBe brief.<|im_end|>\n<|im_start|>user\nHi<|im_end|>\n<|im_start|>assistant\n'],
    ['llama3', '<|begin_of_text|><|start_header_id|>system<|end_header_id|>\n\nBe brief.<|eot_id|><|start_header_id|>user<|end_header_id|>\n\nHi<|eot_id|><|start_header_id|>assistant<|end_header_id|>\n\n'],
    ['gemma', '<start_of_turn>user\nBe brief.\n\nHi<end_of_turn>\n<start_of_turn>model\n'],
    ['phi3', '<|system|>\nBe brief.<|end|>\n<|user|>\nHi<|end|>\n<|assistant|>\n'],
    ['plain', 'System: Be brief.\nUser: Hi\nAssistant:'],
  ])('%s prompt', (kind, prompt) => {
    expect(formatPrompt(kind, conversation)).toBe(prompt);
  });

  test('a loaded file with its own template is formatted by it; one without gets the chosen one', async () => {
    setGgufEngineFactory(() => Promise.resolve(fakeEngine('{% for m in messages %}{% endfor %}')));
    await loadGgufModel('a', {}, asUrl(writeTinyGguf({ chatTemplate: 'x' })));
    await chatWithGgufModel([{ role: 'user', content: 'Hi' }], () => undefined, new AbortController().signal);
    setGgufEngineFactory(() => Promise.resolve(fakeEngine(null)));
    await loadGgufModel('b', {}, asUrl(writeTinyGguf({ name: 'Qwen tiny' })));
    await chatWithGgufModel([{ role: 'user', content: 'Hi' }], () => undefined, new AbortController().signal);
    expect(prompts).toEqual(['<file template>', '<|im_start|>user\nHi<|im_end|>\n<|im_start|>assistant\n']);
    // One engine at a time: loading b unloaded a.
    expect(unloaded).toBe(1);
  });
});

describe('bad input is refused with its reason and nothing is listed as loaded', () => {
  const whole = writeTinyGguf();
  const cases: [string, () => Uint8Array, (string | RegExp)[], { memoryBytes?: number }?][] = [
    ['a file that is not GGUF', () => new TextEncoder().encode('<!doctype html><html>Not found</html>'), [NOT_GGUF]],
    ['an empty file', () => new Uint8Array(0), [NOT_GGUF]],
    ['a file cut in its data', () => whole.slice(0, whole.length - 1000), [TRUNCATED]],
    ['a file cut in its header', () => whole.slice(0, 200), [TRUNCATED]],
    ['an unsupported architecture', () => writeTinyGguf({ architecture: 'mamba' }), [/architecture \(mamba\) is not one the in-app runtime can run/]],
    ['more memory than WebAssembly can hold', () => whole, [/needs 5\.0 GB of memory; the in-app runtime can use at most 4\.0 GB/], { memoryBytes: 5 * 1024 ** 3 }],
  ];
  test.each(cases)('%s', async (_name, bytes, message, facts) => {
    setGgufEngineFactory(() => Promise.resolve(fakeEngine()));
    await expect(loadGgufModel('bad', facts ?? {}, asUrl(bytes()))).rejects.toThrow(message[0]);
    expect(isGgufModelLoaded()).toBe(false);
    expect(loadedModel.value).toBeNull();
    expect(modelProblem.value?.id).toBe('bad');
  });

  test('too little memory on this computer, by its own report', () => {
    expect(memoryProblem(3 * 1024 ** 3, 2)).toBe('This model needs 3.0 GB of memory; this computer has about 2 GB');
    expect(memoryProblem(1024 ** 3, 2)).toBeNull();
    expect(memoryProblem(3 * 1024 ** 3, undefined)).toBeNull();
  });

  test('the runtime failing to load: its reason shown, the previous model not kept half-loaded', async () => {
    setGgufEngineFactory(() => Promise.resolve(fakeEngine()));
    await loadGgufModel('good', {}, asUrl(whole));
    setGgufEngineFactory(() => Promise.reject(new Error('failed to allocate buffer')));
    await expect(loadGgufModel('broken', {}, asUrl(whole))).rejects.toThrow('The model could not be loaded: failed to allocate buffer');
    expect([isGgufModelLoaded(), loadedModel.value, unloaded]).toEqual([false, null, 1]);
  });
});

test("one thread per core (the shell's count first) wherever a shared WebAssembly memory can be made and posted, isolated or not", () => {
  const cores = { navigator: { hardwareConcurrency: 8 } };
  const refusing = {
    Memory: class {
      constructor() {
        throw new TypeError('shared memory is not allowed');
      }
    },
  } as unknown as typeof WebAssembly;
  const unshared = { Memory: class { buffer = new ArrayBuffer(8); } } as unknown as typeof WebAssembly;
  const noPosting = class {
    port1 = { postMessage: () => { throw new DOMException('not cloneable', 'DataCloneError'); }, close: () => undefined };
    port2 = { close: () => undefined };
  };
  const shared = { SharedArrayBuffer, WebAssembly, MessageChannel };
  // The shell's count of cores wins over the page's (WebKit says 4 on a 2-core machine).
  for (const [hardwareConcurrency, shellCores, threads] of [
    [8, undefined, 8],
    [undefined, undefined, 1],
    [4, 2, 2],
    [4, 1, 1],
    [8, 16, 16],
    [undefined, 6, 6],
  ] as const) {
    expect(threadPlan({ ...shared, navigator: { hardwareConcurrency } }, shellCores)).toEqual({ sharedMemory: true, threads });
  }
  for (const scope of [
    { WebAssembly, MessageChannel },
    { SharedArrayBuffer, WebAssembly: refusing, MessageChannel },
    { SharedArrayBuffer, WebAssembly: unshared, MessageChannel },
    { SharedArrayBuffer, WebAssembly, MessageChannel: noPosting },
  ]) {
    expect(threadPlan({ ...scope, ...cores }, 2)).toEqual({ sharedMemory: false, threads: 1 });
  }
});

describe('routing with an in-app model loaded', () => {
  test.each([
    ['hello, how are you', 'local'],
    ['analyze and compare these two architectures in depth', 'online'],
  ])('"%s" → %s', async (text, model) => {
    expect((await routeMessage(text, { userPreference: 'auto', hasLocalModel: false })).model).toBe('online');
    setGgufEngineFactory(() => Promise.resolve(fakeEngine()));
    await loadGgufModel('tiny', {}, asUrl(writeTinyGguf()));
    expect((await routeMessage(text, { userPreference: 'auto', hasLocalModel: false })).model).toBe(model);
  });
});

test('two answers asked at once take turns on the one engine', async () => {
  const order: string[] = [];
  let release: () => void = () => undefined;
  const gate = new Promise<void>((resolve) => (release = resolve));
  setGgufEngineFactory(() =>
    Promise.resolve({
      ...fakeEngine(),
      complete: async (prompt: string) => {
        order.push(`start ${prompt.slice(-20)}`);
        if (order.length === 1) await gate;
        order.push('end');
        return 'x';
      },
    }),
  );
  await loadGgufModel('tiny', {}, asUrl(writeTinyGguf()));
  const first = chatWithGgufModel([{ role: 'user', content: 'one' }], () => undefined, new AbortController().signal);
  const second = chatWithGgufModel([{ role: 'user', content: 'two' }], () => undefined, new AbortController().signal);
  await vi.waitFor(() => expect(order).toHaveLength(1));
  release();
  await Promise.all([first, second]);
  expect(order).toEqual(['start User: one\nAssistant:', 'end', 'start User: two\nAssistant:', 'end']);
});
