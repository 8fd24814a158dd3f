// Sending one conversation to an online model: the chosen provider with the
// user's credentials, or the hosted proxy without them, and the proxy again
// when the provider fails.
import { Failure, failureText } from '../../platform/failure';
import { askAnthropic } from './providers/anthropic';
import { plainMessages } from './providers/conversation';
import { askGoogle } from './providers/google';
import { askOpenAI } from './providers/openai';
import { askProxy } from './providers/proxy';
import type { AIResponse, ChatMessage, ProviderOptions } from './providers/types';

export type { AIResponse, ChatMessage, ChatRole, ProviderId, ProviderOptions } from './providers/types';
export { DEFAULT_MODELS } from './providers/types';
export { PartialAnswerError } from './providers/partialAnswer';
export type { StreamOptions } from './providers/streaming';

function askProvider(messages: ChatMessage[], provider: string, options: ProviderOptions): Promise<AIResponse> {
  switch (provider) {
    case 'anthropic':
      return askAnthropic(messages, options);
    case 'openai':
      return askOpenAI(messages, options);
    case 'google':
      return askGoogle(messages, options);
    default:
      return Promise.reject(new Failure('provider', `Unknown provider: ${provider}`, { provider }));
  }
}

/**
 * One whole answer to `messages`. Fails only when the proxy fails without
 * credentials, or when both the provider and the proxy fail; then with the
 * provider's error.
 */
export async function chat(messages: ChatMessage[], provider: string, options: ProviderOptions = {}): Promise<AIResponse> {
  const conversation = plainMessages(messages);
  if (!options.apiKey && !options.oauthToken) return askProxy(conversation, 'anonymous');
  try {
    return await askProvider(conversation, provider, options);
  } catch (providerError) {
    console.warn(`[AI Router] Provider ${provider} failed: ${failureText(providerError)}, falling back to backend proxy`);
    try {
      return await askProxy(conversation, 'fallback');
    } catch {
      throw providerError;
    }
  }
}
