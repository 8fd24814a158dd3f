// The steps that follow every answer, whichever route gave it, in one order:
// show it, let the page draw, store it, cache it, log it, start learning from
// it, count it. A route says what its answer is and which of the steps apply;
// it never runs them itself, so a rule added here holds for every route.
import { yieldToPage } from '../../../platform/yieldToPage';
import { cacheResponse, incrementOnlineUsage, indexMessageFTS, type MessageMarks } from '../../../storage/sqlite';
import { extractFactsInBackground } from '../../facts/facts';
import { hookAfterResponse } from '../../memory/rawLog';
import { failureText } from '../../../platform/failure';
import { assistantEntry, type DisplayMessage, type ModeIndicator, type ModelType } from './entries';
import type { AnswerEnding } from '../providers/types';
import type { Run } from './run';

/** What a route answered, and how the finishing steps treat it. */
export interface RouteAnswer {
  /** The entry's id: for an answer that streamed in, the id its live entry had, so the bubble stays. */
  id: string;
  content: string;
  /** The user stopped it before its end: kept and shown, nothing is learned from it. */
  stopped: boolean;
  /** The service ended it early (length limit, safety filter): marked on its entry. */
  ending?: AnswerEnding;
  modelType: ModelType;
  /** The model tag on screen. */
  tag: string;
  /** The model tag and model type stored with it (they differ for the private server and the offline handler). */
  storedTag: string;
  storedModelType: string;
  /** The mode strip and the status label after this answer; left as they are when absent. */
  mode?: ModeIndicator;
  status?: { label: string; localBadge?: boolean };
  /** The activity log's provider word; no log entry without one. */
  logAs?: 'local' | 'cloud';
  /** Whether the answer is cached and facts are extracted from it (a model's answer, not a stored one). */
  learns: boolean;
  /** Whether question and answer go to the full-text index too. */
  indexes?: boolean;
  /** Tokens of an online answer, which counts towards today's online answers. */
  onlineTokens?: number;
}

function marksOf(entry: DisplayMessage): MessageMarks {
  const marks: MessageMarks = {};
  if (entry.stopped) marks.stopped = true;
  if (entry.ending) marks.ending = entry.ending;
  return marks;
}

async function ignoringFailure(work: () => Promise<unknown>): Promise<void> {
  try {
    await work();
  } catch {
    // Cache and index calls keep nothing on this platform; their failure changes nothing the user sees.
  }
}

/**
 * Runs the finishing steps for `answer` and returns its entry; null for an
 * answer stopped before its first word, which leaves nothing to show or keep.
 */
export async function finish(run: Run, answer: RouteAnswer): Promise<DisplayMessage | null> {
  const { content, stopped } = answer;
  if (content.trim() === '') return null;
  const learns = answer.learns && !stopped;

  if (answer.status) run.sink.status(answer.status.label, answer.status.localBadge);
  if (answer.mode) run.sink.mode(answer.mode);
  const entry = assistantEntry(answer.id, content, answer.modelType, answer.tag);
  if (stopped) entry.stopped = true;
  if (answer.ending) entry.ending = answer.ending;
  run.sink.show(entry);
  await yieldToPage();

  // The question is stored before its answer.
  await run.questionRecorded;
  // The marks are stored with it, so the entry read back after a restart says the same.
  await run.unsaved.save('the answer', 'assistant', content, answer.storedTag, answer.storedModelType, marksOf(entry));
  await yieldToPage();

  if (learns) {
    await ignoringFailure(async () => {
      await cacheResponse(run.text, content, answer.storedTag);
      if (answer.indexes) {
        await indexMessageFTS(run.text);
        await indexMessageFTS(content);
      }
    });
    await yieldToPage();
  }

  if (answer.logAs) hookAfterResponse(content, answer.storedTag, answer.logAs, 0, run.startTime);
  if (learns) extractFactsInBackground(run.text, content);

  if (answer.onlineTokens !== undefined) {
    try {
      await incrementOnlineUsage(answer.onlineTokens);
    } catch (error) {
      // A full store must not cost the user the answer that just arrived.
      console.warn('[Chat] Could not count the online answer:', failureText(error));
    }
    run.sink.counted();
  }
  return entry;
}
