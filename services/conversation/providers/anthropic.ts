// Anthropic: through the maker's hosted proxy with a Claude account token, or
// straight to the Messages API with an API key.
import { Failure, kindOfStatus } from '../../../platform/failure';
import { getServiceConfig } from '../../../platform/config';
import { getRequestTimeouts } from '../../http/requestTimeouts';
import { splitSystem } from './conversation';
import { postJson } from './postJson';
import { countAt, errorTextAt, pick, textAt } from '../../http/replyFields';
import { DEFAULT_MODELS, MAX_TOKENS, type AIResponse, type ChatMessage, type ProviderOptions } from './types';

const OAUTH_ERROR = 'Anthropic OAuth proxy error';
const API_ERROR = 'Anthropic API error';

function isAIResponse(reply: unknown): reply is AIResponse {
  return (
    typeof pick(reply, 'content') === 'string' &&
    typeof pick(reply, 'model') === 'string' &&
    typeof pick(reply, 'tokensUsed') === 'number' &&
    typeof pick(reply, 'provider') === 'string'
  );
}

/** The whole answer through the maker's proxy, which does not stream; `signal` (the user's stop) abandons it. */
export async function viaOAuthProxy(messages: ChatMessage[], oauthToken: string, model: string, signal?: AbortSignal): Promise<AIResponse> {
  const { system, rest } = splitSystem(messages);
  const { status, ok, reply } = await postJson(
    `${getServiceConfig().proxyBaseUrl}/api/anthropic-proxy`,
    { oauthToken, model, max_tokens: MAX_TOKENS, system, messages: rest },
    { timeoutMs: getRequestTimeouts().proxy, errorText: OAUTH_ERROR, ...(signal ? { signal } : {}) },
  );
  if (!ok) {
    console.error('[Anthropic OAuth Proxy] Error:', status, JSON.stringify(reply));
    throw new Failure(kindOfStatus(status), errorTextAt(reply, 'error') ?? OAUTH_ERROR, { status, provider: 'anthropic' });
  }
  console.log('[Anthropic OAuth Proxy] Success, model:', pick(reply, 'model'));
  // The proxy answers in AI response form already; anything else cannot be shown.
  if (!isAIResponse(reply)) throw new Failure('provider', `${OAUTH_ERROR}: the reply is not an AI response`, { status, provider: 'anthropic' });
  return reply;
}

async function viaApiKey(messages: ChatMessage[], apiKey: string, model: string): Promise<AIResponse> {
  const { system, rest } = splitSystem(messages);
  const { status, ok, reply } = await postJson(
    `${getServiceConfig().anthropicBaseUrl}/v1/messages`,
    { model, max_tokens: MAX_TOKENS, system, messages: rest },
    {
      headers: {
        'x-api-key': apiKey,
        'anthropic-version': '2023-06-01',
        // The API refuses requests that carry a browser Origin without this
        // header, and the page's fetch always carries one.
        'anthropic-dangerous-direct-browser-access': 'true',
      },
      timeoutMs: getRequestTimeouts().provider,
      errorText: API_ERROR,
    },
  );
  if (!ok) throw new Failure(kindOfStatus(status), errorTextAt(reply, 'error', 'message') ?? API_ERROR, { status, provider: 'anthropic' });
  const content = textAt(reply, 'content', 0, 'text');
  if (content === undefined) throw new Failure('provider', `${API_ERROR}: the reply has no text block`, { status, provider: 'anthropic' });
  return {
    content,
    model: textAt(reply, 'model') || model,
    tokensUsed: countAt(reply, 'usage', 'input_tokens') + countAt(reply, 'usage', 'output_tokens'),
    provider: 'anthropic',
  };
}

/** The OAuth token wins over the API key when both are given. */
export function askAnthropic(messages: ChatMessage[], options: ProviderOptions): Promise<AIResponse> {
  const model = options.model || DEFAULT_MODELS.anthropic;
  if (options.oauthToken) return viaOAuthProxy(messages, options.oauthToken, model);
  return viaApiKey(messages, options.apiKey ?? '', model);
}
