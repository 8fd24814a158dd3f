// What the app asks of a GGUF runtime, and what it checks before handing one
// a file: the threads it may run on and whether this computer has the memory.
// (The file's bytes and header: ggufSource.ts.)
// The runtime (ggufKit.ts) is a chunk of its own, imported when a model loads.
import { getBridge } from '../../platform/bridge';
import type { ModelBytes } from './ggufSource';
import type { ChatMessage } from './providers';

export interface GgufEngine {
  /** Threads the runtime runs on. */
  threads: number;
  /** The file's own chat template, or null. */
  fileTemplate: string | null;
  /** The conversation formatted with the file's own template. */
  formatWithFileTemplate(messages: ChatMessage[]): Promise<string>;
  /** Generates from `prompt`, calling `onText` with the growing text; ends within one piece of `signal` aborting. */
  complete(prompt: string, onText: (soFar: string) => void, signal: AbortSignal): Promise<string>;
  /** Frees the model and the runtime's memory. */
  unload(): Promise<void>;
}

export interface EngineOptions {
  threads: number;
  contextLength: number;
}

/** Creates an engine over a model file, reading its bytes once; it keeps no reference to them. */
export type GgufEngineFactory = (file: ModelBytes, options: EngineOptions) => Promise<GgufEngine>;

/** The real runtime, loaded on first use. */
export const wllamaEngineFactory: GgufEngineFactory = async (file, options) => (await import('./ggufKit')).createWllamaEngine(file, options);

export interface ThreadPlan {
  threads: number;
  /** Whether threads can share the runtime's memory here: a shared WebAssembly memory can be made and handed on. */
  sharedMemory: boolean;
}

interface ThreadScope {
  SharedArrayBuffer?: unknown;
  WebAssembly?: { Memory: new (descriptor: { initial: number; maximum: number; shared: boolean }) => { buffer: unknown } };
  MessageChannel?: new () => { port1: { postMessage(message: unknown): void; close(): void }; port2: { close(): void } };
  navigator?: { hardwareConcurrency?: number };
}

/**
 * Whether WebAssembly threads work in `scope`. Tried, not inferred from
 * crossOriginIsolated: WebKitGTK leaves that false for the app scheme's
 * document, yet (with the shell's JavaScriptCore option) makes shared memory
 * and posts it to workers, which is all the runtime's threads need.
 */
export function canShareMemory(scope: ThreadScope): boolean {
  const Shared = scope.SharedArrayBuffer;
  if (typeof Shared !== 'function' || !scope.WebAssembly || !scope.MessageChannel) return false;
  try {
    const memory = new scope.WebAssembly.Memory({ initial: 1, maximum: 1, shared: true });
    if (!(memory.buffer instanceof Shared)) return false;
    // Threads are workers handed that memory; a page that may not post it cannot run them.
    const channel = new scope.MessageChannel();
    channel.port1.postMessage(memory.buffer);
    channel.port1.close();
    channel.port2.close();
    return true;
  } catch {
    return false;
  }
}

/**
 * One thread per core where threads can share memory; one thread anywhere
 * else. The cores are the shell's count when it gives one: WebKit reports 4
 * for any machine under 8 cores, and threads beyond the cores wait on each
 * other: on a busy 2-core machine a ~100M model generated 0.2 tokens/s on 4
 * threads against 20–50 on 1 or 2.
 */
export function threadPlan(scope: ThreadScope = globalThis, shellCores: number | undefined = getBridge()?.cores): ThreadPlan {
  const sharedMemory = canShareMemory(scope);
  const cores = shellCores ?? scope.navigator?.hardwareConcurrency ?? 1;
  return { sharedMemory, threads: sharedMemory ? Math.max(1, Math.floor(cores)) : 1 };
}

const GIB = 1024 ** 3;
/** A 32-bit WebAssembly memory holds at most 4 GiB. */
export const WASM_MEMORY_LIMIT = 4 * GIB;

function gib(bytes: number): string {
  return `${(bytes / GIB).toFixed(1)} GB`;
}

/** Null when a model needing `memoryBytes` can load here; else the reason it cannot. */
export function memoryProblem(memoryBytes: number, deviceMemoryGib: number | undefined): string | null {
  if (memoryBytes > WASM_MEMORY_LIMIT) return `This model needs ${gib(memoryBytes)} of memory; the in-app runtime can use at most ${gib(WASM_MEMORY_LIMIT)}`;
  // Browsers round the figure down and cap it (8 GB in Chromium), so only a clear shortfall refuses.
  if (deviceMemoryGib !== undefined && deviceMemoryGib > 0 && deviceMemoryGib < 8 && memoryBytes > deviceMemoryGib * GIB) {
    return `This model needs ${gib(memoryBytes)} of memory; this computer has about ${deviceMemoryGib} GB`;
  }
  return null;
}
