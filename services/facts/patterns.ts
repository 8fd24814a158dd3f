// Pattern analysis over today's activity log: intents the user keeps coming
// back to become patterns whose confidence climbs from day to day, and the
// mood of the latest messages and the time of day give a few hints. The state
// lives in the memory file proactive-state.json.
import { localHour, now } from '../../platform/clock';
import { readFile, writeFile } from '../memory/memory';
import { getTodayRaw } from '../memory/rawLog';

export const PATTERN_STATE_FILE = 'proactive-state.json';

export interface Pattern {
  type: 'recurring';
  description: string;
  /** "intent:{intent}"; identifies the pattern. */
  trigger: string;
  suggestedAction: string;
  confidence: number;
  lastSeen: string;
  count: number;
}

export type EmotionalTrend = 'positive' | 'negative' | 'neutral' | 'unknown';

export interface PatternState {
  patterns: Pattern[];
  suggestions: string[];
  lastAnalyzed: string;
  emotionalTrend: EmotionalTrend;
}

export type TimeOfDay = 'early morning' | 'morning' | 'afternoon' | 'evening' | 'night';

const RECURRING_AT = 3;

const POSITIVE = ['огонь', 'круть', 'отлично', '👍', '🔥', 'great', 'perfect'];
const NEGATIVE = ['не работает', 'ошибка', 'блин', 'опять', 'broken', 'bug'];
const FRUSTRATED = ['!!!', '???', 'wtf', 'чёрт', 'зачем'];

export const SUGGESTIONS = {
  positive: 'User is in a good mood — great time to suggest ambitious features or ideas',
  negative: 'User seems frustrated — keep responses short, focus on fixing issues',
  nightStreak: 'Late night + many messages — user is on a productive streak, match the energy',
  morningBriefing: 'Morning, no messages yet — prepare a briefing with overnight updates',
} as const;

function isPattern(value: unknown): value is Pattern {
  if (typeof value !== 'object' || value === null) return false;
  const { trigger, confidence } = value as Partial<Record<keyof Pattern, unknown>>;
  return typeof trigger === 'string' && typeof confidence === 'number' && Number.isFinite(confidence);
}

/** The stored patterns, or null when the file is empty, not JSON or damaged. */
function storedPatterns(text: string): Pattern[] | null {
  try {
    const parsed: unknown = JSON.parse(text);
    const patterns = (parsed as { patterns?: unknown } | null)?.patterns;
    // A pattern we could not match or raise would poison every later analysis.
    return Array.isArray(patterns) && patterns.every(isPattern) ? patterns : null;
  } catch {
    return null;
  }
}

/** The mood of up to the last five user messages, scored by a few telling words. */
export function moodOf(messages: readonly string[]): Exclude<EmotionalTrend, 'unknown'> {
  let score = 0;
  for (const message of messages.slice(-5)) {
    const text = message.toLowerCase();
    if (POSITIVE.some((word) => text.includes(word))) score += 1;
    if (NEGATIVE.some((word) => text.includes(word))) score -= 1;
    if (FRUSTRATED.some((word) => text.includes(word))) score -= 2;
  }
  return score > 1 ? 'positive' : score < -1 ? 'negative' : 'neutral';
}

export function timeOfDay(hour: number): TimeOfDay {
  if (hour < 8) return 'early morning';
  if (hour < 12) return 'morning';
  if (hour < 17) return 'afternoon';
  if (hour < 22) return 'evening';
  return 'night';
}

// 0.1 steps in binary floating point drift (0.7 + 0.1 = 0.7999999999999999);
// rounding away the last bits keeps the stored confidences the decimals they are.
function raise(confidence: number): number {
  return Math.min(1, Math.round((confidence + 0.1) * 1e9) / 1e9);
}

function newPattern(intent: string, count: number, seen: string): Pattern {
  return {
    type: 'recurring',
    description: `User frequently asks ${intent} questions`,
    trigger: `intent:${intent}`,
    suggestedAction: `Proactively provide ${intent} information`,
    confidence: 0.5,
    lastSeen: seen,
    count,
  };
}

/**
 * Analyses today's activity, stores the new state in proactive-state.json and
 * returns it. A damaged state file is replaced by a fresh state.
 */
export async function analyzePatterns(): Promise<PatternState> {
  const [entries, stored] = await Promise.all([getTodayRaw(), readFile(PATTERN_STATE_FILE)]);
  // A missing or damaged file starts afresh; every other field is rewritten below.
  const patterns = storedPatterns(stored) ?? [];
  const moment = now();
  const analyzedAt = moment.toISOString();

  const userMessages = entries.filter((entry) => entry.type === 'user');
  const counts = new Map<string, number>();
  for (const entry of userMessages) {
    const intent = typeof entry.intent === 'string' && entry.intent !== '' ? entry.intent : 'general';
    counts.set(intent, (counts.get(intent) ?? 0) + 1);
  }

  for (const [intent, count] of counts) {
    if (count < RECURRING_AT) continue;
    const existing = patterns.find((pattern) => pattern.trigger === `intent:${intent}`);
    if (existing) {
      existing.count = count;
      existing.lastSeen = analyzedAt;
      existing.confidence = raise(existing.confidence);
    } else {
      patterns.push(newPattern(intent, count, analyzedAt));
    }
  }

  const trend = moodOf(userMessages.map((entry) => (typeof entry.content === 'string' ? entry.content : '')));
  const period = timeOfDay(localHour(moment));
  const suggestions: string[] = [];
  if (trend === 'positive') suggestions.push(SUGGESTIONS.positive);
  if (trend === 'negative') suggestions.push(SUGGESTIONS.negative);
  if (period === 'night' && userMessages.length > 10) suggestions.push(SUGGESTIONS.nightStreak);
  if (period === 'morning' && userMessages.length === 0) suggestions.push(SUGGESTIONS.morningBriefing);

  const state: PatternState = { patterns, suggestions, lastAnalyzed: analyzedAt, emotionalTrend: trend };
  await writeFile(PATTERN_STATE_FILE, JSON.stringify(state, null, 2));
  return state;
}

/** The hints of the latest analysis; none when there is no valid state. */
export async function getProactiveSuggestions(): Promise<string[]> {
  const text = await readFile(PATTERN_STATE_FILE);
  try {
    const parsed: unknown = JSON.parse(text);
    const suggestions = (parsed as { suggestions?: unknown } | null)?.suggestions;
    return Array.isArray(suggestions) ? suggestions.filter((item): item is string => typeof item === 'string') : [];
  } catch {
    return [];
  }
}
