// The conversation history: message records, oldest first, the newest 500
// kept; stored in pages of 25 (cv_messages.0, cv_messages.1, …: pagedList.ts).
// Asynchronous by contract, these operations finish their work over local storage before returning.
/* eslint-disable @typescript-eslint/require-await */
import { nowMs } from '../platform/clock';
import { MESSAGES_KEY, normalizeLimit } from './lists';
import { PagedList } from './pagedList';
import { clearResponseCache } from './responseCache';
import { indexAppended, searchList } from './textIndex';

export const MESSAGE_CAP = 500;

/** The stored history. */
export const history = new PagedList(MESSAGES_KEY, MESSAGE_CAP);

export type MessageRole = 'user' | 'assistant';

/** One stored chat message; fields in the order they are written. */
export interface MessageRecord {
  /** Milliseconds since 1970 at saving; not unique within one millisecond. */
  id: number;
  role: MessageRole;
  content: string;
  /** What produced an answer: a model identifier or a label such as "system", "error", "vision". */
  model?: string;
  /** "local", "online" or "offline". */
  model_type?: string;
  tokens_used: number;
  created_at: string;
  /** Only on an answer the user stopped before it was complete. */
  stopped?: true;
  /** Only on an answer the service ended early: why, as the answer engine names it ("length", "safety"). */
  ending?: string;
}

/** How an answer ended, kept with it so that its entry says the same after a restart. */
export interface MessageMarks {
  stopped?: true;
  ending?: string;
}

export async function saveMessage(
  role: MessageRole,
  content: string,
  model?: string,
  modelType?: string,
  tokensUsed?: number,
  marks?: MessageMarks,
): Promise<void> {
  if (role !== 'user' && role !== 'assistant') throw new Error(`A message role must be "user" or "assistant", not ${JSON.stringify(role)}`);
  if (typeof content !== 'string') throw new Error(`A message's content must be a text, not ${typeof content}`);
  // Marks come from code, not from the user: a wrong one is a fault to report, not to store.
  const { stopped, ending } = (marks ?? {}) as Record<string, unknown>;
  const stoppedGiven = stopped !== undefined && stopped !== null && stopped !== false;
  const endingGiven = ending !== undefined && ending !== null;
  if (stoppedGiven && stopped !== true) throw new Error(`A message's stopped mark must be true or left out, not ${JSON.stringify(stopped)}`);
  if (endingGiven && (typeof ending !== 'string' || ending === '')) throw new Error(`A message's ending must be a non-empty text or left out, not ${JSON.stringify(ending)}`);
  const date = nowMs();
  const record: Record<string, unknown> = { id: date, role, content };
  // Fields the caller did not give are left out, never written as null.
  if (model !== undefined && model !== null) record.model = model;
  if (modelType !== undefined && modelType !== null) record.model_type = modelType;
  record.tokens_used = typeof tokensUsed === 'number' && Number.isFinite(tokensUsed) ? Math.round(tokensUsed) : 0;
  record.created_at = new Date(date).toISOString();
  // The marks come last, so records without them are laid out as before.
  if (stoppedGiven) record.stopped = true;
  if (endingGiven) record.ending = ending;
  const appended = history.append(record);
  indexAppended(MESSAGES_KEY, { previous: appended.previousVersion, text: appended.version, record: appended.record }, MESSAGE_CAP);
}

/**
 * Reads the history once at a quiet moment (moving it into pages if an
 * earlier version stored it whole), so that the next saveMessage need not.
 */
export function prepareMessageSaves(): void {
  history.prepare();
}

/** The newest `limit` messages (50 when not given), newest first. */
export async function getMessages(limit?: number): Promise<MessageRecord[]> {
  // Stored data may hold anything; records are returned as they were stored.
  return history.readNewest(normalizeLimit(limit, 50)) as unknown as MessageRecord[];
}

type ClearListener = () => void;
const clearListeners = new Set<ClearListener>();

/**
 * Calls the listener each time the history is cleared, so a conversation on
 * screen can empty at once; returns the operation that ends the subscription.
 */
export function onMessagesCleared(listener: ClearListener): () => void {
  clearListeners.add(listener);
  return () => {
    clearListeners.delete(listener);
  };
}

/** Empties the history, and the answers cached from it, which would otherwise outlive it. */
export async function clearMessages(): Promise<void> {
  history.clear();
  clearResponseCache();
  for (const listener of [...clearListeners]) {
    try {
      listener();
    } catch (error) {
      // The history is cleared either way; a listener's fault is its own.
      console.warn('[Store] A listener of the cleared history failed:', error);
    }
  }
}

/**
 * Messages whose content holds every word of the query, each as a word or
 * the beginning of one, in any letter case and any order (a query of signs
 * only is matched as a substring); the newest `limit` matches (10 when not
 * given), newest first.
 */
export async function searchHistory(query: string, limit?: number): Promise<MessageRecord[]> {
  if (typeof query !== 'string') throw new Error(`A search query must be a text, not ${typeof query}`);
  const count = normalizeLimit(limit, 10);
  if (count <= 0) return [];
  const matches = searchList(MESSAGES_KEY, query, 'content', history.snapshot()).sort((a, b) => b.seq - a.seq);
  // Copies: the index's records stay its own.
  return matches.slice(0, count).map(({ record }) => JSON.parse(JSON.stringify(record)) as MessageRecord);
}

/**
 * Makes a stored text findable. saveMessage already adds each message to the
 * word index as it stores it (once a search has built the index; until then
 * the first search builds it from the stored history, tens of milliseconds
 * for 500 messages, which is why it is not built at start-up), so nothing is
 * left to do here but check the argument.
 */
export async function indexMessageFTS(text: string): Promise<void> {
  if (typeof text !== 'string') throw new Error(`Only a text can be indexed, not ${typeof text}`);
}

