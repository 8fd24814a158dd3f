// Answers that stream in: the providers' streaming clients with the hosted
// proxy's fallback, and the private server's. A chunk of its own, loaded for
// the first answer (or ahead of it at a quiet moment), so start-up does not
// carry it.
import { Failure, failureText } from '../../platform/failure';
import { viaOAuthProxy } from './providers/anthropic';
import { streamAnthropic } from './providers/anthropicStream';
import { plainMessages } from './providers/conversation';
import { streamGoogle } from './providers/googleStream';
import { streamOpenAI } from './providers/openaiStream';
import { PartialAnswerError } from './providers/partialAnswer';
import { askProxy, PROXY_MODEL } from './providers/proxy';
import type { StreamOptions } from './providers/streaming';
import { DEFAULT_MODELS, type AIResponse, type AnswerEnding, type ChatMessage, type ProviderId, type ProviderOptions } from './providers/types';

export { chatWithPrivateServerStreamed } from './privateServerStream';

/** An answer that streamed in, or one the user stopped (`stopped`, with the text so far). */
export interface StreamedResponse extends AIResponse {
  stopped: boolean;
  /** Why the answer ended early (length limit, safety filter); absent when it ended as the model chose. */
  ending?: AnswerEnding;
}

function stoppedBeforeText(model: string, provider: ProviderId): StreamedResponse {
  return { content: '', model, tokensUsed: 0, provider, stopped: true };
}

/** A whole answer, for the routes that do not stream; the stop abandons its request. */
async function wholeAnswer(ask: (signal?: AbortSignal) => Promise<AIResponse>, ifStopped: StreamedResponse, signal?: AbortSignal): Promise<StreamedResponse> {
  if (signal?.aborted) return ifStopped;
  try {
    return { ...(await ask(signal)), stopped: false };
  } catch (error) {
    if (signal?.aborted) return ifStopped;
    throw error;
  }
}

function streamProvider(messages: ChatMessage[], provider: string, options: ProviderOptions, stream: StreamOptions): Promise<StreamedResponse> {
  switch (provider) {
    case 'anthropic': {
      if (!options.oauthToken) return streamAnthropic(messages, options, stream);
      const model = options.model || DEFAULT_MODELS.anthropic;
      const token = options.oauthToken;
      return wholeAnswer((signal) => viaOAuthProxy(messages, token, model, signal), stoppedBeforeText(model, 'anthropic'), stream.signal);
    }
    case 'openai':
      return streamOpenAI(messages, options, stream);
    case 'google':
      return streamGoogle(messages, options, stream);
    default:
      return Promise.reject(new Failure('provider', `Unknown provider: ${provider}`, { provider }));
  }
}

/**
 * One answer to `messages` that streams in: `stream.onText` gets the text so
 * far after each piece. The routes without streaming (the hosted proxy, the
 * OAuth proxy) answer whole and never call onText; the caller shows the
 * returned content, which is always the whole answer.
 *
 * Falls back like chat(): without credentials, or when the provider fails
 * before its first piece, the hosted proxy answers (whole); when that fails
 * too, the provider's error is thrown. A failure after text was shown throws
 * PartialAnswerError with that text, and nothing is asked elsewhere. The
 * user's stop resolves with the text so far and `stopped`, never an error.
 */
export async function chatStreamed(
  messages: ChatMessage[],
  provider: string,
  options: ProviderOptions,
  stream: StreamOptions,
): Promise<StreamedResponse> {
  const conversation = plainMessages(messages);
  const viaProxy = (tag: 'anonymous' | 'fallback'): Promise<StreamedResponse> =>
    wholeAnswer((signal) => askProxy(conversation, tag, signal), stoppedBeforeText(PROXY_MODEL, 'google'), stream.signal);
  if (!options.apiKey && !options.oauthToken) return viaProxy('anonymous');
  try {
    return await streamProvider(conversation, provider, options, stream);
  } catch (providerError) {
    if (providerError instanceof PartialAnswerError) throw providerError;
    console.warn(`[AI Router] Provider ${provider} failed: ${failureText(providerError)}, falling back to backend proxy`);
    try {
      return await viaProxy('fallback');
    } catch {
      throw providerError;
    }
  }
}
