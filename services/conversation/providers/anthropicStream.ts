// Anthropic's Messages API, streamed: message_start (model, input tokens),
// text pieces in content_block_delta, the output tokens in message_delta,
// message_stop at the end, and error events (overloaded_error) at any point.
import { Failure, type FailureKind } from '../../../platform/failure';
import { getServiceConfig } from '../../../platform/config';
import type { ServerSentEvent } from '../../http/eventStream';
import { countAt, errorTextAt, pick, textAt } from '../../http/replyFields';
import { getRequestTimeouts } from '../../http/requestTimeouts';
import { StreamingRequest } from '../../http/streamingRequest';
import { splitSystem } from './conversation';
import { collectStream, endingField, eventJson, postForEvents, readEvents, type EventReader, type StreamOptions } from './streaming';
import { DEFAULT_MODELS, MAX_TOKENS, type AIResponse, type AnswerEnding, type ChatMessage, type ProviderOptions } from './types';

const API_ERROR = 'Anthropic API error';

/** The kind of an error event by its documented type (overloaded_error and the rest are the service's own). */
function kindOfErrorType(type: string | undefined): FailureKind {
  if (type === 'authentication_error' || type === 'permission_error') return 'auth';
  if (type === 'rate_limit_error') return 'rate';
  return 'provider';
}

/** "max_tokens" and "refusal" end an answer early; "end_turn" and the rest as the model chose. */
function endingOf(reason: unknown): AnswerEnding | undefined {
  if (reason === 'max_tokens') return 'length';
  if (reason === 'refusal') return 'safety';
  return undefined;
}

class AnthropicEvents implements EventReader {
  done = false;
  model = '';
  inputTokens = 0;
  outputTokens = 0;
  /** message_delta named why the message ended: the answer is whole even if message_stop never comes. */
  stopReason: string | null = null;
  ending: AnswerEnding | undefined;

  get complete(): boolean {
    return this.done || this.stopReason !== null;
  }

  readWhole(reply: unknown): string {
    const text = textAt(reply, 'content', 0, 'text');
    if (text === undefined) throw new Failure('provider', `${API_ERROR}: the reply has no text block`, { provider: 'anthropic' });
    this.model = textAt(reply, 'model') ?? '';
    this.inputTokens = countAt(reply, 'usage', 'input_tokens');
    this.outputTokens = countAt(reply, 'usage', 'output_tokens');
    this.ending = endingOf(pick(reply, 'stop_reason'));
    this.done = true;
    return text;
  }

  read(event: ServerSentEvent): string {
    const data = eventJson(event, API_ERROR);
    // The event name and the data's type agree; the name is the one documented.
    const type = event.event === 'message' ? textAt(data, 'type') : event.event;
    switch (type) {
      case 'message_start':
        this.model = textAt(data, 'message', 'model') ?? '';
        this.inputTokens = countAt(data, 'message', 'usage', 'input_tokens');
        this.outputTokens = countAt(data, 'message', 'usage', 'output_tokens');
        return '';
      case 'content_block_delta':
        // Other deltas (tool input, thinking) are not part of the shown answer.
        return textAt(data, 'delta', 'type') === 'text_delta' ? (textAt(data, 'delta', 'text') ?? '') : '';
      case 'message_delta':
        // A running total, not an increment.
        if (pick(data, 'usage', 'output_tokens') !== undefined) this.outputTokens = countAt(data, 'usage', 'output_tokens');
        {
          const reason = textAt(data, 'delta', 'stop_reason');
          if (reason) {
            this.stopReason = reason;
            this.ending = endingOf(reason);
          }
        }
        return '';
      case 'message_stop':
        this.done = true;
        return '';
      case 'error': {
        const kind = textAt(data, 'error', 'type');
        throw new Failure(kindOfErrorType(kind), errorTextAt(data, 'error', 'message') ?? (kind ? `${API_ERROR}: ${kind}` : API_ERROR), { provider: 'anthropic' });
      }
      default:
        // ping, content_block_start, content_block_stop, and types yet to come.
        return '';
    }
  }
}

/** Streams an answer with an API key. (The OAuth proxy answers whole; see chatStreamed.) */
export async function streamAnthropic(messages: ChatMessage[], options: ProviderOptions, stream: StreamOptions): Promise<AIResponse & { stopped: boolean; ending?: AnswerEnding }> {
  const model = options.model || DEFAULT_MODELS.anthropic;
  const { system, rest } = splitSystem(messages);
  const url = `${getServiceConfig().anthropicBaseUrl}/v1/messages`;
  const timeout = getRequestTimeouts().provider;
  const request = new StreamingRequest(url, { headMs: timeout, stallMs: timeout }, stream.signal);
  const events = new AnthropicEvents();
  const { text, stopped } = await collectStream(request, stream, async (deliver) => {
    const body = await postForEvents(
      request,
      url,
      { model, max_tokens: MAX_TOKENS, system, messages: rest, stream: true },
      {
        'x-api-key': options.apiKey ?? '',
        'anthropic-version': '2023-06-01',
        // The API refuses requests that carry a browser Origin without this
        // header, and the page's fetch always carries one.
        'anthropic-dangerous-direct-browser-access': 'true',
      },
      API_ERROR,
      'anthropic',
    );
    await readEvents(request, body, events, API_ERROR, deliver);
  });
  return {
    content: text,
    model: events.model || model,
    tokensUsed: events.inputTokens + events.outputTokens,
    provider: 'anthropic',
    stopped,
    ...endingField(events.ending),
  };
}
