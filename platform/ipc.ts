// One request to the native side over the IPC scheme. Status 200 carries the
// JSON result; any other status carries {"error": "<text>"}. Every failure
// becomes a rejection with an error text, whatever the reply looks like.
import type { NativeBridge } from './bridge';
import { errorText, fail } from './errorText';

export async function callNative(bridge: NativeBridge, path: string, body: unknown): Promise<unknown> {
  let payload: string;
  try {
    payload = JSON.stringify(body ?? {});
  } catch (error) {
    return fail(`Cannot send ${path}: arguments are not JSON (${errorText(error)})`);
  }

  let response: Response;
  let text: string;
  try {
    response = await fetch(bridge.ipcBase + path, {
      method: 'POST',
      headers: { 'X-Corvanta-Bridge': bridge.token, 'Content-Type': 'application/json' },
      body: payload,
    });
    text = await response.text();
  } catch (error) {
    return fail(errorText(error));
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
  if (parsed && typeof reply === 'object' && reply !== null) {
    const message = (reply as Record<string, unknown>).error;
    if (typeof message === 'string') return fail(message);
  }
  return fail(`Native call ${path} failed with status ${response.status} and no error text`);
}
