// OpenAI Chat Completions.
import { Failure, kindOfStatus } from '../../../platform/failure';
import { getServiceConfig } from '../../../platform/config';
import { getRequestTimeouts } from '../../http/requestTimeouts';
import { postJson } from './postJson';
import { countAt, errorTextAt, textAt } from '../../http/replyFields';
import { DEFAULT_MODELS, MAX_TOKENS, type AIResponse, type ChatMessage, type ProviderOptions } from './types';

const API_ERROR = 'OpenAI API error';

/** The reasoning models (o1, o3-mini, o4-mini, ...) refuse `max_tokens` with status 400. */
export function isReasoningModel(model: string): boolean {
  return /^o\d/.test(model);
}

export async function askOpenAI(messages: ChatMessage[], options: ProviderOptions): Promise<AIResponse> {
  const model = options.model || DEFAULT_MODELS.openai;
  const limit = isReasoningModel(model) ? { max_completion_tokens: MAX_TOKENS } : { max_tokens: MAX_TOKENS };
  const { status, ok, reply } = await postJson(
    `${getServiceConfig().openaiBaseUrl}/v1/chat/completions`,
    { model, messages, ...limit },
    {
      headers: { Authorization: `Bearer ${options.apiKey ?? ''}` },
      timeoutMs: getRequestTimeouts().provider,
      errorText: API_ERROR,
    },
  );
  if (!ok) throw new Failure(kindOfStatus(status), errorTextAt(reply, 'error', 'message') ?? API_ERROR, { status, provider: 'openai' });
  const content = textAt(reply, 'choices', 0, 'message', 'content');
  if (content === undefined) throw new Failure('provider', `${API_ERROR}: the reply has no message content`, { status, provider: 'openai' });
  return {
    content,
    model: textAt(reply, 'model') || model,
    tokensUsed: countAt(reply, 'usage', 'total_tokens'),
    provider: 'openai',
  };
}
