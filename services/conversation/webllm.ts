// The on-device model runtime: a small language model running in the page on
// WebGPU through the WebLLM kit. At most one engine is held at a time; the
// kit itself is a large module, so it is imported only when a model loads.
import type { ChatMessage } from './providers';
import { textAt } from '../http/replyFields';

export interface WebLLMModel {
  /** The kit's model id. */
  id: string;
  name: string;
  size: string;
  desc: string;
}

export const WEBLLM_MODELS = {
  'phi-3.5-mini': {
    id: 'Phi-3.5-mini-instruct-q4f16_1-MLC',
    name: 'Phi-3.5 Mini',
    size: '2.1 GB',
    desc: 'Microsoft — great for fact-checking and logic',
  },
  'gemma-2b': {
    id: 'gemma-2-2b-it-q4f16_1-MLC',
    name: 'Gemma 2B',
    size: '1.4 GB',
    desc: 'Google — fast, good for quick tasks',
  },
  'llama-3.2-1b': {
    id: 'Llama-3.2-1B-Instruct-q4f16_1-MLC',
    name: 'Llama 3.2 1B',
    size: '0.9 GB',
    desc: 'Meta — ultra-fast, minimal RAM',
  },
} as const satisfies Record<string, WebLLMModel>;

export type WebLLMModelKey = keyof typeof WEBLLM_MODELS;

export interface LoadProgress {
  text: string;
  /** 0 to 100, not rounded. */
  progress: number;
}

export interface CompletionRequest {
  messages: ChatMessage[];
  temperature: number;
  max_tokens: number;
  stream?: boolean;
}

/** What the runtime needs of a kit engine. */
export interface ChatEngine {
  chat: { completions: { create(request: CompletionRequest): Promise<unknown> } };
  unload(): Promise<void>;
  /** Ends the answer being generated, if any; the stream then ends early. */
  interruptGenerate?(): void;
}

/** The kit's progress report: a fraction from 0 to 1 and a text. */
export interface KitProgressReport {
  progress: number;
  text: string;
}

/** Creates an engine for a kit model id, reporting load progress. */
export type EngineFactory = (modelId: string, onProgress: (report: KitProgressReport) => void) => Promise<ChatEngine>;

/** The real factory: the kit, loaded on first use as its own chunk, engine in the page itself. */
export const kitEngineFactory: EngineFactory = async (modelId, onProgress) => {
  const kit = await import('@mlc-ai/web-llm');
  return kit.CreateMLCEngine(modelId, { initProgressCallback: onProgress });
};

const TEMPERATURE = 0.7;
const MAX_TOKENS = 2048;

let engineFactory: EngineFactory = kitEngineFactory;
let engine: ChatEngine | null = null;
let currentModel: WebLLMModelKey | null = null;
let loading = false;

/** Replaces the kit's engine factory (tests stand in an engine of their own); none restores the kit. */
export function setEngineFactory(factory?: EngineFactory): void {
  engineFactory = factory ?? kitEngineFactory;
}

function isModelKey(key: string): key is WebLLMModelKey {
  return Object.hasOwn(WEBLLM_MODELS, key);
}

/** Unloads an engine that is no longer ours; its failure must not break the caller. */
async function release(old: ChatEngine | null): Promise<void> {
  if (!old) return;
  try {
    await old.unload();
  } catch (error) {
    console.warn('[WebLLM] Unloading the previous engine failed:', error);
  }
}

interface GpuEntry {
  requestAdapter(): Promise<unknown>;
}

/** Whether the page can run a model: a WebGPU entry point that hands out an adapter. */
export async function checkWebGPU(gpu: unknown = (globalThis.navigator as { gpu?: unknown } | undefined)?.gpu): Promise<boolean> {
  if (typeof gpu !== 'object' || gpu === null || typeof (gpu as GpuEntry).requestAdapter !== 'function') return false;
  try {
    const adapter = await (gpu as GpuEntry).requestAdapter();
    return adapter !== null && adapter !== undefined;
  } catch {
    return false;
  }
}

export async function loadModel(key: string, onProgress?: (report: LoadProgress) => void): Promise<boolean> {
  if (!isModelKey(key)) throw new Error(`Unknown model: ${key}`);
  if (key === currentModel && engine) return true;
  if (loading) throw new Error('Another model is loading');

  loading = true;
  try {
    const created = await engineFactory(WEBLLM_MODELS[key].id, (report) => {
      onProgress?.({ text: report.text, progress: report.progress * 100 });
    });
    const previous = engine;
    engine = created;
    currentModel = key;
    // Two engines would hold the GPU memory of two models; drop the old one now that the new one works.
    if (previous !== created) await release(previous);
    return true;
  } catch (error) {
    const previous = engine;
    engine = null;
    currentModel = null;
    await release(previous);
    throw error;
  } finally {
    loading = false;
  }
}

async function* chunksOf(stream: unknown): AsyncGenerator<unknown> {
  if (typeof stream !== 'object' || stream === null || !(Symbol.asyncIterator in stream)) {
    throw new Error('The on-device model returned no stream');
  }
  yield* stream as AsyncIterable<unknown>;
}

/**
 * The whole answer; with `onText`, streamed, calling it with the growing
 * answer after each piece. Once `signal` is aborted the model stops
 * generating and the text so far is the answer.
 */
export async function chat(messages: ChatMessage[], onText?: (soFar: string) => void, signal?: AbortSignal): Promise<string> {
  const active = engine;
  if (!active) throw new Error('No model loaded');
  const request: CompletionRequest = { messages, temperature: TEMPERATURE, max_tokens: MAX_TOKENS };

  if (!onText) {
    const reply = await active.chat.completions.create(request);
    return textAt(reply, 'choices', 0, 'message', 'content') ?? '';
  }

  let answer = '';
  if (signal?.aborted) return answer;
  const interrupt = () => active.interruptGenerate?.();
  signal?.addEventListener('abort', interrupt, { once: true });
  try {
    const stream = await active.chat.completions.create({ ...request, stream: true });
    for await (const chunk of chunksOf(stream)) {
      if (signal?.aborted) break;
      const delta = textAt(chunk, 'choices', 0, 'delta', 'content');
      if (!delta) continue;
      answer += delta;
      onText(answer);
    }
  } finally {
    signal?.removeEventListener('abort', interrupt);
  }
  return answer;
}

export function getCurrentModel(): WebLLMModelKey | null {
  return currentModel;
}

/** The display name of the loaded model, or "Local AI" when it has no known key. */
export function currentModelName(): string {
  const key = getCurrentModel();
  return key !== null && Object.hasOwn(WEBLLM_MODELS, key) ? WEBLLM_MODELS[key].name : 'Local AI';
}

export function isReady(): boolean {
  return engine !== null && currentModel !== null;
}

export async function unload(): Promise<void> {
  const active = engine;
  if (!active) return;
  try {
    await active.unload();
  } finally {
    // An engine whose unload failed is in no state to answer; never hand it out again.
    if (engine === active) {
      engine = null;
      currentModel = null;
    }
  }
}
