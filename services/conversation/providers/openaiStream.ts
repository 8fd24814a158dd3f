// OpenAI Chat Completions, streamed: chunks whose choices[0].delta.content
// are the pieces, a finish reason on the last piece, one chunk with the usage
// (asked for with include_usage) and "[DONE]". OpenAI-compatible servers
// (the user's private server) stream the same chunks.
import { Failure } from '../../../platform/failure';
import { getServiceConfig } from '../../../platform/config';
import type { ServerSentEvent } from '../../http/eventStream';
import { countAt, errorTextAt, pick, textAt } from '../../http/replyFields';
import { getRequestTimeouts } from '../../http/requestTimeouts';
import { StreamingRequest } from '../../http/streamingRequest';
import { isReasoningModel } from './openai';
import { collectStream, endingField, eventJson, postForEvents, readEvents, type EventReader, type StreamOptions } from './streaming';
import { DEFAULT_MODELS, MAX_TOKENS, type AIResponse, type AnswerEnding, type ChatMessage, type ProviderOptions } from './types';

const API_ERROR = 'OpenAI API error';

/** "length" and "content_filter" end an answer early; "stop" and the rest as the model chose. */
export function endingOf(reason: unknown): AnswerEnding | undefined {
  if (reason === 'length') return 'length';
  if (reason === 'content_filter') return 'safety';
  return undefined;
}

export class ChatCompletionEvents implements EventReader {
  done = false;
  /** A finish reason came; the usage chunk and "[DONE]" may still follow. */
  finished = false;
  model = '';
  totalTokens = 0;
  ending: AnswerEnding | undefined;

  constructor(private readonly errorText: string) {}

  get complete(): boolean {
    return this.done || this.finished;
  }

  readWhole(reply: unknown): string {
    // A refusal comes in its own field, with no content.
    const text = textAt(reply, 'choices', 0, 'message', 'content') ?? textAt(reply, 'choices', 0, 'message', 'refusal');
    if (text === undefined) throw new Failure('provider', `${this.errorText}: the reply has no message content`);
    this.model = textAt(reply, 'model') || this.model;
    this.totalTokens = countAt(reply, 'usage', 'total_tokens');
    this.ending = endingOf(pick(reply, 'choices', 0, 'finish_reason'));
    this.done = true;
    return text;
  }

  read(event: ServerSentEvent): string {
    if (event.data.trim() === '[DONE]') {
      this.done = true;
      return '';
    }
    const data = eventJson(event, this.errorText);
    if ((pick(data, 'error') ?? null) !== null) throw new Failure('provider', errorTextAt(data, 'error') ?? this.errorText);
    this.model = textAt(data, 'model') || this.model;
    if (pick(data, 'usage', 'total_tokens') !== undefined) this.totalTokens = countAt(data, 'usage', 'total_tokens');
    const reason = pick(data, 'choices', 0, 'finish_reason');
    if (typeof reason === 'string' && reason !== '') {
      this.finished = true;
      this.ending = endingOf(reason);
    }
    // A refusal streams in its own field; it is the model's answer all the same.
    return (textAt(data, 'choices', 0, 'delta', 'content') ?? '') + (textAt(data, 'choices', 0, 'delta', 'refusal') ?? '');
  }
}

export async function streamOpenAI(messages: ChatMessage[], options: ProviderOptions, stream: StreamOptions): Promise<AIResponse & { stopped: boolean; ending?: AnswerEnding }> {
  const model = options.model || DEFAULT_MODELS.openai;
  const limit = isReasoningModel(model) ? { max_completion_tokens: MAX_TOKENS } : { max_tokens: MAX_TOKENS };
  const url = `${getServiceConfig().openaiBaseUrl}/v1/chat/completions`;
  const timeout = getRequestTimeouts().provider;
  const request = new StreamingRequest(url, { headMs: timeout, stallMs: timeout }, stream.signal);
  const events = new ChatCompletionEvents(API_ERROR);
  const { text, stopped } = await collectStream(request, stream, async (deliver) => {
    const body = await postForEvents(
      request,
      url,
      // Without include_usage a streamed answer reports no token counts.
      { model, messages, ...limit, stream: true, stream_options: { include_usage: true } },
      { Authorization: `Bearer ${options.apiKey ?? ''}` },
      API_ERROR,
      'openai',
    );
    await readEvents(request, body, events, API_ERROR, deliver);
  });
  return { content: text, model: events.model || model, tokensUsed: events.totalTokens, provider: 'openai', stopped, ...endingField(events.ending) };
}
