// What the app asks of a GGUF runtime, and what it checks before handing one
// a file: its bytes read from the model's address, its header (GGUF, whole,
// an architecture the runtime runs), and whether this computer has the memory.
// The runtime (ggufKit.ts) is a chunk of its own, imported when a model loads.
import { Failure } from '../../platform/failure';
import { readGgufHeader, needsMoreHead, type GgufHeader } from './ggufHeader';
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

/** Creates an engine over a model file. The Blob is the caller's; the engine keeps no reference to it. */
export type GgufEngineFactory = (file: Blob, options: EngineOptions) => Promise<GgufEngine>;

/** The real runtime, loaded on first use. */
export const wllamaEngineFactory: GgufEngineFactory = async (file, options) => (await import('./ggufKit')).createWllamaEngine(file, options);

export interface ThreadPlan {
  threads: number;
  /** Whether the page is cross-origin isolated with SharedArrayBuffer, so threads can share memory. */
  isolated: boolean;
}

/** Threads need a cross-origin isolated page with SharedArrayBuffer; anything else runs on one thread. */
export function threadPlan(scope: { crossOriginIsolated?: boolean; SharedArrayBuffer?: unknown; navigator?: { hardwareConcurrency?: number } } = globalThis): ThreadPlan {
  const isolated = scope.crossOriginIsolated === true && typeof scope.SharedArrayBuffer !== 'undefined';
  const cores = scope.navigator?.hardwareConcurrency ?? 1;
  return { isolated, threads: isolated ? Math.max(1, cores) : 1 };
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

const FIRST_HEAD = 1024 * 1024;

/** Reads and checks the header from the file's head, reading more of it while the metadata goes on. */
export async function checkedHeader(file: Blob): Promise<GgufHeader> {
  for (let size = FIRST_HEAD; ; size *= 4) {
    const head = new Uint8Array(await file.slice(0, Math.min(size, file.size)).arrayBuffer());
    try {
      return readGgufHeader(head, file.size);
    } catch (error) {
      if (!needsMoreHead(error) || head.length >= file.size) throw error;
    }
  }
}

/** The model's bytes from its address; a missing file or an error status is a clear failure. */
export async function fetchModelFile(url: string): Promise<Blob> {
  let response: Response;
  try {
    response = await fetch(url);
  } catch (error) {
    throw new Failure('provider', `The model file could not be read: ${error instanceof Error ? error.message : String(error)}`);
  }
  if (!response.ok) throw new Failure('provider', `The model file could not be read (HTTP ${response.status})`);
  return response.blob();
}
