// One request to an outside service, bounded by a time-out that covers the
// whole exchange (connection, head and body), with the body read as text.

export interface FetchedText {
  status: number;
  ok: boolean;
  text: string;
}

function host(url: string): string {
  try {
    return new URL(url).host;
  } catch {
    return 'the server';
  }
}

/** The error of a request given up after `timeoutMs`. Its text carries "timeout" for the chat screen's hints. */
export function timeoutError(url: string, timeoutMs: number): Error {
  return new Error(`Request timeout: ${host(url)} gave no answer within ${timeoutMs / 1000} s`);
}

/** The error of a stream given up after `timeoutMs` without a byte. Its text carries "timeout" too. */
export function stallError(url: string, timeoutMs: number): Error {
  return new Error(`Request timeout: ${host(url)} sent nothing more within ${timeoutMs / 1000} s`);
}

/**
 * Fetches `url` and reads the whole body. Network failures keep the network
 * layer's own error; running out of time gives timeoutError(); an abort of
 * `init.signal` gives the abort's error.
 */
export async function fetchText(url: string, init: RequestInit, timeoutMs: number): Promise<FetchedText> {
  // A plain timer rather than AbortSignal.timeout(), so tests can run the
  // clock with fake timers instead of waiting.
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(), timeoutMs);
  // The caller's own signal (the user's stop) aborts too, with its own error.
  const stop = init.signal;
  const forward = (): void => controller.abort();
  if (stop?.aborted) controller.abort();
  else stop?.addEventListener('abort', forward, { once: true });
  try {
    const response = await fetch(url, { ...init, signal: controller.signal });
    const text = await response.text();
    return { status: response.status, ok: response.ok, text };
  } catch (error) {
    if (stop?.aborted) throw error;
    if (controller.signal.aborted) throw timeoutError(url, timeoutMs);
    throw error;
  } finally {
    clearTimeout(timer);
    stop?.removeEventListener('abort', forward);
  }
}

/** The message of anything that was thrown. */
export function messageOf(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}
