// Sign-in with Google through the system browser: the account library makes
// the provider's address with a PKCE challenge and the shell's loopback
// return address; the code that comes back is exchanged for the session with
// the verifier that only this attempt holds (kept in the credential store).
import { getServiceConfig } from '../../platform/config';
import { beginSystemBrowserSignIn, finishSystemBrowserSignIn } from '../../platform/systemBrowserSignIn';
import { setSetting } from '../../storage/sqlite';
import { authErrorText, getSupabase } from './accountClient';

export interface SystemBrowser {
  begin: () => Promise<string>;
  finish: (url: string) => Promise<string>;
}

const shellBrowser: SystemBrowser = { begin: beginSystemBrowserSignIn, finish: finishSystemBrowserSignIn };

/** Whether this build can reach an account service at all (it carries the service's public key). */
export function isAccountConfigured(): boolean {
  return Boolean(getServiceConfig().supabaseAnonKey);
}

/** Signs in with Google; gives the signed-in user's e-mail address (empty when the account has none). */
export async function signInWithGoogle(browser: SystemBrowser = shellBrowser): Promise<string> {
  const auth = (await getSupabase()).auth;
  const redirectTo = await browser.begin();
  const { data, error } = await auth.signInWithOAuth({ provider: 'google', options: { redirectTo, skipBrowserRedirect: true } });
  if (error) throw new Error(authErrorText(error));
  if (!data.url) throw new Error('The account service gave no sign-in address');
  const code = await browser.finish(data.url);
  const exchanged = await auth.exchangeCodeForSession(code);
  if (exchanged.error) throw new Error(authErrorText(exchanged.error));
  const { user } = exchanged.data;
  const email = user.email ?? '';
  await setSetting('user_id', user.id);
  await setSetting('user_email', email);
  return email;
}
