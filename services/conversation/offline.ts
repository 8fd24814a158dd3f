// Answers a message while the network is down: with the on-device model when
// one is loaded, otherwise with a few built-in commands, a search of the
// stored conversations, a cached answer, or a notice that the question waits.
import { localDate, localTimeOfDay, now, nowMs } from '../../platform/clock';
import { findCachedResponse, getQueueCount, queueOfflineMessage, searchHistory, type CachedResponse, type MessageRecord } from '../../storage/sqlite';
import {
  CALENDAR_TODAY_ANSWER,
  CALENDAR_TOMORROW_ANSWER,
  FOUND_IN_HISTORY_HEADING,
  LOCAL_SYSTEM_PROMPT,
  RELATED_FOOTER,
  RELATED_HEADING,
  cachedFooter,
  queuedNotice,
} from './offlineTexts';
import { chat, isReady } from './webllm';

export interface OfflineResult {
  content: string;
  source: 'local_command' | 'memory_search' | 'cache' | 'queued';
  confidence: 'high' | 'medium' | 'low';
  /** For a cached answer: the model that gave it. */
  originalModel?: string;
  /** For a cached answer: when it was given. */
  cachedAt?: string;
}

const TIME_PATTERN = /what time|который час|сколько времени|время/i;
const CALENDAR_TODAY_PATTERN = /calendar.*today|сегодня.*календар|что.*сегодня.*расписани/i;
const CALENDAR_TOMORROW_PATTERN = /calendar.*tomorrow|завтра.*календар|что.*завтра/i;

const RECALL_PATTERNS = [
  /помнишь|запомнил|remember|что я говорил|what did i say|о чём мы|what we talked/i,
  /найди в памяти|search memory|поищи|find in/i,
  /когда я|when did i|where did|где я/i,
  /пароль|password|wifi|адрес|address|номер|number/i,
];
// The words that ask for recall rather than name what to find.
const RECALL_WORDS = /помнишь|запомнил|remember|найди|search|поищи|find|что я говорил|what did i say/giu;

function localCommand(text: string): string | null {
  if (TIME_PATTERN.test(text)) {
    const date = now();
    return `🕐 ${localTimeOfDay(date)} (${localDate(date)})`;
  }
  // This platform has no calendar to read.
  if (CALENDAR_TODAY_PATTERN.test(text)) return CALENDAR_TODAY_ANSWER;
  if (CALENDAR_TOMORROW_PATTERN.test(text)) return CALENDAR_TOMORROW_ANSWER;
  return null;
}

/** The record's local date; a stored time that is not one is shown as stored. */
function recordDate(record: MessageRecord): string {
  const stored: unknown = record.created_at;
  if (typeof stored !== 'string') return '';
  const date = new Date(stored);
  return Number.isNaN(date.getTime()) ? stored : localDate(date);
}

function contentOf(record: MessageRecord): string {
  return typeof record.content === 'string' ? record.content : '';
}

/** The words after the recall words are taken out; empty when the message asks for no recall. */
export function recallQuery(text: string): string {
  if (!RECALL_PATTERNS.some((pattern) => pattern.test(text))) return '';
  return text.replace(RECALL_WORDS, '').trim();
}

async function memoryRecall(text: string): Promise<OfflineResult | null> {
  const query = recallQuery(text);
  if (query.length <= 2) return null;
  const records = await searchHistory(query, 5);
  if (records.length === 0) return null;
  // The footer says the question is queued, so it is.
  await queueOfflineMessage(text);
  const paragraphs = records.map((record, i) => {
    const content = contentOf(record);
    const excerpt = content.length > 200 ? `${content.slice(0, 200)}...` : content;
    return `**${i + 1}.** [${recordDate(record)}] ${record.role === 'user' ? '👤' : '🤖'} ${excerpt}`;
  });
  return {
    content: [FOUND_IN_HISTORY_HEADING, ...paragraphs].join('\n\n'),
    source: 'memory_search',
    confidence: records.length >= 3 ? 'high' : 'medium',
  };
}

/** "just now", "{h}h ago" or "{d}d ago" for an answer given `ageMs` ago. */
export function cacheAge(ageMs: number): string {
  const hours = Math.round(ageMs / 3_600_000);
  if (hours < 1) return 'just now';
  if (hours < 24) return `${hours}h ago`;
  return `${Math.round(hours / 24)}d ago`;
}

/** A cached answer with its age; null for a record that is not a usable one. */
export function cachedAnswer(record: CachedResponse, atMs: number): OfflineResult | null {
  const given = Date.parse(record.created_at);
  if (typeof record.response !== 'string' || Number.isNaN(given)) return null;
  return {
    content: `${record.response}\n\n${cachedFooter(cacheAge(atMs - given))}`,
    source: 'cache',
    confidence: 'medium',
    originalModel: record.model,
    cachedAt: record.created_at,
  };
}

/** The first five words longer than three characters, as one search phrase. */
export function relatedPhrase(text: string): string {
  return text
    .split(/\s+/)
    .filter((word) => word.length > 3)
    .slice(0, 5)
    .join(' ');
}

async function relatedConversations(text: string): Promise<OfflineResult | null> {
  const phrase = relatedPhrase(text);
  if (phrase.length <= 3) return null;
  const records = await searchHistory(phrase, 3);
  if (records.length === 0) return null;
  // The footer says the question is queued, so it is.
  await queueOfflineMessage(text);
  const paragraphs = records.map((record, i) => `${i + 1}. [${recordDate(record)}] ${contentOf(record).slice(0, 150)}...`);
  return {
    content: [RELATED_HEADING, ...paragraphs, RELATED_FOOTER].join('\n\n'),
    source: 'memory_search',
    confidence: 'low',
  };
}

export async function handleOffline(text: string): Promise<OfflineResult> {
  if (typeof text !== 'string') throw new Error(`The offline handler needs the message as a text, not ${typeof text}`);
  if (isReady()) {
    try {
      const content = await chat([
        { role: 'system', content: LOCAL_SYSTEM_PROMPT },
        { role: 'user', content: text },
      ]);
      return { content, source: 'local_command', confidence: 'high' };
    } catch {
      // The model failed this once; the steps below still answer.
    }
  }

  const command = localCommand(text);
  if (command !== null) return { content: command, source: 'local_command', confidence: 'high' };

  const recalled = await memoryRecall(text);
  if (recalled) return recalled;

  const cached = await findCachedResponse(text);
  const fromCache = cached ? cachedAnswer(cached, nowMs()) : null;
  if (fromCache) return fromCache;

  const related = await relatedConversations(text);
  if (related) return related;

  await queueOfflineMessage(text);
  return { content: queuedNotice(await getQueueCount()), source: 'queued', confidence: 'low' };
}
