// What every streamed answer shares: the text delivered piece by piece, the
// user's stop, and the difference between a failure before any text (the
// caller may still ask elsewhere) and one after text was shown (the user has
// seen a partial answer, which must not silently become another one).
import { Failure, failureText, kindOfStatus } from '../../../platform/failure';
import { EventStreamDecoder, type ServerSentEvent } from '../../http/eventStream';
import { errorTextAt } from '../../http/replyFields';
import type { StreamingRequest } from '../../http/streamingRequest';
import { PartialAnswerError } from './partialAnswer';

export { PartialAnswerError } from './partialAnswer';

export interface StreamOptions {
  /** Called with the whole text so far after each piece that added text. */
  onText: (soFar: string) => void;
  /** The user's stop: aborts the request. */
  signal?: AbortSignal;
}


/** How one service's events read. */
export interface EventReader {
  /** The text one event adds (often ''); throws at an error event or a bad one. */
  read(event: ServerSentEvent): string;
  /** The event that ends the answer came: nothing after it is read. */
  readonly done: boolean;
  /** The stream may end here without having been cut short. */
  readonly complete: boolean;
  /** Called when the stream ended; throws what the reader held back for this moment. */
  end?(): void;
  /**
   * The text of a whole JSON reply, from a service (or a relay before it)
   * that answered the request for a stream in one piece; throws when the
   * reply holds no answer.
   */
  readWhole(reply: unknown): string;
}

/** A success that came as one JSON reply instead of an event stream. */
export interface WholeReply {
  whole: unknown;
}

export interface StreamedText {
  text: string;
  stopped: boolean;
}

/**
 * Runs `answer`, which delivers the answer's pieces through `deliver`.
 * Resolves with the text when the answer is whole, or with the text so far
 * and `stopped` after the user's stop (at any point, also before the first
 * piece). Fails with `answer`'s own error before any text, and with
 * PartialAnswerError after.
 */
export async function collectStream(
  request: StreamingRequest,
  stream: StreamOptions,
  answer: (deliver: (piece: string) => void) => Promise<void>,
): Promise<StreamedText> {
  let text = '';
  const deliver = (piece: string): void => {
    if (piece === '') return;
    text += piece;
    stream.onText(text);
  };
  try {
    if (request.stopped) return { text, stopped: true };
    await answer(deliver);
    return { text, stopped: false };
  } catch (error) {
    if (request.stopped) return { text, stopped: true };
    if (text !== '') throw new PartialAnswerError(text, error);
    throw error;
  } finally {
    request.close();
  }
}

/** An event whose data is not JSON. */
export class MalformedEventError extends Error {
  override readonly name = 'MalformedEventError';
}

/** The data of `event` as JSON; a clear error when it is not. */
export function eventJson(event: ServerSentEvent, errorText: string): unknown {
  try {
    return JSON.parse(event.data) as unknown;
  } catch {
    throw new MalformedEventError(`${errorText}: an event of the stream is not JSON (${event.data.slice(0, 80)})`);
  }
}

/** Reads `body` as events into `reader`, delivering their text, until the answer ends; a whole reply is one piece. */
export async function readEvents(
  request: StreamingRequest,
  body: ReadableStream<Uint8Array> | WholeReply,
  reader: EventReader,
  errorText: string,
  deliver: (piece: string) => void,
): Promise<void> {
  if ('whole' in body) {
    deliver(reader.readWhole(body.whole));
    return;
  }
  const decoder = new EventStreamDecoder();
  const pieces = request.pieces(body);
  try {
    for (;;) {
      let next: IteratorResult<Uint8Array>;
      try {
        next = await pieces.next();
      } catch (error) {
        if (request.stopped || request.timedOut) throw error;
        // The network layer's own words ("terminated") need saying what ended.
        throw new Failure('provider', `${errorText}: the connection was lost (${failureText(error)})`, { cause: error });
      }
      if (next.done) break;
      for (const event of decoder.push(next.value)) {
        deliver(reader.read(event));
        if (reader.done) return;
      }
    }
  } finally {
    // Closes the connection when reading ends early: a server may keep it open.
    await pieces.return(undefined);
  }
  const { events, cutOff } = decoder.end();
  for (const event of events) {
    deliver(reader.read(event));
    if (reader.done) return;
  }
  reader.end?.();
  if (cutOff || !reader.complete) throw new Failure('provider', `${errorText}: the connection closed before the answer was complete`);
}

/** Whether a content type names an event stream; a missing one is taken for one. */
export function isEventStream(contentType: string | null): boolean {
  return contentType === null || contentType === '' || /^\s*text\/event-stream\s*(;|$)/i.test(contentType);
}

/** Whether a content type names JSON. */
function isJson(contentType: string | null): boolean {
  return contentType !== null && /^\s*application\/(?:[\w.-]+\+)?json\s*(;|$)/i.test(contentType);
}

/**
 * POSTs `body` as JSON and returns the event stream of a success, or the
 * parsed reply of a success that came whole as JSON. An error status fails
 * with the service's error message (as the whole-answer clients read it) or
 * `errorText`; a success that is neither fails too.
 */
export async function postForEvents(
  request: StreamingRequest,
  url: string,
  body: unknown,
  headers: Record<string, string>,
  errorText: string,
  provider: string,
): Promise<ReadableStream<Uint8Array> | WholeReply> {
  const response = await request.fetchHead(url, { method: 'POST', headers: { 'Content-Type': 'application/json', ...headers }, body: JSON.stringify(body) });
  const { status } = response;
  if (!response.ok) {
    const text = await request.text(response);
    let reply: unknown;
    try {
      reply = JSON.parse(text);
    } catch {
      throw new Failure(kindOfStatus(status), `${errorText}: the reply (status ${status}) is not JSON`, { status, provider });
    }
    // Some services wrap the error in a one-element list.
    const first: unknown = Array.isArray(reply) ? reply[0] : reply;
    throw new Failure(kindOfStatus(status), errorTextAt(first, 'error', 'message') ?? errorText, { status, provider });
  }
  if (!response.body) throw new Failure('provider', `${errorText}: the reply (status ${status}) is empty`, { status, provider });
  const contentType = response.headers.get('content-type');
  if (isJson(contentType)) {
    const text = await request.text(response);
    try {
      return { whole: JSON.parse(text) as unknown };
    } catch {
      throw new Failure('provider', `${errorText}: the reply (status ${status}) is not JSON`, { status, provider });
    }
  }
  if (!isEventStream(contentType)) {
    await response.body.cancel().catch(() => undefined);
    throw new Failure('provider', `${errorText}: the reply (status ${status}, ${contentType}) is not an event stream`, { status, provider });
  }
  return response.body;
}
