// A native command whose answer arrives piece by piece: `chat_local` with
// `stream: true`. The shell asks the server for an event stream and, once the
// server has answered with a success status, answers 200 and passes the
// server's body bytes on as they arrive, with the server's content type
// ("text/event-stream" when it names none). Anything that fails before that
// (bad arguments, refused connection, time-out, an error status) is answered
// like any other native call: an error status with {"error": "<text>"}.
//
// A failure after the first byte (the connection dropped, the stream stalled
// past the time-out) cannot change the status any more; the shell then ends
// the body with one event of its own,
//
//   event: corvanta-transport-error
//   data: {"error": "<text>"}
//
// and closes it. Cancelling the page's request (its AbortSignal) ends the
// server's transfer too.
import { getBridge } from './bridge';
import type { ChatLocalArgs } from './commands';
import { errorText, fail } from './errorText';

/** The event name of a failure the shell reports after the body began. */
export const TRANSPORT_ERROR_EVENT = 'corvanta-transport-error';

export interface NativeStream {
  /** The server's content type; "text/event-stream" when it named none. */
  contentType: string;
  body: ReadableStream<Uint8Array>;
}

function errorOf(text: string, status: number, path: string): string {
  try {
    const reply: unknown = JSON.parse(text);
    if (typeof reply === 'object' && reply !== null) {
      const message = (reply as Record<string, unknown>).error;
      if (typeof message === 'string') return message;
    }
  } catch {
    // Falls through to the generic text.
  }
  return `Native call ${path} failed with status ${status} and no error text`;
}

/**
 * Opens `chat_local` as a stream. Rejects with an error text, like invoke(),
 * when there is no native shell or the call fails before the body begins.
 */
export async function openNativeStream(args: ChatLocalArgs, signal?: AbortSignal): Promise<NativeStream> {
  const bridge = getBridge();
  if (!bridge) return fail('Streaming native calls need the native shell');
  const path = 'cmd/chat_local';
  let payload: string;
  try {
    payload = JSON.stringify({ ...args, stream: true });
  } catch (error) {
    return fail(`Cannot send ${path}: arguments are not JSON (${errorText(error)})`);
  }
  let response: Response;
  try {
    response = await fetch(bridge.ipcBase + path, {
      method: 'POST',
      headers: { 'X-Corvanta-Bridge': bridge.token, 'Content-Type': 'application/json' },
      body: payload,
      ...(signal ? { signal } : {}),
    });
  } catch (error) {
    return fail(errorText(error));
  }
  if (response.status !== 200 || !response.body) {
    let text = '';
    try {
      text = await response.text();
    } catch {
      // An unreadable error body gets the generic text.
    }
    return fail(errorOf(text, response.status, path));
  }
  return { contentType: response.headers.get('Content-Type') ?? 'text/event-stream', body: response.body };
}
