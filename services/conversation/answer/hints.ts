// The hint that follows an error entry. A request that could not reach its
// server or ran out of time gets the network hint by its kind, whatever
// words its engine used ("Load failed", "Failed to fetch"). Every other
// failure is tested by the words of its message, in table order and
// case-sensitively, the first match winning; when no word matches, a typed
// failure's kind still names refused credentials or too many requests.
import { Failure, failureText, type FailureKind } from '../../../platform/failure';

const CLAUDE_HINT = `

💡 **Claude seems to be down.** Try:
• Add a GPT or Gemini key in Settings
• Or try again in a few minutes`;

const OPENAI_HINT = `

💡 **OpenAI is having issues.** Try:
• Add a Claude or Gemini key in Settings
• Or try again shortly`;

const GEMINI_HINT = `

💡 **Gemini is unavailable.** Try:
• Add a Claude or GPT key in Settings
• Or try again in a moment`;

const KEY_HINT = `

🔑 **Your API key may be invalid or expired.**
Go to Settings → API Keys to check it.`;

const RATE_HINT = `

⏳ **Rate limit hit.** Wait a minute and try again, or switch to a different AI provider in Settings.`;

const NETWORK_HINT = `

📶 **Network issue.** Check your connection and try again.`;

const HINTS: readonly (readonly [readonly string[], string])[] = [
  [['Anthropic', 'claude', '529', 'overloaded'], CLAUDE_HINT],
  [['OpenAI', 'gpt'], OPENAI_HINT],
  [['Google', 'Gemini', 'gemini'], GEMINI_HINT],
  [['401', 'invalid', 'key'], KEY_HINT],
  [['429', 'rate', 'limit'], RATE_HINT],
  [['network', 'fetch', 'timeout'], NETWORK_HINT],
];

const KIND_HINTS: Partial<Record<FailureKind, string>> = {
  auth: KEY_HINT,
  rate: RATE_HINT,
  network: NETWORK_HINT,
  timeout: NETWORK_HINT,
};

/** The typed failure behind `reason`: itself, or the failure a wrapper (a partial answer) carries as its cause. */
export function typedFailure(reason: unknown): Failure | null {
  for (let at: unknown = reason, depth = 0; at instanceof Error && depth < 5; at = at.cause, depth++) {
    if (at instanceof Failure) return at;
  }
  return null;
}

function hintByWords(message: string): string {
  return HINTS.find(([words]) => words.some((word) => message.includes(word)))?.[1] ?? '';
}

/** The hint for a failure (or an error message), or the empty text. */
export function hintFor(reason: unknown): string {
  const typed = typedFailure(reason);
  if (typed?.kind === 'network' || typed?.kind === 'timeout') return NETWORK_HINT;
  const byWords = hintByWords(failureText(reason, ''));
  if (byWords !== '' || typed === null) return byWords;
  return KIND_HINTS[typed.kind] ?? '';
}
