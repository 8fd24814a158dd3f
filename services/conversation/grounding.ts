// The grounding check: one session record per run that counts messages and
// keeps a confidence score for how well the conversation is still anchored
// in the user's context. Long sessions and messages about files, debugging
// or building gather grounding context from the memory files.
import { nowMs } from '../../platform/clock';
import { getDailyLog, getMemory, readFile } from '../memory/memory';

export interface GroundingRule {
  id: string;
  /** A regular expression, as text, tested case-insensitively. */
  trigger: string;
  action: 'check_memory' | 'check_file';
  /** A memory file name; only with "check_file". */
  target?: string;
  /** Used as a heading. */
  label: string;
}

export const DEFAULT_GROUNDING_RULES: readonly GroundingRule[] = Object.freeze([
  {
    id: 'no-blind-search',
    trigger: '(find |locate |search.*file|where is|looking for.*file)',
    action: 'check_memory',
    label: 'Check memory before searching for files',
  },
  {
    id: 'no-scratch-debug',
    trigger: '(debug|fix|broken|error|crash|not working)',
    action: 'check_file',
    target: 'MEMORY.md',
    label: 'Read memory before debugging — was this already solved?',
  },
  {
    id: 'project-context',
    trigger: '(deploy|build|code|implement|create|update)',
    action: 'check_memory',
    label: 'Check project context before coding',
  },
]);

export interface SessionRecord {
  messageCount: number;
  startedAt: number;
  lastGroundingCheck: number;
  contextConfidence: number;
  driftWarnings: number;
  groundingRules: GroundingRule[];
}

export interface GroundingResult {
  shouldGround: boolean;
  context: string;
  warnings: string[];
  confidence: number;
  suggestRestart: boolean;
  matchedRules?: GroundingRule[];
}

export interface SessionHealth {
  messageCount: number;
  ageMinutes: number;
  confidence: number;
  status: 'healthy' | 'degrading' | 'critical';
  suggestRestart: boolean;
}

export const LONG_SESSION_WARNING = '⚠️ Long session (30+ messages). Context may be drifting. Consider starting fresh.';

const GROUND_FROM_MESSAGE = 20;
const LONG_SESSION_FROM_MESSAGE = 30;
const CONFIDENCE_RAISE = 20;
const CONFIDENCE_DECAY = 3;
const CONFIDENCE_MIN = 30;
const CONFIDENCE_MAX = 100;

function newSession(): SessionRecord {
  const now = nowMs();
  return {
    messageCount: 0,
    startedAt: now,
    lastGroundingCheck: now,
    contextConfidence: CONFIDENCE_MAX,
    driftWarnings: 0,
    groundingRules: DEFAULT_GROUNDING_RULES.map((rule) => ({ ...rule })),
  };
}

let session: SessionRecord = newSession();

/** Starts a fresh session record (the app keeps one per run; tests start their own). */
export function startNewSession(): void {
  session = newSession();
}

/** A copy of the session record, for reading. */
export function getSessionRecord(): SessionRecord {
  return { ...session, groundingRules: session.groundingRules.map((rule) => ({ ...rule })) };
}

function matches(rule: GroundingRule, lowered: string): boolean {
  try {
    return new RegExp(rule.trigger, 'i').test(lowered);
  } catch {
    // A rule whose trigger is not a valid expression can never match.
    return false;
  }
}

export async function groundBeforeAction(text: string): Promise<GroundingResult> {
  if (typeof text !== 'string') throw new Error(`The grounding check needs the message as a text, not ${typeof text}`);
  session.messageCount += 1;
  const result: GroundingResult = {
    shouldGround: false,
    context: '',
    warnings: [],
    confidence: session.contextConfidence,
    suggestRestart: false,
  };

  if (session.messageCount >= LONG_SESSION_FROM_MESSAGE) {
    result.warnings.push(LONG_SESSION_WARNING);
    result.suggestRestart = true;
    session.driftWarnings += 1;
  } else if (session.messageCount >= GROUND_FROM_MESSAGE) {
    result.shouldGround = true;
  }

  const lowered = text.toLowerCase();
  for (const rule of session.groundingRules) {
    if (!matches(rule, lowered)) continue;
    result.shouldGround = true;
    (result.matchedRules ??= []).push(rule);
  }

  if (result.shouldGround) {
    result.context = await buildGroundingContext(result.matchedRules ?? []);
    session.lastGroundingCheck = nowMs();
    session.contextConfidence = Math.min(CONFIDENCE_MAX, session.contextConfidence + CONFIDENCE_RAISE);
  } else {
    session.contextConfidence = Math.max(CONFIDENCE_MIN, session.contextConfidence - CONFIDENCE_DECAY);
  }
  result.confidence = session.contextConfidence;
  return result;
}

const KEY_SECTION = /^##\s*(Code Locations|Key Decisions|Current State|Projects)/i;
const KEY_SECTIONS_MAX = 1000;
const RECENT_ACTIVITY_MAX = 500;
const FILE_EXCERPT_MAX = 300;

/** The sections of the memory file that say where things are and what was decided, cut to 1000 characters. */
export function extractKeySections(memory: string): string {
  const kept: string[] = [];
  let inside = false;
  for (const line of memory.split('\n')) {
    if (KEY_SECTION.test(line)) {
      inside = true;
      kept.push(line);
    } else if (inside) {
      if (line.startsWith('## ')) inside = false;
      else kept.push(line);
    }
  }
  return kept.join('\n').slice(0, KEY_SECTIONS_MAX);
}

export async function buildGroundingContext(rules: readonly GroundingRule[]): Promise<string> {
  const parts: string[] = [];

  const memory = await getMemory();
  if (memory) {
    const sections = extractKeySections(memory);
    if (sections) parts.push(`## Known Context\n${sections}`);
  }

  const log = await getDailyLog();
  if (log) {
    const recent = log.length > RECENT_ACTIVITY_MAX ? `...${log.slice(-RECENT_ACTIVITY_MAX)}` : log;
    parts.push(`## Recent Activity\n${recent}`);
  }

  for (const rule of rules) {
    if (rule.action !== 'check_file' || !rule.target) continue;
    const file = await readFile(rule.target);
    if (!file) continue;
    const excerpt = file.length > FILE_EXCERPT_MAX ? `${file.slice(0, FILE_EXCERPT_MAX)}...` : file;
    parts.push(`## ${rule.label}\n${excerpt}`);
  }

  return parts.join('\n\n');
}

/** The health of a session record at the moment `now` (milliseconds since 1970). */
export function sessionHealthOf(record: Pick<SessionRecord, 'messageCount' | 'startedAt' | 'contextConfidence'>, now: number): SessionHealth {
  const confidence = record.contextConfidence;
  return {
    messageCount: record.messageCount,
    ageMinutes: Math.round((now - record.startedAt) / 60_000),
    confidence,
    status: confidence >= 80 ? 'healthy' : confidence >= 50 ? 'degrading' : 'critical',
    suggestRestart: record.messageCount >= LONG_SESSION_FROM_MESSAGE || confidence < 40,
  };
}

export function getSessionHealth(): SessionHealth {
  return sessionHealthOf(session, nowMs());
}
