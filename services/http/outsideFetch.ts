// One request to an outside service, bounded by a time-out that covers the
// whole exchange (connection, head and body), with the body read as text.
// Its failures are typed here: a server that cannot be reached, a time-out,
// the user's stop, a reply cut off after its head.
import { Failure, failureText } from '../../platform/failure';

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

/** A request given up after `timeoutMs`. */
export function timeoutError(url: string, timeoutMs: number): Failure {
  return new Failure('timeout', `Request timeout: ${host(url)} gave no answer within ${timeoutMs / 1000} s`);
}

/** A stream given up after `timeoutMs` without a byte. */
export function stallError(url: string, timeoutMs: number): Failure {
  return new Failure('timeout', `Request timeout: ${host(url)} sent nothing more within ${timeoutMs / 1000} s`);
}

/** The user's stop of a request. */
export function stoppedError(cause?: unknown): Failure {
  return new Failure('stopped', 'The request was stopped', { cause });
}

/**
 * A request that could not be made: no connection, a refused or reset
 * connection, a name that does not resolve, a blocked address. Every engine
 * has its own words for it ("Load failed", "Failed to fetch", "fetch
 * failed"); they are kept as the message, the kind says what happened.
 */
export function unreachableError(error: unknown): Failure {
  return new Failure('network', ownMessage(error, 'The server could not be reached'), { cause: error });
}

/** A reply that broke off after its head: the server's fault as far as the user can tell. */
export function cutOffError(error: unknown): Failure {
  return new Failure('provider', ownMessage(error, 'The reply was cut off'), { cause: error });
}

/** The network layer's own message, without the details it keeps in its cause. */
function ownMessage(error: unknown, fallback: string): string {
  return error instanceof Error ? error.message || fallback : failureText(error, fallback);
}

/**
 * Fetches `url` and reads the whole body. A request that cannot be made gives
 * unreachableError(), a body that breaks off cutOffError(), running out of
 * time timeoutError(), an abort of `init.signal` stoppedError().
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
  let response: Response;
  try {
    response = await fetch(url, { ...init, signal: controller.signal });
  } catch (error) {
    clearTimeout(timer);
    stop?.removeEventListener('abort', forward);
    if (stop?.aborted) throw stoppedError(error);
    if (controller.signal.aborted) throw timeoutError(url, timeoutMs);
    throw unreachableError(error);
  }
  try {
    const text = await response.text();
    return { status: response.status, ok: response.ok, text };
  } catch (error) {
    if (stop?.aborted) throw stoppedError(error);
    if (controller.signal.aborted) throw timeoutError(url, timeoutMs);
    throw cutOffError(error);
  } finally {
    clearTimeout(timer);
    stop?.removeEventListener('abort', forward);
  }
}
