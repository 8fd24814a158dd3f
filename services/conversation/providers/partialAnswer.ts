// The failure of an answer after part of it was shown. It lives apart from
// the streaming clients, which load with the first answer, so that the chat
// can tell this failure from others without loading them.
import { failureText } from '../../../platform/failure';

/** A failure after text was shown: carries that text. Its message is the cause's. */
export class PartialAnswerError extends Error {
  override readonly name = 'PartialAnswerError';
  readonly partial: string;
  override readonly cause: unknown;

  constructor(partial: string, cause: unknown) {
    super(failureText(cause));
    this.partial = partial;
    this.cause = cause;
  }
}
