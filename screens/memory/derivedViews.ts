// The views the Memory screen composes from today's activity ("daily-log",
// "raw/today", "facts/today", "digests/today") and the folder listings. Each
// comes back as what to show, or the alert text when there is nothing.
import { localTimeOfDay } from '../../platform/clock';
import { buildDigest, digestSections, runAutoDigest, type DayDigest } from '../../services/memory/dailyDigest';
import { getDailyLog, listMemoryFiles } from '../../services/memory/memory';
import { getTodayRaw, getTodayStats, type RawEntry } from '../../services/memory/rawLog';
import type { RawLogStats } from '../../storage/sqlite';

export const RAW_PREVIEW_CHARS = 200;
export const NOTHING_HERE = 'No files here yet.';

export type Composed =
  | { kind: 'file'; name: string; text: string }
  | { kind: 'folder'; prefix: string; names: string[] }
  | { kind: 'empty'; message: string };

export interface DerivedSources {
  getDailyLog: () => Promise<string>;
  getTodayRaw: () => Promise<RawEntry[]>;
  getTodayStats: () => Promise<RawLogStats>;
  listMemoryFiles: () => Promise<string[]>;
  /** Writes today's digest file and gives what it holds; null without activity. */
  getTodayDigest: () => Promise<DayDigest | null>;
}

export const storeSources: DerivedSources = {
  getDailyLog: () => getDailyLog(),
  getTodayRaw,
  getTodayStats,
  listMemoryFiles,
  getTodayDigest: async () => {
    await runAutoDigest();
    return buildDigest();
  },
};

const TYPE_ICONS: Record<string, string> = { user: '👤', assistant: '🤖' };

/** "[{time}] {icon} {text}", the text cut at 200 characters and marked. */
export function rawBlock(entry: Pick<RawEntry, 'ts' | 'type' | 'content'>): string {
  const at = new Date(entry.ts);
  const time = Number.isNaN(at.getTime()) ? entry.ts : localTimeOfDay(at);
  const icon = TYPE_ICONS[entry.type] ?? '⚙️';
  const content = String(entry.content ?? '');
  const text = content.length > RAW_PREVIEW_CHARS ? `${content.slice(0, RAW_PREVIEW_CHARS)}...` : content;
  return `[${time}] ${icon} ${text}`;
}

export function factsOf(entries: readonly Pick<RawEntry, 'facts'>[]): string[] {
  return entries.flatMap((entry) => (Array.isArray(entry.facts) ? entry.facts : []));
}

export function digestText(stats: RawLogStats): string {
  return [
    "# Today's Digest",
    '',
    `📊 Messages: ${stats.messages}`,
    `🤖 AI Responses: ${stats.aiResponses}`,
    `⚡ Tokens: ${stats.totalTokens}`,
    `⏱ Avg response: ${stats.avgResponseMs}ms`,
    '',
    '🎯 Intents:',
    ...Object.entries(stats.topIntents).map(([intent, count]) => `- ${intent}: ${count}`),
  ].join('\n');
}

/** Folders that nothing in the app writes into: only files the user saves there appear. */
const NOTES_ONLY_FOLDERS = new Set(['timeline']);

function emptyFolderMessage(keyword: string): string {
  return NOTES_ONLY_FOLDERS.has(keyword)
    ? `No ${keyword} files yet. Nothing creates them automatically.`
    : `No ${keyword} files yet. They'll appear as you chat more.`;
}

async function compose(keyword: string, sources: DerivedSources): Promise<Composed> {
  switch (keyword) {
    case 'daily': {
      const text = await sources.getDailyLog();
      return text === '' ? { kind: 'empty', message: 'No daily log yet. It builds as you chat.' } : { kind: 'file', name: 'daily-log', text };
    }
    case 'raw': {
      const entries = await sources.getTodayRaw();
      if (entries.length === 0) return { kind: 'empty', message: 'No conversations logged today yet. Start chatting!' };
      return { kind: 'file', name: 'raw/today', text: entries.map(rawBlock).join('\n\n') };
    }
    case 'facts': {
      const facts = factsOf(await sources.getTodayRaw());
      if (facts.length === 0) return { kind: 'empty', message: "No facts extracted yet. Chat more and I'll learn!" };
      return { kind: 'file', name: 'facts/today', text: facts.map((fact, i) => `${i + 1}. ${fact}`).join('\n') };
    }
    case 'digests': {
      const stats = await sources.getTodayStats();
      if (!stats.messages) return { kind: 'empty', message: 'No digest yet. It builds as you chat throughout the day.' };
      // The day's numbers head what was asked, decided and learned.
      const digest = await sources.getTodayDigest();
      return { kind: 'file', name: 'digests/today', text: digest ? `${digestText(stats)}\n\n${digestSections(digest)}` : digestText(stats) };
    }
    default: {
      const names = (await sources.listMemoryFiles()).filter((name) => name === keyword || name.startsWith(`${keyword}/`));
      if (names.length === 0) return { kind: 'empty', message: emptyFolderMessage(keyword) };
      return { kind: 'folder', prefix: keyword, names };
    }
  }
}

/** What opening the keyword shows; any failure reads as "No files here yet.". */
export async function composeDerived(keyword: string, sources: DerivedSources = storeSources): Promise<Composed> {
  try {
    return await compose(keyword, sources);
  } catch (error) {
    console.warn('[Memory] Could not compose a view:', error);
    return { kind: 'empty', message: NOTHING_HERE };
  }
}
