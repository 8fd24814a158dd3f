// The streaming clients are a chunk of their own: start-up does not carry
// them, and they are loaded ahead of the first answer at a quiet moment.

export const streamedChat = () => import('../streamedChat');

/** Loads what answering needs at a quiet moment, so the first answer does not wait for it. */
export function prepareAnswers(): void {
  streamedChat().catch(() => undefined);
}
