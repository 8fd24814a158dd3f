// The user's private OpenAI-compatible server (Ollama, LM Studio, ...): its
// configuration from the settings, and one chat request to it.
import { hasNativeShell } from '../../platform/bridge';
import { errorText } from '../../platform/errorText';
import { invoke } from '../../platform/invoke';
import { openNativeStream, TRANSPORT_ERROR_EVENT } from '../../platform/nativeStream';
import { getSetting } from '../../storage/sqlite';
import type { ServerSentEvent } from '../http/eventStream';
import { fetchText } from '../http/outsideFetch';
import type { ChatMessage } from './providers';
import { getRequestTimeouts } from '../http/requestTimeouts';
import { errorTextAt, textAt } from '../http/replyFields';
import { StreamingRequest } from '../http/streamingRequest';
import { ChatCompletionEvents } from './providers/openaiStream';
import { collectStream, eventJson, MalformedEventError, readEvents, type StreamOptions } from './providers/streaming';

export interface PrivateServerConfig {
  /** The address as typed, with one trailing "/" removed. */
  url: string;
  apiKey?: string;
  enabled: true;
}

export interface PrivateServerAnswer {
  content: string;
  model: string;
}

/** The configuration, read afresh at every use; null unless switched on with an address. */
export async function getPrivateServerConfig(): Promise<PrivateServerConfig | null> {
  const [url, apiKey, enabled] = await Promise.all([
    getSetting('private_server_url'),
    getSetting('private_server_key'),
    getSetting('private_server_enabled'),
  ]);
  if (!url || enabled !== 'true') return null;
  const config: PrivateServerConfig = { url: url.endsWith('/') ? url.slice(0, -1) : url, enabled: true };
  if (apiKey) config.apiKey = apiKey;
  return config;
}

/**
 * Whether a private server is switched on with an address. Its key is not
 * read: that is a trip to the system keyring, and routing asks this for
 * every message.
 */
export async function isPrivateServerActive(): Promise<boolean> {
  const [url, enabled] = await Promise.all([getSetting('private_server_url'), getSetting('private_server_enabled')]);
  return !!url && enabled === 'true';
}

/** The key as a bearer token; no header without a key. */
function authorization(config: PrivateServerConfig): Record<string, string> {
  return config.apiKey ? { Authorization: `Bearer ${config.apiKey}` } : {};
}

/**
 * The first model the server lists, or the empty text when it lists none or
 * cannot be asked. Servers such as Ollama refuse a request without a model
 * ("model is required"), while others pick their loaded model themselves.
 */
async function firstListedModel(config: PrivateServerConfig): Promise<string> {
  try {
    if (hasNativeShell()) {
      const reply = await invoke('list_local_models', { url: config.url, apiKey: config.apiKey ?? null });
      return textAt(reply, 'data', 0, 'id') ?? '';
    }
    const { ok, text } = await fetchText(
      `${config.url}/v1/models`,
      { headers: authorization(config) },
      getRequestTimeouts().privateServerModels,
    );
    return ok ? (textAt(JSON.parse(text), 'data', 0, 'id') ?? '') : '';
  } catch {
    return '';
  }
}

/** Truncates to `max` characters without splitting a surrogate pair. */
function firstCharacters(text: string, max: number): string {
  return Array.from(text).slice(0, max).join('');
}

/**
 * The server's reply through the shell's `chat_local`, which carries no page
 * origin. Its "Server error (status): text" becomes this client's own text.
 */
async function chatThroughShell(config: PrivateServerConfig, messages: ChatMessage[], model: string): Promise<unknown> {
  try {
    return await invoke('chat_local', { url: config.url, model, messages, apiKey: config.apiKey ?? null });
  } catch (reason) {
    throw shellError(reason);
  }
}

/** A failed `chat_local`, with the shell's "Server error (status): text" in this client's words. */
function shellError(reason: unknown): Error {
  const text = errorText(reason);
  const serverError = /^Server error \((\d+)\): ([\s\S]*)$/.exec(text);
  if (serverError) return new Error(`Private server error (${serverError[1]}): ${firstCharacters(serverError[2] ?? '', 200)}`);
  return new Error(text);
}

function answerOf(reply: unknown, requested: string): PrivateServerAnswer {
  return {
    content: textAt(reply, 'choices', 0, 'message', 'content') ?? '',
    model: textAt(reply, 'model') || requested || 'private',
  };
}

export async function chatWithPrivateServer(messages: ChatMessage[], model?: string): Promise<PrivateServerAnswer> {
  const config = await getPrivateServerConfig();
  if (!config) throw new Error('Private server not configured');
  const requested = model || (await firstListedModel(config));
  if (hasNativeShell()) return answerOf(await chatThroughShell(config, messages, requested), requested);
  const { status, ok, text } = await fetchText(
    `${config.url}/v1/chat/completions`,
    {
      method: 'POST',
      headers: { 'Content-Type': 'application/json', ...authorization(config) },
      body: JSON.stringify({ model: requested, messages, max_tokens: 4096, temperature: 0.7 }),
    },
    getRequestTimeouts().privateServer,
  );
  if (!ok) throw new Error(`Private server error (${status}): ${firstCharacters(text, 200)}`);
  return answerOf(JSON.parse(text) as unknown, requested);
}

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
      throw new Error(errorTextAt(eventJson(event, STREAM_ERROR), 'error') ?? `${STREAM_ERROR}: the transfer failed`);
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
  const response = await request.head((signal) =>
    fetch(url, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json', ...authorization(config) },
      body: JSON.stringify({ model, messages, max_tokens: 4096, temperature: 0.7, stream: true }),
      signal,
    }),
  );
  if (!response.ok) throw new Error(`Private server error (${response.status}): ${firstCharacters(await request.text(response), 200)}`);
  if (!response.body) throw new Error(`${STREAM_ERROR}: the reply (status ${response.status}) is empty`);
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
): Promise<PrivateServerAnswer & { stopped: boolean }> {
  const config = await getPrivateServerConfig();
  if (!config) throw new Error('Private server not configured');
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
        throw new Error(`${STREAM_ERROR}: the reply is not JSON`);
      }
      whole = answerOf(reply, requested);
      return;
    }
    await readEvents(request, opened.body, events, STREAM_ERROR, deliver);
  });
  if (whole !== null && !stopped) return { ...(whole as PrivateServerAnswer), stopped };
  return { content: text, model: events.model || requested || 'private', stopped };
}
