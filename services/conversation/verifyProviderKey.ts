// The settings screen's key check: one tiny request to the provider's public
// API tells whether a key works before it is stored.
import { getServiceConfig } from '../../platform/config';
import { fetchText } from '../http/outsideFetch';
import { failureText } from '../../platform/failure';
import { errorTextAt } from '../http/replyFields';
import { getRequestTimeouts } from '../http/requestTimeouts';

export type VerifiableProvider = 'openai' | 'google';

export type KeyCheck = { ok: true } | { ok: false; error: string };

function request(kind: VerifiableProvider, key: string): { url: string; init: RequestInit } {
  const config = getServiceConfig();
  if (kind === 'openai') {
    return {
      url: `${config.openaiBaseUrl}/v1/chat/completions`,
      init: {
        method: 'POST',
        headers: { 'Content-Type': 'application/json', Authorization: `Bearer ${key}` },
        body: JSON.stringify({ model: 'gpt-4o-mini', max_tokens: 5, messages: [{ role: 'user', content: 'hi' }] }),
      },
    };
  }
  return {
    url: `${config.geminiBaseUrl}/v1beta/models/gemini-2.5-flash:generateContent`,
    init: {
      method: 'POST',
      // In a header, not the query: addresses end up in proxy logs and error texts.
      headers: { 'Content-Type': 'application/json', 'x-goog-api-key': key },
      body: JSON.stringify({ contents: [{ parts: [{ text: 'hi' }] }] }),
    },
  };
}

export async function verifyProviderKey(kind: VerifiableProvider, key: string): Promise<KeyCheck> {
  const { url, init } = request(kind, key);
  let status: number;
  let ok: boolean;
  let text: string;
  try {
    ({ status, ok, text } = await fetchText(url, init, getRequestTimeouts().keyCheck));
  } catch (error) {
    return { ok: false, error: failureText(error, 'Network error') };
  }
  if (ok) return { ok: true };
  let reply: unknown = null;
  try {
    reply = JSON.parse(text);
  } catch {
    // Not JSON: only the status is known.
  }
  return { ok: false, error: errorTextAt(reply, 'error', 'message') ?? `HTTP ${status}` };
}
