// The in-app GGUF model: at most one engine at a time. load(id) opens the
// model's verified file at its address, checks its header (GGUF, whole, a
// runnable architecture, enough memory) and streams the bytes into the
// runtime, so no copy of the weights gathers in the page; unload() frees the
// engine. Screens follow `loadedModel`, `loadingModel` and `modelProblem`.
import { signal } from '@preact/signals';
import { Failure, failureText } from '../../platform/failure';
import { modelFileUrl } from '../../platform/modelFiles';
import { chooseTemplate, formatPrompt } from './chatTemplate';
import { memoryProblem, threadPlan, wllamaEngineFactory, type GgufEngine, type GgufEngineFactory } from './ggufRuntime';
import type { ChatMessage } from './providers';

export interface LoadedModel {
  id: string;
  /** Display name: the catalogue's, else the file's own. */
  name: string;
  /** Threads the runtime really runs on. */
  threads: number;
}

export interface ModelFacts {
  /** The name to show; the file's own name is used when none is given. */
  name?: string;
  /** Memory the loaded model needs; a file of unknown need is counted at its size and a fifth more. */
  memoryBytes?: number;
}

/** The most context a model is given: room for the system prompt, the history and a long answer, at a bounded memory cost. */
const MAX_CONTEXT = 8192;

export const loadedModel = signal<LoadedModel | null>(null);
/** The id of the model being loaded. */
export const loadingModel = signal<string | null>(null);
/** Why the last load failed, by model id. */
export const modelProblem = signal<{ id: string; message: string } | null>(null);

let factory: GgufEngineFactory = wllamaEngineFactory;
let engine: GgufEngine | null = null;
let queue: Promise<unknown> = Promise.resolve();
let format: (messages: ChatMessage[]) => Promise<string> = () => Promise.reject(new Error('No model loaded'));

/** Replaces the runtime (tests stand in their own); none restores the real one. */
export function setGgufEngineFactory(next?: GgufEngineFactory): void {
  factory = next ?? wllamaEngineFactory;
}

export function isGgufModelLoaded(): boolean {
  return engine !== null && loadedModel.value !== null;
}

async function release(old: GgufEngine | null): Promise<void> {
  if (!old) return;
  try {
    await old.unload();
  } catch (error) {
    console.warn('[GGUF] Unloading the engine failed:', failureText(error));
  }
}

/** Loads model `id`, replacing the one loaded. Rejects with the reason shown to the user; nothing is then listed as loaded. */
export async function loadGgufModel(id: string, facts: ModelFacts = {}, url = modelFileUrl(id)): Promise<LoadedModel> {
  if (loadingModel.value !== null) throw new Failure('provider', 'Another model is loading');
  loadingModel.value = id;
  modelProblem.value = null;
  try {
    // The old engine goes first: two would hold the memory of two models.
    const previous = engine;
    engine = null;
    loadedModel.value = null;
    await release(previous);

    // Reading a model file is needed only when one loads: it stays out of the start-up script.
    const { openModelFile } = await import('./ggufSource');
    const file = await openModelFile(url);
    const { header } = file;
    let created: GgufEngine;
    try {
      const problem = memoryProblem(facts.memoryBytes ?? Math.ceil(file.bytes.size * 1.2), (globalThis.navigator as { deviceMemory?: number } | undefined)?.deviceMemory);
      if (problem) throw new Failure('provider', problem);
      const plan = threadPlan();
      try {
        created = await factory(file.bytes, { threads: plan.threads, contextLength: Math.min(header.contextLength ?? MAX_CONTEXT, MAX_CONTEXT) });
      } catch (error) {
        throw new Failure('provider', `The model could not be loaded: ${failureText(error)}`);
      }
    } finally {
      // Whatever the runtime left unread (a refused or failed load) is let go.
      await file.close();
    }
    const name = facts.name ?? header.name ?? id;
    const kind = chooseTemplate(header.architecture, header.name ?? name);
    format = created.fileTemplate ? (messages) => created.formatWithFileTemplate(messages) : (messages) => Promise.resolve(formatPrompt(kind, messages));
    engine = created;
    const loaded = { id, name, threads: created.threads };
    loadedModel.value = loaded;
    return loaded;
  } catch (error) {
    modelProblem.value = { id, message: failureText(error) };
    throw error;
  } finally {
    loadingModel.value = null;
  }
}

export async function unloadGgufModel(): Promise<void> {
  const active = engine;
  engine = null;
  loadedModel.value = null;
  await release(active);
}

/** The loaded model's answer to `messages`, streamed through `onText`; the text so far once `signal` aborts. */
export async function chatWithGgufModel(messages: ChatMessage[], onText: (soFar: string) => void, signal: AbortSignal): Promise<string> {
  // One answer at a time: the runtime keeps one sampling state, so Chat and the
  // Offline tab's test take turns instead of mixing their pieces.
  const turn = queue.then(async () => {
    const active = engine;
    if (!active) throw new Failure('provider', 'No model loaded');
    const prompt = await format(messages);
    return active.complete(prompt, onText, signal);
  });
  queue = turn.catch(() => undefined);
  return turn;
}
