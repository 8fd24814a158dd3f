// Failures as values. A failure is typed where it happens (a request that
// could not reach its server, a service's error status, a store that refused
// a write, the user's stop), so the places that show it decide by its kind
// rather than by guessing from the words of whichever engine made it: WebKit
// says "Load failed" where Chromium says "Failed to fetch".
//
// The native bridge still rejects with the error text itself (the page
// contract of invoke() and the credential store); failureText() reads both.

export type FailureKind =
  /** The service refused the credentials (401, 403). */
  | 'auth'
  /** Too many requests (429). */
  | 'rate'
  /** The request could not reach its server. */
  | 'network'
  /** The server gave no answer, or stopped sending, within the time-out. */
  | 'timeout'
  /** The service answered, but with an error or with something that is no answer. */
  | 'provider'
  /** The store refused a write (local storage full or unavailable). */
  | 'refused'
  /** The user stopped it. */
  | 'stopped';

export interface FailureDetails {
  status?: number;
  /** Who failed: a provider id, "proxy", "private server", "store". */
  provider?: string;
  cause?: unknown;
}

/** One failure; its message is the text the user is shown. */
export class Failure extends Error {
  override readonly name = 'Failure';
  readonly kind: FailureKind;
  readonly status?: number;
  readonly provider?: string;

  constructor(kind: FailureKind, message: string, details: FailureDetails = {}) {
    super(message, details.cause === undefined ? undefined : { cause: details.cause });
    this.kind = kind;
    if (details.status !== undefined) this.status = details.status;
    if (details.provider !== undefined) this.provider = details.provider;
  }
}

/** The kind of an error status: refused credentials, too many requests, or the service's own failure. */
export function kindOfStatus(status: number): FailureKind {
  if (status === 401 || status === 403) return 'auth';
  if (status === 429) return 'rate';
  return 'provider';
}

export function isFailure(reason: unknown, kind?: FailureKind): reason is Failure {
  return reason instanceof Failure && (kind === undefined || reason.kind === kind);
}

/** Whether `reason` is an abort (the user's stop) in any of the forms engines give it. */
export function isAbort(reason: unknown): boolean {
  return isFailure(reason, 'stopped') || (reason instanceof Error && reason.name === 'AbortError');
}

/**
 * The readable text of anything that was thrown or rejected, or `fallback`
 * when it carries none: a failure's message, an error text of the bridge,
 * an Error's message (with its cause where Node's fetch hides the useful
 * part, "connect ECONNREFUSED ...", there).
 */
export function failureText(reason: unknown, fallback = 'Something went wrong'): string {
  if (typeof reason === 'string') return reason || fallback;
  if (reason instanceof Failure) return reason.message || fallback;
  if (reason instanceof Error) {
    const cause: unknown = reason.cause;
    const detail = cause instanceof Error && cause.message && cause.message !== reason.message ? `: ${cause.message}` : '';
    const message = reason.message || (reason.name === 'Error' ? '' : reason.name);
    return message ? `${message}${detail}` : fallback;
  }
  if (typeof reason === 'object' && reason !== null && 'message' in reason) {
    const message = reason.message;
    if (typeof message === 'string' && message !== '') return message;
  }
  if (typeof reason === 'number' || typeof reason === 'boolean' || typeof reason === 'bigint') return String(reason);
  return fallback;
}

/** A promise rejected with an error text: the page contract of the native bridge. */
export function fail(text: string): Promise<never> {
  // The bridge rejects with the text itself, not an Error.
  // eslint-disable-next-line @typescript-eslint/prefer-promise-reject-errors
  return Promise.reject(text);
}
