// The hint that follows an error entry, chosen by words in the error's
// message. Tests run in table order and are case-sensitive; the first match wins.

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

/** The hint for an error message, or the empty text. */
export function hintFor(message: string): string {
  return HINTS.find(([words]) => words.some((word) => message.includes(word)))?.[1] ?? '';
}

/** The message of a caught failure, or "Something went wrong" when it has none. */
export function failureMessage(error: unknown): string {
  const message = error instanceof Error ? error.message : typeof error === 'string' ? error : '';
  return message || 'Something went wrong';
}
