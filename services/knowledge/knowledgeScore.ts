// How well a knowledge article matches a question. All tests are plain
// substring tests on lower-cased text.

export interface KnowledgeArticle {
  id: string | number;
  title: string;
  content: string;
  keywords: string[];
  category: string;
  /** "all", "mac", "windows" or absent. */
  platform?: string;
  /** Further fields of the feed stay as received. */
  [field: string]: unknown;
}

/** An article below this score is no match. */
export const MIN_MATCH_SCORE = 5;

/** The lower-cased question's pieces between runs of white space that are longer than two characters. */
export function questionWords(question: string): string[] {
  return question
    .toLowerCase()
    .split(/\s+/)
    .filter((word) => Array.from(word).length > 2);
}

function textsOf(article: KnowledgeArticle): { keywords: string[]; title: string; content: string } {
  const { keywords, title, content } = article as Partial<Record<string, unknown>>;
  if (!Array.isArray(keywords) || !keywords.every((k) => typeof k === 'string') || typeof title !== 'string' || typeof content !== 'string') {
    throw new Error(`Knowledge article ${JSON.stringify(article.id)} lacks its keywords, title or content`);
  }
  return { keywords, title, content };
}

/**
 * The article's score for `question` on a platform whose user-agent text is
 * `userAgent`. Throws for an article without keywords, title or content.
 */
export function scoreArticle(article: KnowledgeArticle, question: string, userAgent: string): number {
  const { keywords, title, content } = textsOf(article);
  const lowered = question.toLowerCase();
  const words = questionWords(question);
  const count = (text: string) => words.filter((word) => text.includes(word)).length;

  let score = 0;
  for (const keyword of keywords) {
    const lowerKeyword = keyword.toLowerCase();
    if (lowered.includes(lowerKeyword)) score += 10;
    score += 3 * count(lowerKeyword);
  }
  score += 5 * count(title.toLowerCase());
  score += count(content.toLowerCase());

  const agent = userAgent.toLowerCase();
  if (article.platform === 'mac' && !agent.includes('mac')) score /= 2;
  if (article.platform === 'windows' && !agent.includes('win')) score /= 2;
  return score;
}
