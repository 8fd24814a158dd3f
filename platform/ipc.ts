// One request to the native side over the IPC scheme. Status 200 carries the
// JSON result; any other status carries {"error": "<text>"}. Every failure
// becomes a rejection with an error text, whatever the reply looks like.
import type { NativeBridge } from './bridge';
import { failureText, fail } from './failure';

/** POSTs `body` as JSON to `path` with the bridge token; rejects with an error text when it cannot be sent. */
export async function postToNative(bridge: NativeBridge, path: string, body: unknown, signal?: AbortSignal): Promise<Response> {
  let payload: string;
  try {
    payload = JSON.stringify(body ?? {});
  } catch (error) {
    return fail(`Cannot send ${path}: arguments are not JSON (${failureText(error)})`);
  }
  try {
    return await fetch(bridge.ipcBase + path, {
      method: 'POST',
      headers: { 'X-Corvanta-Bridge': bridge.token, 'Content-Type': 'application/json' },
      body: payload,
      ...(signal ? { signal } : {}),
    });
  } catch (error) {
    return fail(failureText(error));
  }
}

/** The error text of a reply with an error status: its {"error": text}, or one naming the status. */
export function nativeErrorText(reply: unknown, status: number, path: string): string {
  if (typeof reply === 'object' && reply !== null) {
    const message = (reply as Record<string, unknown>).error;
    if (typeof message === 'string') return message;
  }
  return `Native call ${path} failed with status ${status} and no error text`;
}

export async function callNative(bridge: NativeBridge, path: string, body: unknown): Promise<unknown> {
  const response = await postToNative(bridge, path, body);
  let text: string;
  try {
    text = await response.text();
  } catch (error) {
    return fail(failureText(error));
  }

  let reply: unknown;
  let parsed = true;
  try {
    reply = JSON.parse(text);
  } catch {
    parsed = false;
  }

  if (response.status === 200) {
    if (!parsed) return fail(`Native reply to ${path} is not JSON (status 200)`);
    return reply;
  }
  return fail(nativeErrorText(parsed ? reply : undefined, response.status, path));
}
