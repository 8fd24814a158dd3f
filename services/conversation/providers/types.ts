// The shared types of the conversation engine: a conversation is a list of
// chat messages, and every online answer comes back as one AI response.

export type ChatRole = 'system' | 'user' | 'assistant';

export interface ChatMessage {
  role: ChatRole;
  content: string;
}

export type ProviderId = 'anthropic' | 'openai' | 'google';

export interface AIResponse {
  content: string;
  /** The model that answered, as the service reports it, or as requested where it does not. */
  model: string;
  /** Tokens counted for request and answer; 0 when unknown. */
  tokensUsed: number;
  provider: ProviderId;
}

export interface ProviderOptions {
  apiKey?: string;
  oauthToken?: string;
  /** When absent or empty, the provider's default model. */
  model?: string;
}

export const DEFAULT_MODELS: Readonly<Record<ProviderId, string>> = Object.freeze({
  anthropic: 'claude-opus-4-20250514',
  openai: 'gpt-4o-2024-11-20',
  google: 'gemini-2.5-flash',
});

/**
 * Why an answer ended before the model was done, as the service reports it:
 * the length limit, or a safety filter. An answer that ended as the model
 * chose carries none.
 */
export type AnswerEnding = (typeof ANSWER_ENDINGS)[number];

/** Every ending there is: a stored ending outside this list is not one. */
export const ANSWER_ENDINGS = ['length', 'safety'] as const;

export function isAnswerEnding(value: unknown): value is AnswerEnding {
  return (ANSWER_ENDINGS as readonly unknown[]).includes(value);
}

/** Every provider asks for answers of up to this many tokens. */
export const MAX_TOKENS = 4096;
