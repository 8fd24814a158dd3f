// The user's private OpenAI-compatible server (Ollama, LM Studio, ...): its
// configuration from the settings, and one chat request to it.
import { hasNativeShell } from '../../platform/bridge';
import { Failure, failureText, kindOfStatus } from '../../platform/failure';
import { invoke } from '../../platform/invoke';
import { getSetting } from '../../storage/sqlite';
import { fetchText } from '../http/outsideFetch';
import type { ChatMessage } from './providers';
import { getRequestTimeouts } from '../http/requestTimeouts';
import { textAt } from '../http/replyFields';
import { modelForChat } from './privateServerListing';

/** Who failed, in the failures of this client. */
export const PRIVATE = 'private server';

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
export function authorization(config: PrivateServerConfig): Record<string, string> {
  return config.apiKey ? { Authorization: `Bearer ${config.apiKey}` } : {};
}

/**
 * The model to ask for, from the server's own list; fails when the address
 * no longer answers as an AI server (see privateServerListing.ts).
 */
export function firstListedModel(config: PrivateServerConfig): Promise<string> {
  return modelForChat(config);
}

/** Truncates to `max` characters without splitting a surrogate pair. */
export function firstCharacters(text: string, max: number): string {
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
export function shellError(reason: unknown): Error {
  const text = failureText(reason);
  const serverError = /^Server error \((\d+)\): ([\s\S]*)$/.exec(text);
  if (serverError) {
    const status = Number(serverError[1]);
    return new Failure(kindOfStatus(status), `Private server error (${status}): ${firstCharacters(serverError[2] ?? '', 200)}`, { status, provider: PRIVATE });
  }
  // The shell's transport words: "error sending request to …", "request to … timed out …".
  if (/^request to .* timed out/.test(text)) return new Failure('timeout', text, { provider: PRIVATE });
  if (text.startsWith('error sending request to ')) return new Failure('network', text, { provider: PRIVATE });
  return new Failure('provider', text, { provider: PRIVATE });
}

export function answerOf(reply: unknown, requested: string): PrivateServerAnswer {
  return {
    content: textAt(reply, 'choices', 0, 'message', 'content') ?? '',
    model: textAt(reply, 'model') || requested || 'private',
  };
}

export async function chatWithPrivateServer(messages: ChatMessage[], model?: string): Promise<PrivateServerAnswer> {
  const config = await getPrivateServerConfig();
  if (!config) throw new Failure('provider', 'Private server not configured', { provider: PRIVATE });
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
  if (!ok) throw new Failure(kindOfStatus(status), `Private server error (${status}): ${firstCharacters(text, 200)}`, { status, provider: PRIVATE });
  return answerOf(JSON.parse(text) as unknown, requested);
}
