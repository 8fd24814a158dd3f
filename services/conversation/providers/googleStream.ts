// Google Gemini streamGenerateContent as server-sent events: each event is a
// GenerateContentResponse whose candidate parts carry the next pieces. The
// stream has no end marker of its own: the chunk whose candidate names a
// finishReason is the last, and a stream that ends before it was cut off.
import { Failure } from '../../../platform/failure';
import type { ServerSentEvent } from '../../http/eventStream';
import { countAt, errorTextAt, pick, textAt } from '../../http/replyFields';
import { getRequestTimeouts } from '../../http/requestTimeouts';
import { StreamingRequest } from '../../http/streamingRequest';
import { geminiBody, geminiMethodUrl } from './google';
import { collectStream, endingField, eventJson, postForEvents, readEvents, type EventReader, type StreamOptions } from './streaming';
import { DEFAULT_MODELS, type AIResponse, type AnswerEnding, type ChatMessage, type ProviderOptions } from './types';

const API_ERROR = 'Google API error';

/** The finish reasons of a safety or policy cut-off. */
const SAFETY_REASONS = new Set(['SAFETY', 'RECITATION', 'BLOCKLIST', 'PROHIBITED_CONTENT', 'SPII', 'IMAGE_SAFETY']);

/** MAX_TOKENS and the safety reasons end an answer early; STOP as the model chose. */
export function geminiEndingOf(reason: unknown): AnswerEnding | undefined {
  if (reason === 'MAX_TOKENS') return 'length';
  if (typeof reason === 'string' && SAFETY_REASONS.has(reason)) return 'safety';
  return undefined;
}

/** Tokens of a reply's usage: the total where it is given (it counts thinking too), else the parts added up. */
export function geminiTokens(reply: unknown): number {
  const total = countAt(reply, 'usageMetadata', 'totalTokenCount');
  if (total > 0) return total;
  return (
    countAt(reply, 'usageMetadata', 'promptTokenCount') +
    countAt(reply, 'usageMetadata', 'candidatesTokenCount') +
    countAt(reply, 'usageMetadata', 'thoughtsTokenCount')
  );
}

class GenerateContentEvents implements EventReader {
  readonly done = false;
  /** A candidate named its finishReason. */
  complete = false;
  tokensUsed = 0;
  ending: AnswerEnding | undefined;

  readWhole(reply: unknown): string {
    // generateContent's whole reply has the form of one event of the stream, and is whole.
    const text = this.readResponse(reply);
    this.complete = true;
    return text;
  }

  read(event: ServerSentEvent): string {
    return this.readResponse(eventJson(event, API_ERROR));
  }

  private readResponse(data: unknown): string {
    if ((pick(data, 'error') ?? null) !== null) throw new Failure('provider', errorTextAt(data, 'error') ?? API_ERROR, { provider: 'google' });
    // A blocked prompt has no candidates at all, only the reason.
    const blocked = textAt(data, 'promptFeedback', 'blockReason');
    if (blocked) throw new Failure('provider', `${API_ERROR}: the prompt was blocked (${blocked})`, { provider: 'google' });
    if (pick(data, 'usageMetadata') !== undefined) this.tokensUsed = geminiTokens(data);
    const reason = pick(data, 'candidates', 0, 'finishReason');
    if (typeof reason === 'string' && reason !== '' && reason !== 'FINISH_REASON_UNSPECIFIED') {
      this.complete = true;
      this.ending = geminiEndingOf(reason);
    }
    const parts = pick(data, 'candidates', 0, 'content', 'parts');
    if (!Array.isArray(parts)) return '';
    let text = '';
    for (const part of parts as unknown[]) {
      // Thought summaries are not part of the answer.
      if (pick(part, 'thought') === true) continue;
      const piece = pick(part, 'text');
      if (typeof piece === 'string') text += piece;
    }
    return text;
  }
}

export async function streamGoogle(messages: ChatMessage[], options: ProviderOptions, stream: StreamOptions): Promise<AIResponse & { stopped: boolean; ending?: AnswerEnding }> {
  const model = options.model || DEFAULT_MODELS.google;
  const body = geminiBody(messages);
  const url = geminiMethodUrl(model, 'streamGenerateContent?alt=sse');
  const timeout = getRequestTimeouts().provider;
  const request = new StreamingRequest(url, { headMs: timeout, stallMs: timeout }, stream.signal);
  const events = new GenerateContentEvents();
  const { text, stopped } = await collectStream(request, stream, async (deliver) => {
    // The key in the header rather than the query, where it would end up in
    // logs and in the texts of network errors.
    const eventBody = await postForEvents(request, url, body, { 'x-goog-api-key': options.apiKey ?? '' }, API_ERROR, 'google');
    await readEvents(request, eventBody, events, API_ERROR, deliver);
  });
  return { content: text, model, tokensUsed: events.tokensUsed, provider: 'google', stopped, ...endingField(events.ending) };
}
