// The activity log: four hooks the chat calls around every exchange, and its
// readers. Hooks hand their entry to the store without waiting and never
// fail or delay their caller; a failed append is only a console warning.
import { isoNow, nowMs } from '../../platform/clock';
import { failureText } from '../../platform/failure';
import { appendRawLog, getRawLogStats, getTodayRawLog, type RawLogEntry, type RawLogStats } from '../../storage/sqlite';
import { detectIntent, detectSentiment, extractQuickFacts } from './rawLogRules';

export { detectIntent, detectSentiment, extractQuickFacts, type Intent, type Sentiment } from './rawLogRules';

/** Today's entry as the readers give it: every field named, `facts` always a list. */
export interface RawEntry {
  ts: string;
  type: string;
  content: string;
  model?: string;
  provider?: string;
  tokensUsed?: number;
  durationMs?: number;
  intent?: string;
  sentiment?: string;
  facts: string[];
}

function record(build: () => RawLogEntry): void {
  try {
    appendRawLog(build()).catch(warn);
  } catch (error) {
    warn(error);
  }
}

function warn(error: unknown): void {
  console.warn('appendRaw failed:', error);
}

// Callers pass texts; anything else is logged in a readable form, never thrown over.
function text(value: unknown): string {
  if (typeof value === 'string') return value;
  if (value === undefined || value === null) return '';
  if (value instanceof Error) return failureText(value);
  if (typeof value !== 'object') return failureText(value, typeof value);
  try {
    return JSON.stringify(value);
  } catch {
    return 'an object that cannot be written as JSON';
  }
}

function count(value: unknown): number {
  return typeof value === 'number' && Number.isFinite(value) ? value : 0;
}

/** Records the user's message with its intent and sentiment; returns the exchange's start time (ms). */
export function hookBeforeResponse(message: string): number {
  let start = Date.now();
  try {
    start = nowMs();
  } catch (error) {
    warn(error);
  }
  record(() => {
    const content = text(message);
    return { ts: isoNow(), type: 'user', content, intent: detectIntent(content), sentiment: detectSentiment(content) };
  });
  return start;
}

/** Records the answer with its model, provider, tokens, time taken and quick facts. */
export function hookAfterResponse(answer: string, model: string, provider: string, tokensUsed: number, startTime: number): void {
  record(() => {
    const content = text(answer);
    const at = nowMs();
    // Without a usable start time the duration is unknown; 0 rather than NaN (stored as null).
    const durationMs = typeof startTime === 'number' && Number.isFinite(startTime) ? at - startTime : 0;
    return {
      ts: new Date(at).toISOString(),
      type: 'assistant',
      content,
      model: text(model),
      provider: text(provider),
      tokensUsed: count(tokensUsed),
      durationMs,
      facts: extractQuickFacts(content),
    };
  });
}

export function hookError(error: string): void {
  record(() => ({ ts: isoNow(), type: 'error', content: text(error) }));
}

export function hookSystem(note: string): void {
  record(() => ({ ts: isoNow(), type: 'system', content: text(note) }));
}

/** Today's entries, oldest first. */
export async function getTodayRaw(): Promise<RawEntry[]> {
  const entries = await getTodayRawLog();
  return entries.map((e) => ({
    ts: e.ts,
    type: e.type,
    content: e.content,
    model: e.model,
    provider: e.provider,
    tokensUsed: e.tokensUsed,
    durationMs: e.durationMs,
    intent: e.intent,
    sentiment: e.sentiment,
    facts: Array.isArray(e.facts) ? e.facts : [],
  }));
}

export function getTodayStats(): Promise<RawLogStats> {
  return getRawLogStats();
}

/** A short summary of today's activity for the morning briefing. */
export async function formatRawStatsForBriefing(): Promise<string> {
  return formatStats(await getTodayStats());
}

export function formatStats(stats: RawLogStats): string {
  if (stats.messages === 0) return 'No conversations today yet.';
  const lines = [
    `📊 Today: ${stats.messages} messages, ${stats.aiResponses} AI responses`,
    `⚡ Avg response: ${stats.avgResponseMs}ms, ${stats.totalTokens} tokens used`,
  ];
  // Highest count first; equal counts keep their order.
  const top = Object.entries(stats.topIntents)
    .sort((a, b) => b[1] - a[1])
    .slice(0, 3);
  if (top.length > 0) lines.push(`🎯 Top intents: ${top.map(([intent, n]) => `${intent}(${n})`).join(', ')}`);
  return lines.join('\n');
}
