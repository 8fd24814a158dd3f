// Google Gemini generateContent.
import { Failure, kindOfStatus } from '../../../platform/failure';
import { getServiceConfig } from '../../../platform/config';
import { getRequestTimeouts } from '../../http/requestTimeouts';
import { splitSystem } from './conversation';
import { postJson } from './postJson';
import { countAt, errorTextAt, textAt } from '../../http/replyFields';
import { DEFAULT_MODELS, type AIResponse, type ChatMessage, type ProviderOptions } from './types';

const API_ERROR = 'Google API error';

/** The request body of both the whole and the streamed answer: the conversation as contents, the system text apart. */
export function geminiBody(messages: ChatMessage[]): unknown {
  const { system, hasSystem, rest } = splitSystem(messages);
  const contents = rest.map((message) => ({
    role: message.role === 'assistant' ? 'model' : 'user',
    parts: [{ text: message.content }],
  }));
  return hasSystem ? { contents, systemInstruction: { parts: [{ text: system }] } } : { contents };
}

/** The address of one of the model's methods. The model id is the user's text: encoded, it stays one path segment. */
export function geminiMethodUrl(model: string, method: string): string {
  return `${getServiceConfig().geminiBaseUrl}/v1beta/models/${encodeURIComponent(model)}:${method}`;
}

export async function askGoogle(messages: ChatMessage[], options: ProviderOptions): Promise<AIResponse> {
  const model = options.model || DEFAULT_MODELS.google;
  const body = geminiBody(messages);
  const { status, ok, reply } = await postJson(
    geminiMethodUrl(model, 'generateContent'),
    body,
    {
      // In the header rather than the query, where the key would end up in
      // logs and in the texts of network errors.
      headers: { 'x-goog-api-key': options.apiKey ?? '' },
      timeoutMs: getRequestTimeouts().provider,
      errorText: API_ERROR,
    },
  );
  if (!ok) throw new Failure(kindOfStatus(status), errorTextAt(reply, 'error', 'message') ?? API_ERROR, { status, provider: 'google' });
  return {
    // A reply without candidates (a blocked prompt, for one) is an empty answer, not a failure.
    content: textAt(reply, 'candidates', 0, 'content', 'parts', 0, 'text') ?? '',
    model,
    tokensUsed: countAt(reply, 'usageMetadata', 'promptTokenCount') + countAt(reply, 'usageMetadata', 'candidatesTokenCount'),
    provider: 'google',
  };
}
