// The entries of the conversation list that answers are shown in, and how
// stored message records become entries.
import { nowMs } from '../../../platform/clock';
import type { MessageRecord } from '../../../storage/sqlite';
import { isAnswerEnding, type AnswerEnding } from '../providers/types';

export type ModelType = 'local' | 'online' | 'offline';

/** The route of the latest answer, as the mode strip shows it. */
export type ModeIndicator = 'local' | 'online' | 'offline';

export interface DisplayMessage {
  id: string;
  role: 'user' | 'assistant';
  /** Assistant texts are Markdown. */
  content: string;
  modelType?: string;
  /** The answer's model tag ("corvanta", "system", "offline-…", "webllm-…", "🔒 …", a model id). */
  model?: string;
  /** ISO-8601 UTC. */
  timestamp: string;
  /** "sent" on user entries made by sending in this session. */
  status?: 'sent';
  /** An answer the user stopped before it was complete. */
  stopped?: true;
  /** An answer the service ended early: at its length limit, or by a safety filter. */
  ending?: AnswerEnding;
}

let lastMs = 0;

/**
 * "msg_{ms}" with an optional suffix ("msg_{ms}_ai"). Entries are keyed by id,
 * so two entries made within one millisecond take the next free millisecond
 * rather than the same id.
 */
export function newEntryId(suffix?: string): string {
  const ms = Math.max(nowMs(), lastMs + 1);
  lastMs = ms;
  return suffix ? `msg_${ms}_${suffix}` : `msg_${ms}`;
}

/** Optional fields are left out, never set to undefined. */
export function assistantEntry(id: string, content: string, modelType?: ModelType, model?: string): DisplayMessage {
  const entry: DisplayMessage = { id, role: 'assistant', content, timestamp: new Date(nowMs()).toISOString() };
  if (modelType !== undefined) entry.modelType = modelType;
  if (model !== undefined) entry.model = model;
  return entry;
}

export function fromRecord(record: MessageRecord): DisplayMessage {
  const entry: DisplayMessage = { id: `msg_${record.id}`, role: record.role, content: record.content, timestamp: record.created_at };
  if (record.model_type !== undefined) entry.modelType = record.model_type;
  if (record.model !== undefined) entry.model = record.model;
  // A stored value may hold anything: a mark is restored only when it is one the screen knows.
  if (record.stopped === true) entry.stopped = true;
  if (isAnswerEnding(record.ending)) entry.ending = record.ending;
  return entry;
}

/** Records as getMessages gives them (newest first) → entries, oldest first. */
export function fromRecords(newestFirst: readonly MessageRecord[]): DisplayMessage[] {
  return [...newestFirst].reverse().map(fromRecord);
}
