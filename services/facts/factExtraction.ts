// Background fact extraction: after an answer, Gemini is asked to pull
// preferences, decisions, facts, tasks and contacts out of the exchange, and
// what it finds is appended to the memory files. Nothing is ever reported back
// to the chat; every failure on the way simply means no new memory.
import { getSetting } from '../../storage/sqlite';
import { EXTRACTION_PROMPT } from './extractionPrompt';
import { processExtractedFacts, type ExtractionResult } from './factWriter';
import { chat, type ChatMessage } from '../conversation/providers';

/** Only the first this many characters of the answer are sent. */
const ANSWER_LIMIT = 1000;

/** Short exchanges (a short question and a short answer) hold nothing worth keeping. */
export function shouldExtractFacts(userMessage: string, answer: string): boolean {
  return userMessage.length >= 15 || answer.length >= 50;
}

/**
 * The JSON object in a model reply, taken from its first "{" to its last "}"
 * so that prose or a code fence around it does not matter; null when there
 * is none or it does not parse to an object.
 */
export function parseExtractionReply(content: string): ExtractionResult | null {
  const start = content.indexOf('{');
  const end = content.lastIndexOf('}');
  if (start < 0 || end < start) return null;
  try {
    const parsed: unknown = JSON.parse(content.slice(start, end + 1));
    return typeof parsed === 'object' && parsed !== null && !Array.isArray(parsed) ? parsed : null;
  } catch {
    return null;
  }
}

/**
 * Asks Gemini, with the user's Google key, for the facts in one exchange.
 * Without a key no request is made. A failed call or a reply without a JSON
 * object gives null.
 */
export async function extractFactsWithAI(userMessage: string, answer: string): Promise<ExtractionResult | null> {
  const apiKey = await getSetting('google_api_key');
  if (!apiKey) return null;
  const messages: ChatMessage[] = [
    { role: 'system', content: EXTRACTION_PROMPT },
    { role: 'user', content: `User: ${userMessage}\n\nAssistant: ${answer.slice(0, ANSWER_LIMIT)}` },
  ];
  try {
    // No model named: the provider's default answers. The provider client
    // bounds the request with its time-out.
    const response = await chat(messages, 'google', { apiKey });
    return parseExtractionReply(typeof response.content === 'string' ? response.content : '');
  } catch {
    return null;
  }
}

/**
 * Starts an extraction for one exchange and returns at once. Nothing is
 * reported back: failures are swallowed.
 */
export function extractFactsInBackground(userMessage: string, answer: string): void {
  const user = typeof userMessage === 'string' ? userMessage : '';
  const reply = typeof answer === 'string' ? answer : '';
  if (!shouldExtractFacts(user, reply)) return;
  void (async () => {
    const result = await extractFactsWithAI(user, reply);
    if (result) await processExtractedFacts(result);
  })().catch(() => undefined);
}
