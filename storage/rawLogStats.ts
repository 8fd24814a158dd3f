// The day's statistics of the activity log, computed from the stored entries.
// Entries are read as they were stored, so any field may be missing or of the
// wrong kind after a damaged write or an older version: such a field counts
// as absent rather than turning a total into NaN.
import type { RawLogStats } from './rawLogStore';

function finiteNonNegative(value: unknown): number | null {
  return typeof value === 'number' && Number.isFinite(value) && value >= 0 ? value : null;
}

/**
 * `messages` counts the user's entries and `aiResponses` the answers of the
 * day (entries whose `ts` begins with `day`); `totalTokens` sums the answers'
 * tokens, `avgResponseMs` is the rounded mean of the answers' durations that
 * are known (a duration of 0 means unknown), and `topIntents` counts the
 * user's intents in order of first appearance.
 */
export function computeRawLogStats(entries: readonly Record<string, unknown>[], day: string): RawLogStats {
  let messages = 0;
  let aiResponses = 0;
  let totalTokens = 0;
  let durationSum = 0;
  let durations = 0;
  const topIntents: Record<string, number> = {};
  for (const entry of entries) {
    if (typeof entry.ts !== 'string' || !entry.ts.startsWith(day)) continue;
    if (entry.type === 'user') {
      messages += 1;
      if (typeof entry.intent === 'string' && entry.intent !== '') topIntents[entry.intent] = (topIntents[entry.intent] ?? 0) + 1;
    } else if (entry.type === 'assistant') {
      aiResponses += 1;
      totalTokens += Math.round(finiteNonNegative(entry.tokensUsed) ?? 0);
      const duration = finiteNonNegative(entry.durationMs);
      if (duration !== null && duration > 0) {
        durationSum += duration;
        durations += 1;
      }
    }
  }
  const avgResponseMs = durations === 0 ? 0 : Math.round(durationSum / durations);
  return { messages, aiResponses, totalTokens, avgResponseMs, topIntents };
}
