// Failures of the platform layer travel as plain error texts: the native
// bridge answers with a text, and callers compare and show texts, so a
// rejection carries the text itself rather than an Error object.

/** The readable text of anything that was thrown or rejected. */
export function errorText(reason: unknown): string {
  if (typeof reason === 'string') return reason;
  if (reason instanceof Error) {
    // Node's fetch hides the useful part ("connect ECONNREFUSED ...") in `cause`.
    const cause: unknown = reason.cause;
    const detail = cause instanceof Error && cause.message && cause.message !== reason.message ? `: ${cause.message}` : '';
    return `${reason.message || reason.name}${detail}`;
  }
  try {
    return JSON.stringify(reason) ?? String(reason);
  } catch {
    return String(reason);
  }
}

/** A promise rejected with an error text. */
export function fail(text: string): Promise<never> {
  // The page contract rejects with the text itself, not an Error.
  // eslint-disable-next-line @typescript-eslint/prefer-promise-reject-errors
  return Promise.reject(text);
}
