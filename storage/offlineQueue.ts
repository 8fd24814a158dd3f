// The offline question queue: questions asked with no network that nothing on
// the device could answer, under cv_offline_queue in the order they were
// asked. An entry stays "queued" until it is resubmitted or cancelled; then it
// is settled, keeps its status, and is no longer handed out. The newest
// settled entries are kept for reading back; older ones are dropped.
import { readList, writeList, type StoredRecord } from './lists';
import { isoNow } from '../platform/clock';

export const QUEUE_KEY = 'cv_offline_queue';
export const QUEUED = 'queued';
/** Settled entries kept after their question was resubmitted or cancelled. */
const SETTLED_KEPT = 50;

export interface QueuedMessage {
  id: number;
  /** The question as the user wrote it. */
  message: string;
  /** ISO-8601 UTC, when it was queued. */
  created_at: string;
}

// A type, not an interface, so that it is a stored record as it stands.
type QueueEntry = {
  id: number;
  message: string;
  created_at: string;
  status: string;
  settled_at?: string;
};

function readQueue(): QueueEntry[] {
  return readList(QUEUE_KEY).filter(isQueueEntry);
}

function isQueueEntry(record: StoredRecord): record is StoredRecord & QueueEntry {
  return (
    typeof record.id === 'number' &&
    Number.isInteger(record.id) &&
    typeof record.message === 'string' &&
    typeof record.status === 'string' &&
    typeof record.created_at === 'string'
  );
}

function writeQueue(entries: QueueEntry[]): void {
  const settled = entries.filter((entry) => entry.status !== QUEUED);
  const drop = new Set(settled.slice(0, Math.max(0, settled.length - SETTLED_KEPT)));
  writeList(
    QUEUE_KEY,
    entries.filter((entry) => !drop.has(entry)),
  );
}

/** Queues a question; returns its id. A refused write throws: the question is then not queued. */
// Asynchronous by contract, like every store operation.
// eslint-disable-next-line @typescript-eslint/require-await
export async function queueOfflineMessage(question: string): Promise<number> {
  if (typeof question !== 'string' || question.trim() === '') throw new Error('Only a non-empty question can be queued');
  const entries = readQueue();
  const id = entries.reduce((max, entry) => Math.max(max, entry.id), 0) + 1;
  entries.push({ id, message: question, status: QUEUED, created_at: isoNow() });
  writeQueue(entries);
  return id;
}

/** The questions still waiting, oldest first. */
// eslint-disable-next-line @typescript-eslint/require-await
export async function getQueuedMessages(): Promise<QueuedMessage[]> {
  return readQueue()
    .filter((entry) => entry.status === QUEUED)
    .map(({ id, message, created_at }) => ({ id, message, created_at }));
}

/**
 * Settles a waiting question with `status` ("resubmitted", "cancelled"). A
 * question that is unknown or already settled is refused, so one question is
 * never both answered and cancelled, nor resubmitted twice.
 */
// eslint-disable-next-line @typescript-eslint/require-await
export async function markQueueProcessed(id: number, status: string): Promise<void> {
  if (typeof status !== 'string' || status.trim() === '' || status === QUEUED) {
    throw new Error(`A queued question cannot be settled as ${JSON.stringify(status)}`);
  }
  const entries = readQueue();
  const entry = entries.find((e) => e.id === id);
  if (!entry) throw new Error(`No queued question has the id ${String(id)}`);
  if (entry.status !== QUEUED) throw new Error(`The queued question ${String(id)} is already ${entry.status}`);
  entry.status = status;
  entry.settled_at = isoNow();
  writeQueue(entries);
}

/** How many questions are waiting. */
// eslint-disable-next-line @typescript-eslint/require-await
export async function getQueueCount(): Promise<number> {
  return readQueue().filter((entry) => entry.status === QUEUED).length;
}
