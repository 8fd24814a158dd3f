// The maker's hosted proxy: answers without credentials and catches every
// failed provider call.
import { Failure, kindOfStatus } from '../../../platform/failure';
import { getServiceConfig } from '../../../platform/config';
import { getRequestTimeouts } from '../../http/requestTimeouts';
import { postJson } from './postJson';
import { countAt, errorTextAt, textAt } from '../../http/replyFields';
import type { AIResponse, ChatMessage } from './types';

const PROXY_ERROR = 'Backend proxy error';
/** The model the proxy answers with when it names none. */
export const PROXY_MODEL = 'gemini-2.5-flash';

/** Who is asking: "anonymous" without credentials, "fallback" after a provider failed. */
export type CallerTag = 'anonymous' | 'fallback';

/** The proxy answers whole; `signal` (the user's stop) abandons the request. */
export async function askProxy(messages: ChatMessage[], callerTag: CallerTag, signal?: AbortSignal): Promise<AIResponse> {
  const { status, ok, reply } = await postJson(
    `${getServiceConfig().proxyBaseUrl}/api/chat`,
    { messages, userId: callerTag, deviceId: callerTag, tier: 'free' },
    { timeoutMs: getRequestTimeouts().proxy, errorText: PROXY_ERROR, ...(signal ? { signal } : {}) },
  );
  if (!ok) throw new Failure(kindOfStatus(status), errorTextAt(reply, 'error') ?? PROXY_ERROR, { status, provider: 'proxy' });
  return {
    content: textAt(reply, 'content') || textAt(reply, 'message') || '',
    model: textAt(reply, 'model') || PROXY_MODEL,
    tokensUsed: countAt(reply, 'tokensUsed'),
    provider: 'google',
  };
}
