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

/**
 * Fetches `url` and reads the whole body. Network failures keep the network
 * layer's own error; running out of time gives timeoutError().
 */
export async function fetchText(url: string, init: RequestInit, timeoutMs: number): Promise<FetchedText> {
  // A plain timer rather than AbortSignal.timeout(), so tests can run the
  // clock with fake timers instead of waiting.
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(), timeoutMs);
  try {
    const response = await fetch(url, { ...init, signal: controller.signal });
    const text = await response.text();
    return { status: response.status, ok: response.ok, text };
  } catch (error) {
    if (controller.signal.aborted) throw timeoutError(url, timeoutMs);
    throw error;
  } finally {
    clearTimeout(timer);
  }
}

/** The message of anything that was thrown. */
export function messageOf(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}
