// Google Gemini streamGenerateContent as server-sent events: each event is a
// GenerateContentResponse whose candidate parts carry the next pieces, the
// last one with the usage. The stream has no end marker of its own: it ends.
import { Failure } from '../../../platform/failure';
import type { ServerSentEvent } from '../../http/eventStream';
import { countAt, errorTextAt, pick } from '../../http/replyFields';
import { getRequestTimeouts } from '../../http/requestTimeouts';
import { StreamingRequest } from '../../http/streamingRequest';
import { geminiBody, geminiMethodUrl } from './google';
import { collectStream, eventJson, postForEvents, readEvents, type EventReader, type StreamOptions } from './streaming';
import { DEFAULT_MODELS, type AIResponse, type ChatMessage, type ProviderOptions } from './types';

const API_ERROR = 'Google API error';

class GenerateContentEvents implements EventReader {
  readonly done = false;
  readonly complete = true;
  tokensUsed = 0;

  readWhole(reply: unknown): string {
    // generateContent's whole reply has the form of one event of the stream.
    return this.readResponse(reply);
  }

  read(event: ServerSentEvent): string {
    return this.readResponse(eventJson(event, API_ERROR));
  }

  private readResponse(data: unknown): string {
    if ((pick(data, 'error') ?? null) !== null) throw new Failure('provider', errorTextAt(data, 'error') ?? API_ERROR, { provider: 'google' });
    if (pick(data, 'usageMetadata') !== undefined) {
      this.tokensUsed = countAt(data, 'usageMetadata', 'promptTokenCount') + countAt(data, 'usageMetadata', 'candidatesTokenCount');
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

export async function streamGoogle(messages: ChatMessage[], options: ProviderOptions, stream: StreamOptions): Promise<AIResponse & { stopped: boolean }> {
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
  return { content: text, model, tokensUsed: events.tokensUsed, provider: 'google', stopped };
}
