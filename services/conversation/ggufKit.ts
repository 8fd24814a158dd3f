// The GGUF runtime itself: llama.cpp compiled to WebAssembly (wllama), with
// its two builds (one thread; threads over a SharedArrayBuffer) served from
// the app's own files. Imported only when a model loads, as its own chunk.
// The builds are this project's own (scripts/gguf-runtime/build), which the
// app's Vite build puts in place of the ones in the package.
import { Wllama } from '@wllama/wllama/esm/index.js';
import multiThreadWasm from '@wllama/wllama/esm/multi-thread/wllama.wasm?url';
import singleThreadWasm from '@wllama/wllama/esm/single-thread/wllama.wasm?url';
import { Failure } from '../../platform/failure';
import type { GgufEngine, GgufEngineFactory } from './ggufRuntime';

const MAX_TOKENS = 1024;
/** An answer needs at least this much room left in the context to be worth starting. */
const LEAST_ROOM = 16;
const TEMPERATURE = 0.7;

/** wllama 2.3's own fields: its worker, which its exit() ends only once the runtime inside has answered. */
interface WllamaInside {
  proxy?: { worker?: Worker } | null;
}

/**
 * Frees the model and ends the runtime's worker, with its WebAssembly memory
 * and thread workers: the memory goes back only once no worker holds it. A
 * worker that never started, or does not answer, is ended all the same.
 */
async function end(wllama: Wllama): Promise<void> {
  const worker = (wllama as unknown as WllamaInside).proxy?.worker;
  try {
    await wllama.exit();
  } finally {
    worker?.terminate();
  }
}

export const createWllamaEngine: GgufEngineFactory = async (file, options) => {
  const wllama = new Wllama(
    { 'single-thread/wllama.wasm': singleThreadWasm, 'multi-thread/wllama.wasm': multiThreadWasm },
    { suppressNativeLog: true, allowOffline: true },
  );
  try {
    // The runtime asks a Blob only for its size and its stream, which it copies piece by piece into its memory.
    await wllama.loadModel([file as Blob], { n_threads: options.threads, n_ctx: options.contextLength });
  } catch (error) {
    // Its worker holds whatever part of the file arrived: ended, it frees that memory. A runtime that failed to
    // start cannot exit either; the user is told why the load failed, not that.
    await end(wllama).catch(() => undefined);
    throw error;
  }
  const engine: GgufEngine = {
    threads: wllama.getNumThreads(),
    fileTemplate: wllama.getChatTemplate(),
    formatWithFileTemplate: (messages) => wllama.formatChat(messages, true),
    async complete(prompt, onText, signal) {
      let text = '';
      if (signal.aborted) return text;
      // The runtime fails outright once the context is full, so the answer is bounded by the room the prompt leaves.
      const { n_ctx: context } = wllama.getLoadedContextInfo();
      const room = context - (await wllama.tokenize(prompt, true)).length - 1;
      if (room < LEAST_ROOM) throw new Failure('provider', `The conversation is too long for this model (it holds ${context} tokens)`);
      await wllama.createCompletion(prompt, {
        nPredict: Math.min(MAX_TOKENS, room),
        sampling: { temp: TEMPERATURE },
        abortSignal: signal,
        onNewToken: (_token, _piece, soFar) => {
          text = soFar;
          onText(soFar);
        },
      });
      return text;
    },
    unload: () => end(wllama),
  };
  return engine;
};
