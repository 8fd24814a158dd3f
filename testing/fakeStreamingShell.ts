// A stand-in native shell under Node that also answers `chat_local` with
// `stream: true` as the shell does (see platform/nativeStream.ts): it asks the
// server for a stream from Node (no page origin), answers an error status
// with {"error": "Server error (status): text"}, passes a success's body bytes
// on as they come with the server's content type, ends a transfer that fails
// mid-body with a `corvanta-transport-error` event (after ending the line and
// event the failure cut short), and drops the server's
// transfer when the page cancels (its request closed, or `call/cancel` with
// the call's `callId`). Other commands go to the command stand-ins.
import type { ServerResponse } from 'node:http';
import { truncateUtf8 } from '../platform/bodyText';
import { checkChatLocalArgs, type ChatLocalArgs } from '../platform/commands';
import { createCommandStandIns, type StandInOptions } from '../platform/commandStandIns';
import { failureText } from '../platform/failure';
import { TRANSPORT_ERROR_EVENT } from '../platform/nativeStream';
import { FAKE_BRIDGE_TOKEN, installFakeBridge, type FakeBridge } from './fakeBridge';
import { sendJson } from './fakeHttpServer';

/** The running relays by the page's `callId`, for `call/cancel`. */
const running = new Map<string, AbortController>();

async function relayStream(args: ChatLocalArgs, response: ServerResponse): Promise<void> {
  const upstream = new AbortController();
  const callId = args.callId;
  if (typeof callId === 'string') {
    running.set(callId, upstream);
    response.on('close', () => running.delete(callId));
  }
  response.on('close', () => {
    if (!response.writableFinished) upstream.abort();
  });
  const headers: Record<string, string> = { 'Content-Type': 'application/json' };
  if (typeof args.apiKey === 'string') headers.Authorization = `Bearer ${args.apiKey}`;
  let reply: Response;
  try {
    reply = await fetch(`${args.url}/v1/chat/completions`, {
      method: 'POST',
      headers,
      body: JSON.stringify({ max_tokens: 4096, messages: args.messages, model: args.model, stream: true, temperature: 0.7 }),
      signal: upstream.signal,
    });
  } catch (error) {
    sendJson(response, 400, { error: failureText(error) });
    return;
  }
  if (reply.status < 200 || reply.status > 299) {
    sendJson(response, 400, { error: `Server error (${reply.status}): ${truncateUtf8(await reply.text(), 200)}` });
    return;
  }
  response.socket?.setNoDelay(true);
  response.writeHead(200, { 'Content-Type': reply.headers.get('content-type') ?? 'text/event-stream' });
  response.flushHeaders();
  let tail = '';
  try {
    const reader = reply.body?.getReader();
    for (;;) {
      const next = reader ? await reader.read() : { done: true as const };
      if (next.done) break;
      response.write(next.value);
      tail = (tail + Buffer.from(next.value).toString('latin1')).slice(-4);
    }
    response.end();
  } catch (error) {
    if (upstream.signal.aborted) return;
    response.end(`${eventBoundary(tail)}event: ${TRANSPORT_ERROR_EVENT}\ndata: ${JSON.stringify({ error: failureText(error) })}\n\n`);
  }
}

/** What ends a line and event the failure cut short, so the report starts an event of its own (as the shell does). */
function eventBoundary(tail: string): string {
  if (tail === '' || tail.endsWith('\n\n') || tail.endsWith('\r\r') || tail.endsWith('\r\n\r\n')) return '';
  if (tail.endsWith('\n') || tail.endsWith('\r')) return '\n';
  return '\n\n';
}

export function installStreamingStandInShell(options: StandInOptions = {}): Promise<FakeBridge> {
  const commands = createCommandStandIns(options);
  return installFakeBridge(async (request, response) => {
    if (request.headers['x-corvanta-bridge'] !== FAKE_BRIDGE_TOKEN) return sendJson(response, 403, { error: 'bad bridge token' });
    let args: unknown;
    try {
      args = JSON.parse(request.body) as unknown;
    } catch {
      return sendJson(response, 400, { error: 'arguments are not JSON' });
    }
    if (request.path === '/call/cancel') {
      const callId = (args as { callId?: unknown } | null)?.callId;
      if (typeof callId !== 'string') return sendJson(response, 400, { error: 'invalid args `callId` for `call/cancel`: expected a string' });
      const relay = running.get(callId);
      relay?.abort();
      return sendJson(response, 200, { cancelled: relay !== undefined });
    }
    const name = decodeURIComponent(request.path.replace(/^\/cmd\//, ''));
    const streamed = name === 'chat_local' && typeof args === 'object' && args !== null && (args as { stream?: unknown }).stream === true;
    if (streamed) {
      const checked = checkChatLocalArgs(args);
      if (typeof checked === 'string') return sendJson(response, 400, { error: checked });
      return relayStream(checked, response);
    }
    try {
      sendJson(response, 200, await commands.run(name, args));
    } catch (reason) {
      sendJson(response, 400, { error: failureText(reason) });
    }
  });
}
