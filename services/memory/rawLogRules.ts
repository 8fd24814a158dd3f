// The rough tags of the activity log: the intent and sentiment of a user
// message and the quick facts of an answer. All matching is plain substring
// search on the lower-cased text, so "how" also matches "show" and "да"
// counts inside longer words.

export type Intent = 'reminder' | 'memory' | 'search' | 'briefing' | 'calendar' | 'translate' | 'coding' | 'question' | 'general';
export type Sentiment = 'positive' | 'negative' | 'neutral';

/** The first rule whose words occur in the message wins. */
export const INTENT_RULES: readonly (readonly [Intent, readonly string[]])[] = [
  ['reminder', ['напомни', 'remind']],
  ['memory', ['запомни', 'remember', 'сохрани']],
  ['search', ['найди', 'search', 'поищи']],
  ['briefing', ['брифинг', 'briefing']],
  ['calendar', ['календарь', 'calendar', 'расписание']],
  ['translate', ['переведи', 'translate']],
  ['coding', ['код', 'code', 'функци']],
  ['question', ['?', 'как', 'что', 'why', 'how']],
];

export const POSITIVE_WORDS: readonly string[] = [
  'спасибо', 'круть', 'огонь', 'отлично', 'perfect', 'great', 'awesome', 'love', 'amazing', 'cool', 'nice',
  '👍', '🔥', '❤️', '🙌', '✅', 'thanks', 'молодец', 'супер', 'класс', 'шикарно', 'красиво', 'yes', 'да', 'ура',
];

export const NEGATIVE_WORDS: readonly string[] = [
  'не работает', 'ошибка', 'broken', 'bug', 'блин', 'чёрт', 'damn', 'wtf', 'shit', 'fuck', 'опять', 'wrong', 'bad',
  'terrible', 'hate', 'бесит', 'раздражает', 'хрень', 'плохо', 'сломал', 'зачем',
];

export function detectIntent(message: string): Intent {
  const text = message.toLowerCase();
  for (const [intent, words] of INTENT_RULES) {
    if (words.some((word) => text.includes(word))) return intent;
  }
  return 'general';
}

// Any one character (a whole emoji too, or a line break) four times in a row.
const REPEATED_CHARACTER = /(.)\1{3}/su;

export function detectSentiment(message: string): Sentiment {
  const text = message.toLowerCase();
  let score = 0;
  // Each listed word counts once, however often it occurs.
  for (const word of POSITIVE_WORDS) if (text.includes(word)) score += 1;
  for (const word of NEGATIVE_WORDS) if (text.includes(word)) score -= 1;
  if (text.includes('!!!') || text.includes('???')) score -= 1;
  if (REPEATED_CHARACTER.test(text)) score -= 1;
  return score > 0 ? 'positive' : score < 0 ? 'negative' : 'neutral';
}

export const MAX_FACTS = 10;

const BULLET = /^[-•*] /;
const DATE_OR_AMOUNT = /\d{4}-\d{2}-\d{2}|\$[\d,.]+/;

/**
 * Facts picked from an answer's lines: a bulleted line's text without its
 * bullet when it is 11 to 199 characters long, and, independently, any line
 * holding a date (YYYY-MM-DD) or a dollar amount, cut to 200 characters. A
 * bulleted line with a date therefore gives two facts. The first 10 are kept.
 */
export function extractQuickFacts(answer: string): string[] {
  const facts: string[] = [];
  for (const raw of answer.split('\n')) {
    const line = raw.trim();
    if (BULLET.test(line)) {
      const text = line.slice(1).trimStart();
      if (text.length > 10 && text.length < 200) facts.push(text);
    }
    if (DATE_OR_AMOUNT.test(line)) facts.push(line.slice(0, 200));
    if (facts.length >= MAX_FACTS) break;
  }
  return facts.slice(0, MAX_FACTS);
}
