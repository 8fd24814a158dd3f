// The private server's answers as they stream in: through the shell's
// streamed chat_local inside the app, through the page's fetch elsewhere.
// Loaded with the other streaming clients (streamedChat.ts).
import { Failure, kindOfStatus } from '../../platform/failure';
import { hasNativeShell } from '../../platform/bridge';
import { openNativeStream, TRANSPORT_ERROR_EVENT } from '../../platform/nativeStream';
import type { ServerSentEvent } from '../http/eventStream';
import { errorTextAt } from '../http/replyFields';
import { getRequestTimeouts } from '../http/requestTimeouts';
import { StreamingRequest } from '../http/streamingRequest';
import {
  answerOf,
  authorization,
  firstCharacters,
  firstListedModel,
  getPrivateServerConfig,
  PRIVATE,
  shellError,
  type PrivateServerAnswer,
  type PrivateServerConfig,
} from './privateServer';
import type { ChatMessage } from './providers';
import { ChatCompletionEvents } from './providers/openaiStream';
import { collectStream, endingField, eventJson, MalformedEventError, readEvents, type StreamOptions } from './providers/streaming';
import type { AnswerEnding } from './providers/types';
const STREAM_ERROR = 'Private server error';

/** OpenAI-compatible events, plus the shell's report of a transfer that failed mid-answer. */
class PrivateServerEvents extends ChatCompletionEvents {
  /** A bad event, held back for one event: it may be the cut one before the shell's report. */
  private heldBack: MalformedEventError | null = null;

  constructor() {
    super(STREAM_ERROR);
  }

  override read(event: ServerSentEvent): string {
    if (event.event === TRANSPORT_ERROR_EVENT) {
      throw new Failure('provider', errorTextAt(eventJson(event, STREAM_ERROR), 'error') ?? `${STREAM_ERROR}: the transfer failed`, { provider: PRIVATE });
    }
    // The shell ends a line and event the failure cut short before its
    // report, so a cut event arrives as an event whose data is not JSON;
    // the report that follows says what really went wrong.
    this.end();
    try {
      return super.read(event);
    } catch (error) {
      if (!(error instanceof MalformedEventError)) throw error;
      this.heldBack = error;
      return '';
    }
  }

  end(): void {
    if (this.heldBack !== null) throw this.heldBack;
  }
}

interface OpenedAnswer {
  contentType: string;
  body: ReadableStream<Uint8Array>;
}

async function openThroughShell(request: StreamingRequest, config: PrivateServerConfig, messages: ChatMessage[], model: string): Promise<OpenedAnswer> {
  try {
    return await request.head((signal) => openNativeStream({ url: config.url, model, messages, apiKey: config.apiKey ?? null }, signal));
  } catch (reason) {
    if (request.stopped || request.timedOut) throw reason;
    throw shellError(reason);
  }
}

async function openWithFetch(request: StreamingRequest, url: string, config: PrivateServerConfig, messages: ChatMessage[], model: string): Promise<OpenedAnswer> {
  const response = await request.fetchHead(url, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json', ...authorization(config) },
    body: JSON.stringify({ model, messages, max_tokens: 4096, temperature: 0.7, stream: true }),
  });
  const { status } = response;
  if (!response.ok) {
    throw new Failure(kindOfStatus(status), `Private server error (${status}): ${firstCharacters(await request.text(response), 200)}`, { status, provider: PRIVATE });
  }
  if (!response.body) throw new Failure('provider', `${STREAM_ERROR}: the reply (status ${status}) is empty`, { status, provider: PRIVATE });
  return { contentType: response.headers.get('content-type') ?? '', body: response.body };
}

/** A whole body, each piece within the stall time-out. */
async function wholeText(request: StreamingRequest, body: ReadableStream<Uint8Array>): Promise<string> {
  const decoder = new TextDecoder('utf-8');
  let text = '';
  for await (const bytes of request.pieces(body)) text += decoder.decode(bytes, { stream: true });
  return text + decoder.decode();
}

/**
 * An answer from the private server that streams in: `stream.onText` gets
 * the text so far after each piece. Inside the app the shell's `chat_local`
 * carries it (no page origin); in a plain browser the page's fetch does.
 *
 * A server that ignores the request for a stream and answers in one JSON
 * reply gives a whole answer: onText is not called, and the caller shows
 * the returned content. Failures before any text throw as
 * chatWithPrivateServer() does; after text they throw PartialAnswerError
 * with that text. The user's stop resolves with the text so far and
 * `stopped`.
 */
export async function chatWithPrivateServerStreamed(
  messages: ChatMessage[],
  stream: StreamOptions,
  model?: string,
): Promise<PrivateServerAnswer & { stopped: boolean; ending?: AnswerEnding }> {
  const config = await getPrivateServerConfig();
  if (!config) throw new Failure('provider', 'Private server not configured', { provider: PRIVATE });
  const requested = model || (await firstListedModel(config));
  const url = `${config.url}/v1/chat/completions`;
  const timeout = getRequestTimeouts().privateServer;
  const request = new StreamingRequest(url, { headMs: timeout, stallMs: timeout }, stream.signal);
  const events = new PrivateServerEvents();
  let whole: PrivateServerAnswer | null = null;
  const { text, stopped } = await collectStream(request, stream, async (deliver) => {
    const opened = hasNativeShell() ? await openThroughShell(request, config, messages, requested) : await openWithFetch(request, url, config, messages, requested);
    if (/^\s*application\/json\s*(;|$)/i.test(opened.contentType)) {
      const body = await wholeText(request, opened.body);
      let reply: unknown;
      try {
        reply = JSON.parse(body);
      } catch {
        throw new Failure('provider', `${STREAM_ERROR}: the reply is not JSON`, { provider: PRIVATE });
      }
      whole = answerOf(reply, requested);
      return;
    }
    await readEvents(request, opened.body, events, STREAM_ERROR, deliver);
  });
  if (whole !== null && !stopped) return { ...(whole as PrivateServerAnswer), stopped };
  return { content: text, model: events.model || requested || 'private', stopped, ...endingField(events.ending) };
}
