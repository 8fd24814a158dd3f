// Put into the real app window by inAppModelBench.ts: the in-app model's own
// module (load, answer, unload, as the Offline tab and Chat call it) with the
// real WebAssembly runtime, whose two builds are the app's own files. Times
// are taken on the page's clock; one call of `onText` is one generated token.
import { chatWithGgufModel, loadGgufModel, unloadGgufModel } from '../../services/conversation/ggufModel';

export interface LoadFigures {
  ms: number;
  threads: number;
}

export interface AnswerFigures {
  /** From the call to the first token: formatting, tokenizing, the prompt's evaluation and one generated token. */
  firstMs: number;
  /** From the call to the last token counted. */
  lastMs: number;
  tokens: number;
}

const bench = {
  async load(id: string, name: string): Promise<LoadFigures> {
    const started = performance.now();
    const loaded = await loadGgufModel(id, { name });
    return { ms: performance.now() - started, threads: loaded.threads };
  },
  /** Answers `question`, stopping after `tokens` tokens. */
  async answer(question: string, tokens: number): Promise<AnswerFigures> {
    const controller = new AbortController();
    const started = performance.now();
    let first = 0;
    let last = 0;
    let count = 0;
    await chatWithGgufModel(
      [{ role: 'user', content: question }],
      () => {
        last = performance.now();
        count += 1;
        if (count === 1) first = last;
        if (count >= tokens) controller.abort();
      },
      controller.signal,
    );
    return { firstMs: first - started, lastMs: last - started, tokens: count };
  },
  unload: () => unloadGgufModel(),
};

(globalThis as { __modelBench?: typeof bench }).__modelBench = bench;
