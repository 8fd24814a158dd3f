// What one answer works with: the message and what came with it, and the
// sink through which the screen (or a test) sees the answer take shape.
import type { DisplayMessage, ModeIndicator } from './entries';
import type { StoredCredentials } from './onlineChoice';
import type { UnsavedTracker } from './unsaved';

/** Where an answer shows itself. The engine keeps no view state; the sink's owner draws. */
export interface AnswerSink {
  /** The answer while it arrives (no model tag yet), or null when it gives way. */
  live(entry: DisplayMessage | null): void;
  /** An entry added at the end of the conversation: answers, command replies, notices, error entries. */
  show(entry: DisplayMessage): void;
  /** The route of the answer, for the mode strip. */
  mode(mode: ModeIndicator): void;
  /** The header's status label, and the local badge when the answer says which it is. */
  status(label: string, localBadge?: boolean): void;
  /** One more online answer was counted for today. */
  counted(): void;
}

export interface AnswerRequest {
  text: string;
  /** The conversation as the answer began, without the message's own user entry. */
  history: readonly DisplayMessage[];
  /** Today's online answer counter as the answer began. */
  onlineCountAtStart: number;
  /** The web view's platform name, for the setup guide. */
  platformName: string;
  /** The user's stop: ends the answer being produced; the text so far is kept. */
  signal: AbortSignal;
  /** The online route's credentials, read ahead of time; read when needed when not given. */
  credentials?: Promise<StoredCredentials>;
  /**
   * The store of the user's own message: resolves once it is settled, with
   * the failure when it was refused (undefined when stored). The engine's own
   * writes wait for it, so the question is always stored before its answer.
   */
  messageSaved?: Promise<unknown>;
}

/** One answer in progress. */
export interface Run extends AnswerRequest {
  sink: AnswerSink;
  /** The exchange's start time for the activity log (ms). */
  startTime: number;
  unsaved: UnsavedTracker;
  /**
   * The question's own writes (its activity-log entry, the user's message)
   * settled. They happen after the online request is under way; every step
   * that stores, logs or reads the history waits for this first.
   */
  questionRecorded: Promise<void>;
}
