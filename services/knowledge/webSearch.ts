// Web search through DuckDuckGo's Instant Answer API: the abstract, related
// topics and infobox facts about a question, as a short list of results for
// the system prompt. A search never fails; it finds nothing instead.
import { getServiceConfig } from '../../platform/config';
import { fetchText } from '../http/outsideFetch';
import { failureText } from '../../platform/failure';
import { getRequestTimeouts } from '../http/requestTimeouts';
import { pick, textAt } from '../http/replyFields';

export interface SearchResult {
  title: string;
  url: string;
  snippet: string;
}

export interface SearchResultSet {
  results: SearchResult[];
  source: 'duckduckgo';
}

function topicTitle(text: string): string {
  const head = text.split(' - ')[0] ?? '';
  return head || text.slice(0, 60);
}

/** Infobox values are texts or numbers, but some are objects (entity references) that have no readable form. */
function factValue(value: unknown): string | undefined {
  if (typeof value === 'string') return value || undefined;
  if (typeof value === 'number') return String(value);
  return undefined;
}

function infoboxLines(reply: unknown): string[] {
  const entries = pick(reply, 'Infobox', 'content');
  if (!Array.isArray(entries)) return [];
  const lines: string[] = [];
  for (const entry of entries) {
    const label = textAt(entry, 'label');
    const value = factValue(pick(entry, 'value'));
    if (label && value !== undefined) lines.push(`${label}: ${value}`);
  }
  return lines;
}

function assemble(reply: unknown, query: string, count: number): SearchResult[] {
  const results: SearchResult[] = [];
  const abstractUrl = textAt(reply, 'AbstractURL') ?? '';
  const abstract = textAt(reply, 'Abstract');
  if (abstract) results.push({ title: textAt(reply, 'Heading') || query, url: abstractUrl, snippet: abstract });

  const topics = pick(reply, 'RelatedTopics');
  if (Array.isArray(topics)) {
    // Entries without text and address (topic groups) still count against the number taken.
    for (const topic of topics.slice(0, Math.max(0, count - results.length))) {
      const text = textAt(topic, 'Text');
      const url = textAt(topic, 'FirstURL');
      if (text && url) results.push({ title: topicTitle(text), url, snippet: text });
    }
  }

  const facts = infoboxLines(reply);
  if (facts.length > 0) results.push({ title: 'Quick Facts', url: abstractUrl, snippet: facts.join('\n') });
  return results;
}

/** Up to `count` results about `query` (the infobox facts may add one more). */
export async function searchWeb(query: string, count = 5): Promise<SearchResultSet> {
  try {
    const address = `${getServiceConfig().duckduckgoBaseUrl}/?q=${encodeURIComponent(query)}&format=json&no_html=1&skip_disambig=1`;
    // The status is not looked at: what counts is whether the body is an answer.
    const { text } = await fetchText(address, {}, getRequestTimeouts().webSearch);
    return { results: assemble(JSON.parse(text), query, count), source: 'duckduckgo' };
  } catch (error) {
    console.warn('Web search failed:', failureText(error));
    return { results: [], source: 'duckduckgo' };
  }
}

/** The text block of a result set for the system prompt. */
export function formatSearchResults(set: SearchResultSet): string {
  if (set.results.length === 0) return 'No search results found.';
  return set.results.map((result, i) => `[${i + 1}] ${result.title}\n${result.snippet}\n${result.url}`).join('\n\n');
}
