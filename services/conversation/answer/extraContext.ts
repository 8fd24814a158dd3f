// The extra grounding of an online answer, in this order: web search results
// when the user asks for a search, what the knowledge graph holds about the
// entities the question names, and the best-matching knowledge article. A
// part that fails adds nothing.
import { searchKnowledge } from '../../knowledge/knowledge';
import { buildGraphContext } from '../../knowledge/knowledgeGraph';
import { formatSearchResults, searchWeb } from '../../knowledge/webSearch';

const SEARCH_WORDS = ['search', 'find', 'look up', 'google', 'найди', 'поищи', 'загугли', 'что такое'];

export function asksForSearch(text: string): boolean {
  const lowered = text.toLowerCase();
  return SEARCH_WORDS.some((word) => lowered.includes(word));
}

async function webPart(text: string): Promise<string> {
  if (!asksForSearch(text)) return '';
  try {
    const results = await searchWeb(text, 5);
    if (results.results.length === 0) return '';
    return `\n\n## Web Search Results\n${formatSearchResults(results)}`;
  } catch (error) {
    console.warn('Web search failed:', error);
    return '';
  }
}

async function graphPart(text: string): Promise<string> {
  try {
    const graph = await buildGraphContext(15, text);
    return graph ? `\n\n${graph}` : '';
  } catch {
    return '';
  }
}

function knowledgePart(text: string): string {
  try {
    const article = searchKnowledge(text);
    return article ? `\n\n## Knowledge Base: ${article.title}\n${article.content}` : '';
  } catch {
    return '';
  }
}

export async function buildExtraContext(text: string): Promise<string> {
  return (await webPart(text)) + (await graphPart(text)) + knowledgePart(text);
}
