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
// server's transfer too: once the body began WebKit lets go of it, and
// before that (while the server has not answered, or sends an error's text)
// the page names the call (`callId`) and asks the shell to stop it.
import { getBridge } from './bridge';
import type { ChatLocalArgs } from './commands';
import { fail } from './failure';
import { nativeErrorText, postToNative } from './ipc';

/** 32 random hex digits naming one streamed call. */
function newCallId(): string {
  const bytes = crypto.getRandomValues(new Uint8Array(16));
  return Array.from(bytes, (byte) => byte.toString(16).padStart(2, '0')).join('');
}

/** The event name of a failure the shell reports after the body began. */
export const TRANSPORT_ERROR_EVENT = 'corvanta-transport-error';

export interface NativeStream {
  /** The server's content type; "text/event-stream" when it named none. */
  contentType: string;
  body: ReadableStream<Uint8Array>;
}

/**
 * Opens `chat_local` as a stream. Rejects with an error text, like invoke(),
 * when there is no native shell or the call fails before the body begins.
 */
export async function openNativeStream(args: ChatLocalArgs, signal?: AbortSignal): Promise<NativeStream> {
  const bridge = getBridge();
  if (!bridge) return fail('Streaming native calls need the native shell');
  const path = 'cmd/chat_local';
  const callId = newCallId();
  const stop = () => {
    // Nothing waits for the answer: a call that already ended is simply not found.
    postToNative(bridge, 'call/cancel', { callId }).catch(() => undefined);
  };
  signal?.addEventListener('abort', stop, { once: true });
  const response = await postToNative(bridge, path, { ...args, stream: true, callId }, signal);
  if (response.status !== 200 || !response.body) {
    let reply: unknown;
    try {
      reply = JSON.parse(await response.text());
    } catch {
      // An unreadable error body gets the generic text.
    }
    return fail(nativeErrorText(reply, response.status, path));
  }
  return { contentType: response.headers.get('Content-Type') ?? 'text/event-stream', body: response.body };
}
