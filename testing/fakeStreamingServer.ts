// Streamed replies for the fake services of fakeService.ts: a head, then the
// body written piece by piece as separate TCP writes, cut wherever a test
// wants (inside an event, inside a character), and ended, dropped or left
// stalling. Each reply tells whether the client gave up on it early.
import type { ServerResponse } from 'node:http';
import type { FakeHandler } from './fakeHttpServer';

/** One step of a streamed body. */
export type StreamStep =
  /** Bytes to write as one TCP write. */
  | string
  | Uint8Array
  /** Destroys the connection without ending the body. */
  | { drop: true }
  /** Writes nothing more and never ends: a stall. */
  | { stall: true };

export const drop: StreamStep = { drop: true };
export const stall: StreamStep = { stall: true };

export interface StreamedReply extends FakeHandler {
  /** Resolves once the client closed the connection before the body ended. */
  readonly abandoned: Promise<void>;
  /** Whether it did, so far. */
  readonly wasAbandoned: () => boolean;
}

export interface StreamHead {
  status?: number;
  contentType?: string;
}

/** One server-sent event as text. */
export function sse(data: unknown, event?: string): string {
  const text = typeof data === 'string' ? data : JSON.stringify(data);
  return `${event === undefined ? '' : `event: ${event}\n`}data: ${text}\n\n`;
}

/** `text` as UTF-8, cut at the given byte offsets (which may fall inside a character). */
export function cutBytes(text: string, ...offsets: number[]): Uint8Array[] {
  const bytes = new TextEncoder().encode(text);
  const pieces: Uint8Array[] = [];
  let from = 0;
  for (const offset of [...offsets, bytes.length]) {
    pieces.push(bytes.subarray(from, offset));
    from = offset;
  }
  return pieces;
}

/** The byte offset of the middle of the first `needle` in `text`'s UTF-8 (inside it, for a character of several bytes). */
export function middleOf(text: string, needle: string): number {
  const at = text.indexOf(needle);
  if (at < 0) throw new Error(`middleOf: "${needle}" is not in the text`);
  const before = new TextEncoder().encode(text.slice(0, at)).length;
  return before + Math.max(1, Math.floor(new TextEncoder().encode(needle).length / 2));
}

// Long enough apart for each write to leave as a TCP segment of its own.
const WRITE_GAP_MS = 15;

const pause = (ms: number): Promise<void> => new Promise((resolve) => setTimeout(resolve, ms));

/** Replies with `steps` as the body; without a drop or stall at the end, the body ends after the last step. */
export function replyStream(steps: StreamStep[], head: StreamHead = {}): StreamedReply {
  let abandon: () => void = () => undefined;
  let abandonedSoFar = false;
  const abandoned = new Promise<void>((resolve) => {
    abandon = resolve;
  });
  const handler = async (_request: unknown, response: ServerResponse): Promise<void> => {
    response.socket?.setNoDelay(true);
    response.on('close', () => {
      if (!response.writableFinished) {
        abandonedSoFar = true;
        abandon();
      }
    });
    response.writeHead(head.status ?? 200, { 'Content-Type': head.contentType ?? 'text/event-stream; charset=utf-8', 'Cache-Control': 'no-cache' });
    response.flushHeaders();
    for (const step of steps) {
      if (response.destroyed) return;
      if (typeof step === 'string' || step instanceof Uint8Array) {
        response.write(step);
        await pause(WRITE_GAP_MS);
      } else if ('drop' in step) {
        response.destroy();
        return;
      } else {
        return;
      }
    }
    response.end();
  };
  return Object.assign(handler, { abandoned, wasAbandoned: () => abandonedSoFar });
}

/** The client's side of a streamed answer: records what onText was given; `stopAfter` pieces in, the user stops. */
export function listenForText(stopAfter?: number): { seen: string[]; controller: AbortController; onText: (soFar: string) => void } {
  const seen: string[] = [];
  const controller = new AbortController();
  return {
    seen,
    controller,
    onText: (soFar) => {
      seen.push(soFar);
      if (seen.length === stopAfter) controller.abort();
    },
  };
}
