// An answer that arrives piece by piece: its growing text is shown through
// the sink as the run's live entry, and a failure after some of it was shown
// keeps that part.
import { Failure } from '../../../platform/failure';
import { PartialAnswerError } from '../providers';
import { assistantEntry, newEntryId, type ModelType } from './entries';
import type { Run } from './run';

export interface LiveAnswer {
  /** The id of the answer's entry, while it arrives and once it is complete. */
  id: string;
  onText: (soFar: string) => void;
  signal: AbortSignal;
  /** The text shown so far. */
  shown(): string;
}

export function liveAnswer(run: Run): LiveAnswer {
  // The live entry has no model tag: which model answers is known for certain only at the end.
  const base = assistantEntry(newEntryId('ai'), '');
  let shown = '';
  return {
    id: base.id,
    onText: (soFar) => {
      shown = soFar;
      run.sink.live({ ...base, content: soFar });
    },
    signal: run.signal,
    shown: () => shown,
  };
}

/**
 * A failure after part of the answer was shown: that part stays and is
 * stored like an answer, and the failure goes on to the run's guard, which
 * adds the error entry with its hint. Before any text the failure just goes on.
 */
export async function keepPartial(run: Run, live: LiveAnswer, error: unknown, modelType: ModelType, tag: string, stored: string): Promise<never> {
  const partial = error instanceof PartialAnswerError ? error.partial : live.shown();
  if (partial.trim() !== '') {
    run.sink.show(assistantEntry(live.id, partial, modelType, tag));
    await run.questionRecorded;
    await run.unsaved.save('the answer', 'assistant', partial, stored, modelType);
  }
  throw error;
}

/**
 * An answer with no text is a failure, not an empty bubble that looks like
 * success: a local route then falls through, the online one ends in an error entry.
 */
export function nonEmpty(answer: string, source: string): string {
  if (answer.trim() === '') throw new Failure('provider', `${source} sent an empty answer`);
  return answer;
}
