// Streamed answers end truthfully: transcripts of the providers' and local
// servers' streams (as their documentation and code write them) replayed
// through the streamed clients, each cut four ways: whole, byte by byte,
// inside a UTF-8 character, and between CR and LF. The bytes are handed to the
// client exactly in those pieces by the fetch it calls; over a socket the
// pieces could be merged on the way.
import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import { configureServices } from '../../platform/config';
import { setSetting } from '../../storage/sqlite';
import { resetStore, useFreshStore } from '../../testing/freshStore';
import { chatWithPrivateServerStreamed } from './privateServerStream';
import { PartialAnswerError, type ChatMessage } from './providers';
import { chatStreamed } from './streamedChat';

const CONVERSATION: ChatMessage[] = [{ role: 'user', content: 'Greet the world' }];
const encoder = new TextEncoder();

type Chunking = (text: string) => Uint8Array[];

const CHUNKINGS: [string, Chunking][] = [
  ['whole', (text) => [encoder.encode(text)]],
  ['byte by byte', (text) => Array.from(encoder.encode(text), (byte) => Uint8Array.of(byte))],
  [
    'inside a UTF-8 character',
    (text) => {
      const bytes = encoder.encode(text);
      // Inside every "😀" (four bytes): after its second byte.
      const cuts: number[] = [];
      for (let at = text.indexOf('😀'); at >= 0; at = text.indexOf('😀', at + 2)) cuts.push(encoder.encode(text.slice(0, at)).length + 2);
      if (cuts.length === 0) throw new Error('the transcript needs a "😀" to cut inside');
      return [...cuts, bytes.length].map((end, i) => bytes.subarray(i === 0 ? 0 : cuts[i - 1], end));
    },
  ],
  [
    'between CR and LF',
    (text) =>
      text
        .replaceAll('\n', '\r\n')
        .split(/(?<=\r)/)
        .map((piece) => encoder.encode(piece)),
  ],
];

const sse = (data: unknown, event?: string): string => `${event ? `event: ${event}\n` : ''}data: ${typeof data === 'string' ? data : JSON.stringify(data)}\n\n`;

// OpenAI Chat Completions chunks (also what llama.cpp and Ollama stream).
const chunk = (delta: Record<string, unknown>, finish: string | null = null) => sse({ id: 'c1', object: 'chat.completion.chunk', model: 'gpt-4o-x', choices: [{ index: 0, delta, finish_reason: finish }] });
const openAI = (pieces: Record<string, unknown>[], finish: string) =>
  chunk({ role: 'assistant', content: '' }) +
  pieces.map((delta) => chunk(delta)).join('') +
  chunk({}, finish) +
  sse({ id: 'c1', object: 'chat.completion.chunk', model: 'gpt-4o-x', choices: [], usage: { prompt_tokens: 9, completion_tokens: 4, total_tokens: 13 } }) +
  sse('[DONE]');

// Gemini GenerateContentResponse chunks.
const gemini = (text: string, extra: Record<string, unknown> = {}) => sse({ candidates: [{ content: { role: 'model', parts: [{ text }] }, index: 0, ...extra }], modelVersion: 'gemini-2.5-pro' });
const GEMINI_USAGE = { promptTokenCount: 5, candidatesTokenCount: 4, thoughtsTokenCount: 20, totalTokenCount: 29 };

// Anthropic Messages events.
const anthropicStart =
  sse({ type: 'message_start', message: { id: 'm1', type: 'message', role: 'assistant', model: 'claude-x', content: [], stop_reason: null, usage: { input_tokens: 10, output_tokens: 1 } } }, 'message_start') +
  sse({ type: 'content_block_start', index: 0, content_block: { type: 'text', text: '' } }, 'content_block_start') +
  sse({ type: 'ping' }, 'ping');
const anthropicText = (text: string) => sse({ type: 'content_block_delta', index: 0, delta: { type: 'text_delta', text } }, 'content_block_delta');
const anthropicStop = (reason: string) =>
  sse({ type: 'content_block_stop', index: 0 }, 'content_block_stop') +
  sse({ type: 'message_delta', delta: { stop_reason: reason, stop_sequence: null }, usage: { output_tokens: 4 } }, 'message_delta');
const MESSAGE_STOP = sse({ type: 'message_stop' }, 'message_stop');

const LLAMA_ERROR = 'error: {"code":500,"message":"the request exceeds the available context size 😀","type":"exceed_context_size_error"}\n\n';

type Client = 'anthropic' | 'openai' | 'google' | 'private server';

interface Case {
  name: string;
  client: Client;
  transcript: string;
  contentType?: string;
  /** A whole answer, or the failure (with the text shown before it, when there was some). */
  expected: { content: string; ending?: 'length' | 'safety'; tokensUsed?: number } | { error: string | RegExp; partial?: string };
}

const CASES: Case[] = [
  { name: 'a whole answer', client: 'openai', transcript: openAI([{ content: 'Héllo ' }, { content: 'wörld 😀' }], 'stop'), expected: { content: 'Héllo wörld 😀', tokensUsed: 13 } },
  { name: 'the length limit', client: 'openai', transcript: openAI([{ content: 'Héllo ' }, { content: 'wörld 😀' }], 'length'), expected: { content: 'Héllo wörld 😀', ending: 'length' } },
  { name: 'the content filter', client: 'openai', transcript: openAI([{ content: 'Héllo 😀' }], 'content_filter'), expected: { content: 'Héllo 😀', ending: 'safety' } },
  {
    name: 'a refusal, which is the answer',
    client: 'openai',
    transcript: openAI([{ content: null, refusal: 'I’m sorry, ' }, { refusal: 'I can’t help with that 😀' }], 'stop'),
    expected: { content: 'I’m sorry, I can’t help with that 😀' },
  },
  {
    name: 'a whole answer with thinking tokens',
    client: 'google',
    transcript: gemini('Héllo ') + gemini('wörld 😀', { finishReason: 'STOP' }).replace('"modelVersion"', `"usageMetadata":${JSON.stringify(GEMINI_USAGE)},"modelVersion"`),
    expected: { content: 'Héllo wörld 😀', tokensUsed: 29 },
  },
  {
    name: 'a stream that ends before its finishReason chunk',
    client: 'google',
    transcript: gemini('Héllo ') + gemini('wörld 😀'),
    expected: { error: 'Google API error: the connection closed before the answer was complete', partial: 'Héllo wörld 😀' },
  },
  { name: 'MAX_TOKENS', client: 'google', transcript: gemini('Héllo 😀') + gemini('', { finishReason: 'MAX_TOKENS' }), expected: { content: 'Héllo 😀', ending: 'length' } },
  { name: 'SAFETY', client: 'google', transcript: gemini('Héllo 😀', { finishReason: 'SAFETY' }), expected: { content: 'Héllo 😀', ending: 'safety' } },
  {
    name: 'a blocked prompt',
    client: 'google',
    transcript: sse({ promptFeedback: { blockReason: 'PROHIBITED_CONTENT' }, usageMetadata: { promptTokenCount: 5, totalTokenCount: 5 }, modelVersion: 'gemini-2.5-pro 😀' }),
    expected: { error: 'Google API error: the prompt was blocked (PROHIBITED_CONTENT)' },
  },
  {
    name: 'a whole answer',
    client: 'anthropic',
    transcript: anthropicStart + anthropicText('Héllo ') + anthropicText('wörld 😀') + anthropicStop('end_turn') + MESSAGE_STOP,
    expected: { content: 'Héllo wörld 😀', tokensUsed: 14 },
  },
  {
    name: 'a stop_reason without message_stop',
    client: 'anthropic',
    transcript: anthropicStart + anthropicText('Héllo 😀') + anthropicStop('end_turn'),
    expected: { content: 'Héllo 😀', tokensUsed: 14 },
  },
  {
    name: 'max_tokens',
    client: 'anthropic',
    transcript: anthropicStart + anthropicText('Héllo 😀') + anthropicStop('max_tokens') + MESSAGE_STOP,
    expected: { content: 'Héllo 😀', ending: 'length' },
  },
  {
    name: 'neither stop_reason nor message_stop',
    client: 'anthropic',
    transcript: anthropicStart + anthropicText('Héllo 😀') + sse({ type: 'content_block_stop', index: 0 }, 'content_block_stop'),
    expected: { error: 'Anthropic API error: the connection closed before the answer was complete', partial: 'Héllo 😀' },
  },
  {
    name: "llama.cpp's error line mid-answer, then [DONE]",
    client: 'private server',
    transcript: chunk({ content: 'Héllo 😀' }) + LLAMA_ERROR + sse('[DONE]'),
    expected: { error: 'the request exceeds the available context size 😀', partial: 'Héllo 😀' },
  },
  {
    name: "llama.cpp's error line before any text, then [DONE]",
    client: 'private server',
    transcript: LLAMA_ERROR + sse('[DONE]'),
    expected: { error: 'the request exceeds the available context size 😀' },
  },
  {
    name: "Ollama's bare JSON error line",
    client: 'private server',
    transcript: '{"error":"model \\"llama3 😀\\" not found, try pulling it first"}\n',
    contentType: 'application/x-ndjson',
    expected: { error: 'model "llama3 😀" not found, try pulling it first' },
  },
];

/** The replies fetch gives: the stream in `chunks` for the chat request, a model list, and a proxy that is down. */
function serve(chunks: Uint8Array[], contentType: string): void {
  vi.stubGlobal('fetch', (input: string | URL | Request) => {
    const url = String(input instanceof Request ? input.url : input);
    if (url.endsWith('/v1/models')) return Promise.resolve(Response.json({ data: [{ id: 'llama3' }] }));
    if (url.includes('/api/')) return Promise.resolve(Response.json({ error: 'Proxy down' }, { status: 503 }));
    const body = new ReadableStream<Uint8Array>({
      start(controller) {
        for (const piece of chunks) controller.enqueue(piece);
        controller.close();
      },
    });
    return Promise.resolve(new Response(body, { status: 200, headers: { 'content-type': contentType } }));
  });
}

async function answer(client: Client): Promise<{ content: string; ending?: string; tokensUsed?: number; stopped: boolean }> {
  const stream = { onText: () => undefined };
  if (client === 'private server') return chatWithPrivateServerStreamed(CONVERSATION, stream);
  return chatStreamed(CONVERSATION, client, { apiKey: 'k' }, stream);
}

beforeEach(async () => {
  useFreshStore();
  configureServices({ proxyBaseUrl: 'http://proxy.test', anthropicBaseUrl: 'http://anthropic.test', openaiBaseUrl: 'http://openai.test', geminiBaseUrl: 'http://gemini.test' });
  await setSetting('private_server_url', 'http://private.test');
  await setSetting('private_server_enabled', 'true');
  for (const method of ['log', 'warn', 'error'] as const) vi.spyOn(console, method).mockImplementation(() => undefined);
});

afterEach(() => {
  configureServices();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
  resetStore();
});

describe.each(CHUNKINGS)('cut %s', (_chunking, cut) => {
  test.each(CASES)('$client: $name', async ({ client, transcript, contentType, expected }) => {
    serve(cut(transcript), contentType ?? 'text/event-stream');
    const outcome = await answer(client).catch((error: unknown) => error);
    if ('error' in expected) {
      expect(outcome).toBeInstanceOf(Error);
      const message = (outcome as Error).message;
      if (typeof expected.error === 'string') expect(message).toBe(expected.error);
      else expect(message).toMatch(expected.error);
      if (expected.partial === undefined) expect(outcome).not.toBeInstanceOf(PartialAnswerError);
      else expect((outcome as PartialAnswerError).partial).toBe(expected.partial);
      return;
    }
    expect(outcome).not.toBeInstanceOf(Error);
    const result = outcome as Awaited<ReturnType<typeof answer>>;
    expect([result.content, result.stopped, result.ending]).toEqual([expected.content, false, expected.ending]);
    if (expected.tokensUsed !== undefined) expect(result.tokensUsed).toBe(expected.tokensUsed);
  });
});
