// Signing in through the system browser (a native app's sign-in with a
// loopback redirect): the shell listens once on 127.0.0.1 at an unguessable
// address, opens the sign-in page in the system browser, and answers with
// the authorization code that the browser brings back. Identity providers
// refuse embedded web views, so a plain browser has no such path.
import { getBridge } from './bridge';
import { fail } from './failure';
import { callNative } from './ipc';

export const NEEDS_DESKTOP_APP = 'Signing in needs the Corvanta desktop app: the system browser hands the sign-in back to it.';

function textField(reply: unknown, name: string, operation: string): Promise<string> {
  const value = typeof reply === 'object' && reply !== null ? (reply as Record<string, unknown>)[name] : undefined;
  return typeof value === 'string' && value !== '' ? Promise.resolve(value) : fail(`Malformed reply from the native shell (${operation})`);
}

/** Whether this page can sign in through the system browser. */
export function canSignInWithSystemBrowser(): boolean {
  return getBridge() !== null;
}

/** Starts listening for the redirect; gives the return address to hand the account service. */
export async function beginSystemBrowserSignIn(): Promise<string> {
  const bridge = getBridge();
  if (!bridge) return fail(NEEDS_DESKTOP_APP);
  return textField(await callNative(bridge, 'signin/begin', {}), 'redirectUri', 'signin/begin');
}

/**
 * Opens `url` in the system browser and waits for the redirect to the return
 * address; gives its authorization code. Rejects with the provider's error,
 * a time-out, or a newer sign-in that replaced this one.
 */
export async function finishSystemBrowserSignIn(url: string): Promise<string> {
  const bridge = getBridge();
  if (!bridge) return fail(NEEDS_DESKTOP_APP);
  return textField(await callNative(bridge, 'signin/finish', { url }), 'code', 'signin/finish');
}
