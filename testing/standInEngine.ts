// A stand-in for the WebLLM kit behind the runtime's engine factory: each
// load waits until the test reports progress and finishes or fails it, and
// each streamed answer is the pieces the test chose. Used under Vitest and
// inside test pages alike, so it needs nothing but the page's own JavaScript.
import type { ChatEngine, CompletionRequest, EngineFactory, KitProgressReport } from '../services/conversation/webllm';

export interface PendingLoad {
  modelId: string;
  report(fraction: number, text: string): void;
  finish(): void;
  fail(message: string): void;
}

export interface StandInEngineKit {
  factory: EngineFactory;
  /** Loads that have not finished yet, oldest first. */
  pending: PendingLoad[];
  /** Every completion request the engines received. */
  requests: CompletionRequest[];
  /** Model ids of the engines unloaded so far. */
  unloaded: string[];
  /** The pieces of the next answers; a piece starting with "!" fails the answer with the rest as message. */
  answerPieces: string[];
  /** When on, each streamed piece waits for releasePieces(), so a test can see the answer grow. */
  holdPieces: boolean;
  releasePieces(count?: number): void;
}

function streamOf(pieces: string[], gate: () => Promise<void>): AsyncIterable<unknown> {
  return {
    async *[Symbol.asyncIterator]() {
      for (const piece of pieces) {
        await gate();
        if (piece.startsWith('!')) throw new Error(piece.slice(1));
        yield { choices: [{ delta: { content: piece } }] };
      }
    },
  };
}

export function createStandInEngineKit(): StandInEngineKit {
  let permits = 0;
  const waiting: (() => void)[] = [];
  const gate = async (): Promise<void> => {
    if (!kit.holdPieces) return Promise.resolve();
    if (permits > 0) {
      permits -= 1;
      return;
    }
    await new Promise<void>((resolve) => waiting.push(resolve));
  };
  const kit: StandInEngineKit = {
    factory: null as unknown as EngineFactory,
    pending: [],
    requests: [],
    unloaded: [],
    answerPieces: ['Hello', ' from', ' the device.'],
    holdPieces: false,
    releasePieces(count = 1) {
      for (let i = 0; i < count; i += 1) {
        const next = waiting.shift();
        if (next) next();
        else permits += 1;
      }
    },
  };

  function engineFor(modelId: string): ChatEngine {
    return {
      chat: {
        completions: {
          create(request) {
            kit.requests.push(request);
            const pieces = [...kit.answerPieces];
            if (request.stream) return Promise.resolve(streamOf(pieces, gate));
            return Promise.resolve({ choices: [{ message: { content: pieces.join('') } }] });
          },
        },
      },
      unload() {
        kit.unloaded.push(modelId);
        return Promise.resolve();
      },
    };
  }

  kit.factory = (modelId: string, onProgress: (report: KitProgressReport) => void) =>
    new Promise<ChatEngine>((resolve, reject) => {
      const load: PendingLoad = {
        modelId,
        report: (progress, text) => onProgress({ progress, text }),
        finish: () => {
          kit.pending.splice(kit.pending.indexOf(load), 1);
          resolve(engineFor(modelId));
        },
        fail: (message) => {
          kit.pending.splice(kit.pending.indexOf(load), 1);
          reject(new Error(message));
        },
      };
      kit.pending.push(load);
    });
  return kit;
}
