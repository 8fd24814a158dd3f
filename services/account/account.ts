// The optional account on the hosted account service: sign-up, sign-in and
// sign-out, the current session and user, and (from cloudSync) the cloud
// copies of memory, settings and messages.
import type { AuthResponse, Session, User } from '@supabase/supabase-js';
import { getSetting, setSetting } from '../../storage/sqlite';
import { authErrorText, getSupabase } from './accountClient';

export { getSupabase, SESSION_STORAGE_KEY } from './accountClient';
export {
  MESSAGE_IDENTITY,
  SYNCED_SETTINGS,
  deleteCloudData,
  fullSync,
  getLastSyncTime,
  setLastSyncTime,
  syncMemoryFromCloud,
  syncMemoryToCloud,
  syncMessagesToCloud,
  syncSettingsFromCloud,
  syncSettingsToCloud,
  withoutPrivateLines,
  type FullSyncResult,
} from './cloudSync';

/** Where the Apple sign-in returns: the application's own URL scheme and auth/callback. */
export const APP_AUTH_CALLBACK_URL = 'corvanta://auth/callback';

export type AccountResult = AuthResponse['data'];

async function auth() {
  return (await getSupabase()).auth;
}

async function rememberUser(data: AccountResult, email: string): Promise<void> {
  if (!data.user) return;
  await setSetting('user_id', data.user.id);
  // As typed: the service may hold the address in another letter case.
  await setSetting('user_email', email);
}

export async function signUp(email: string, password: string): Promise<AccountResult> {
  const { data, error } = await (await auth()).signUp({ email, password });
  if (error) throw new Error(authErrorText(error));
  await rememberUser(data, email);
  return data;
}

export async function signIn(email: string, password: string): Promise<AccountResult> {
  const { data, error } = await (await auth()).signInWithPassword({ email, password });
  if (error) throw new Error(authErrorText(error));
  await rememberUser(data, email);
  return data;
}

export interface SignInAddress {
  url: string | null;
  error: string | null;
}

/** The Apple sign-in address, without leaving the page. Never fails: a failure comes back as `error`. */
export async function signInWithApple(): Promise<SignInAddress> {
  try {
    const { data, error } = await (await auth()).signInWithOAuth({
      provider: 'apple',
      options: { redirectTo: APP_AUTH_CALLBACK_URL, skipBrowserRedirect: true },
    });
    if (error) return { url: null, error: authErrorText(error) };
    return { url: data.url ?? null, error: null };
  } catch (error) {
    return { url: null, error: error instanceof Error ? error.message : String(error) };
  }
}

/**
 * Signs out of the service, then forgets the account's identity. When the
 * service refuses, the session is still there, so the identity is kept and
 * the caller learns why.
 */
export async function signOut(): Promise<void> {
  const { error } = await (await auth()).signOut();
  if (error) throw new Error(authErrorText(error));
  await setSetting('user_id', '');
  await setSetting('user_email', '');
}

export async function getSession(): Promise<Session | null> {
  const { data } = await (await auth()).getSession();
  return data.session ?? null;
}

export async function getCurrentUser(): Promise<User | null> {
  const { data } = await (await auth()).getUser();
  return data.user ?? null;
}

export async function isLoggedIn(): Promise<boolean> {
  return Boolean(await getSetting('user_id'));
}
