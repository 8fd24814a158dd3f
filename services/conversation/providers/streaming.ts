// What every streamed answer shares: the text delivered piece by piece, the
// user's stop, and the difference between a failure before any text (the
// caller may still ask elsewhere) and one after text was shown (the user has
// seen a partial answer, which must not silently become another one).
import { Failure, failureText, kindOfStatus, type FailureKind } from '../../../platform/failure';
import { EventStreamDecoder, type ServerSentEvent } from '../../http/eventStream';
import { errorTextAt, pick } from '../../http/replyFields';
import type { StreamingRequest } from '../../http/streamingRequest';
import { PartialAnswerError } from './partialAnswer';
import type { AnswerEnding } from './types';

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
  /** Why the answer ended early, when the service said so. */
  readonly ending?: AnswerEnding | undefined;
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

/** The `ending` field of an answer: present only when it ended early. */
export function endingField(ending: AnswerEnding | undefined): { ending?: AnswerEnding } {
  return ending === undefined ? {} : { ending };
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

/**
 * A line outside the event-stream format: a server's report of a failure
 * (llama.cpp's `error:` line, Ollama's bare `{"error": ...}`), which fails the
 * answer with the server's own message. Other stray lines are skipped.
 */
function readStray(event: ServerSentEvent, errorText: string): void {
  let data: unknown;
  try {
    data = JSON.parse(event.data);
  } catch {
    if (event.event === 'error') throw new Failure('provider', event.data.trim() || `${errorText}: the server reported an error`);
    return;
  }
  const message = errorTextAt(data, 'error') ?? (event.event === 'error' ? errorTextAt(data, 'message') : undefined);
  if (message !== undefined) throw new Failure(kindOfCode(pick(data, 'error', 'code') ?? pick(data, 'code')), message);
  if (event.event === 'error') throw new Failure('provider', `${errorText}: the server reported an error`);
}

/** The kind of a failure a server reports with an HTTP status as its code. */
function kindOfCode(code: unknown): FailureKind {
  return typeof code === 'number' ? kindOfStatus(code) : 'provider';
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
        if (event.stray) readStray(event, errorText);
        else deliver(reader.read(event));
        if (reader.done) return;
      }
    }
  } finally {
    // Closes the connection when reading ends early: a server may keep it open.
    await pieces.return(undefined);
  }
  const { events, cutOff } = decoder.end();
  for (const event of events) {
    if (event.stray) readStray(event, errorText);
    else deliver(reader.read(event));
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
