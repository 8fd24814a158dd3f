// The knowledge base: short help articles from the maker's website, kept in
// the store, brought up to date in the background, and searched for the one
// article that best matches a question.
import { isoNow } from '../../platform/clock';
import { getServiceConfig } from '../../platform/config';
import { getSetting, setSetting } from '../../storage/sqlite';
import { MIN_MATCH_SCORE, scoreArticle, type KnowledgeArticle } from './knowledgeScore';
import { fetchText } from '../http/outsideFetch';
import { pick } from '../http/replyFields';
import { getRequestTimeouts } from '../http/requestTimeouts';

export { scoreArticle, type KnowledgeArticle } from './knowledgeScore';

export interface KnowledgeSyncResult {
  updated: boolean;
  newArticles: number;
}

export interface KnowledgeSyncStatus {
  articleCount: number;
  lastSync: string | null;
  version: number;
}

// Shared by every caller for as long as the interface runs.
let articles: KnowledgeArticle[] = [];
let version = 0;
let syncing: Promise<KnowledgeSyncResult> | null = null;

const NOT_UPDATED: Readonly<KnowledgeSyncResult> = Object.freeze({ updated: false, newArticles: 0 });

function isArticleRecord(value: unknown): value is KnowledgeArticle {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

function hasId(value: unknown): value is KnowledgeArticle {
  const id = pick(value, 'id');
  return isArticleRecord(value) && (typeof id === 'string' || typeof id === 'number');
}

/** A version number: a whole number of 0 or more, possibly written as decimal text. */
function versionOf(value: unknown): number | null {
  if (typeof value === 'string' && /^\d+$/.test(value)) return Number(value);
  return typeof value === 'number' && Number.isSafeInteger(value) && value >= 0 ? value : null;
}

/** Fills the list from the stored copy; a damaged copy is ignored. */
export async function loadKnowledge(): Promise<KnowledgeArticle[]> {
  const [stored, storedVersion] = await Promise.all([getSetting('knowledge_articles'), getSetting('knowledge_version')]);
  if (stored !== null) {
    let parsed: unknown;
    try {
      parsed = JSON.parse(stored);
    } catch {
      return [...articles];
    }
    // Anything but a list of records would break every later search.
    if (Array.isArray(parsed) && parsed.every(isArticleRecord)) {
      articles = parsed;
      version = versionOf(storedVersion) ?? 0;
    }
  }
  return [...articles];
}

/** Each incoming article replaces the one with its id in place, or joins at the end. */
function merge(current: readonly KnowledgeArticle[], incoming: readonly KnowledgeArticle[]): KnowledgeArticle[] {
  const merged = [...current];
  for (const article of incoming) {
    const index = merged.findIndex((known) => known.id === article.id);
    if (index >= 0) merged[index] = article;
    else merged.push(article);
  }
  return merged;
}

async function runSync(): Promise<KnowledgeSyncResult> {
  try {
    const { ok, text } = await fetchText(
      `${getServiceConfig().knowledgeBaseUrl}/api/knowledge?since=${version}`,
      {},
      getRequestTimeouts().knowledge,
    );
    if (!ok) return NOT_UPDATED;
    const answer: unknown = JSON.parse(text);
    const incoming = pick(answer, 'articles');
    if (!Array.isArray(incoming) || incoming.length === 0) return NOT_UPDATED;
    const nextVersion = versionOf(pick(answer, 'version'));
    if (nextVersion === null || !incoming.every(hasId)) return NOT_UPDATED;

    const merged = merge(articles, incoming);
    // Stored first: a refused write leaves the list in use as it was. The
    // list goes before the version, so a half-written copy only asks again.
    await setSetting('knowledge_articles', JSON.stringify(merged));
    await setSetting('knowledge_version', String(nextVersion));
    await setSetting('knowledge_last_sync', isoNow());
    articles = merged;
    version = nextVersion;
    return { updated: true, newArticles: incoming.length };
  } catch {
    return NOT_UPDATED;
  }
}

/**
 * Asks the feed for what changed since the current version and merges it.
 * Never fails; a call made while a sync runs shares its result, so two
 * merges cannot overwrite each other.
 */
export function syncKnowledge(): Promise<KnowledgeSyncResult> {
  if (!syncing) {
    syncing = runSync().finally(() => {
      syncing = null;
    });
  }
  return syncing;
}

function userAgent(): string {
  const agent = (globalThis as { navigator?: { userAgent?: unknown } }).navigator?.userAgent;
  return typeof agent === 'string' ? agent : '';
}

/**
 * The best-matching article: the first with the highest score, if that score
 * is at least 5; else null. Throws for an article without keywords, title or content.
 */
export function searchKnowledge(question: string): KnowledgeArticle | null {
  const agent = userAgent();
  let best: KnowledgeArticle | null = null;
  let bestScore = 0;
  for (const article of articles) {
    const score = scoreArticle(article, question, agent);
    if (score > bestScore) {
      best = article;
      bestScore = score;
    }
  }
  return bestScore >= MIN_MATCH_SCORE ? best : null;
}

export function getArticlesByCategory(category: string): KnowledgeArticle[] {
  return articles.filter((article) => article.category === category);
}

export async function getKnowledgeSyncStatus(): Promise<KnowledgeSyncStatus> {
  return { articleCount: articles.length, lastSync: await getSetting('knowledge_last_sync'), version };
}
