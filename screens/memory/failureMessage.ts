// The message a failure dialog shows: the failure's own text, or
// "Unknown error" when it carries none.
export function failureMessage(error: unknown): string {
  if (typeof error === 'string' && error !== '') return error;
  if (error instanceof Error && error.message) return error.message;
  if (typeof error === 'object' && error !== null && 'message' in error) {
    const message = error.message;
    if (typeof message === 'string' && message !== '') return message;
  }
  return 'Unknown error';
}
