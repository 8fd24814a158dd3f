// The one client of the hosted account service. Its session (tokens and the
// signed-in user) is kept in the native credential store through the
// client's storage adapter, never in local storage, where any script of the
// origin could read it and it would land on disk in the clear. The client
// library is several times the size of the rest of the start-up code and an
// account is optional, so it is loaded as its own chunk on first use.
import type { SupabaseClient } from '@supabase/supabase-js';
import { getServiceConfig, type ServiceConfig } from '../../platform/config';
import { getCredential, removeCredential, setCredential } from '../../platform/credentials';
import { failureText } from '../../platform/failure';
import { timeoutError } from '../http/outsideFetch';
import { getRequestTimeouts } from '../http/requestTimeouts';

/** The client keeps its session under this key, and the sign-in code verifier under "<key>-code-verifier". */
export const SESSION_STORAGE_KEY = 'account_session';

const SESSION_KEYS = [SESSION_STORAGE_KEY, `${SESSION_STORAGE_KEY}-code-verifier`] as const;
type SessionKey = (typeof SESSION_KEYS)[number];

// Only the session's own keys: the adapter must never hand the client library
// a provider's API key, even if it asked for one by name.
function isSessionKey(key: string): key is SessionKey {
  return (SESSION_KEYS as readonly string[]).includes(key);
}

/** The storage adapter: the credential store, limited to the session's keys. */
export const credentialSessionStorage = {
  async getItem(key: string): Promise<string | null> {
    if (!isSessionKey(key)) return null;
    try {
      return await getCredential(key);
    } catch (error) {
      throw new Error(`Could not read the account session from the credential store: ${failureText(error)}`, { cause: error });
    }
  },
  async setItem(key: string, value: string): Promise<void> {
    if (!isSessionKey(key)) throw new Error(`The account session cannot be kept under ${key}`);
    try {
      await setCredential(key, value);
    } catch (error) {
      throw new Error(`Could not keep the account session in the credential store: ${failureText(error)}`, { cause: error });
    }
  },
  async removeItem(key: string): Promise<void> {
    if (isSessionKey(key)) await removeCredential(key);
  },
};

// Node before 22 has no WebSocket, and the client builds its realtime part
// eagerly. Nothing here uses realtime, so there it gets a socket that refuses.
class NoRealtimeSocket {
  constructor() {
    throw new Error('Realtime is not available here');
  }
}

/**
 * The library's fetch, bounded like every other outside request: a service
 * that never answers fails the sign-in or copy instead of hanging it.
 */
export async function accountFetch(input: RequestInfo | URL, init: RequestInit = {}): Promise<Response> {
  const timeoutMs = getRequestTimeouts().account;
  const timer = AbortSignal.timeout(timeoutMs);
  const signal = init.signal ? AbortSignal.any([init.signal, timer]) : timer;
  try {
    return await fetch(input, { ...init, signal });
  } catch (error) {
    if (timer.aborted) throw timeoutError(input instanceof Request ? input.url : String(input), timeoutMs);
    throw error;
  }
}

let client: Promise<SupabaseClient> | null = null;
let builtFrom: ServiceConfig | null = null;

async function createSharedClient(config: ServiceConfig, anonKey: string, previous: Promise<SupabaseClient> | null): Promise<SupabaseClient> {
  // The old client would keep renewing its tokens on a timer.
  if (previous) void previous.then((old) => old.auth.stopAutoRefresh()).catch(() => undefined);
  const { createClient } = await import('@supabase/supabase-js');
  return createClient(config.supabaseUrl, anonKey, {
    auth: {
      storage: credentialSessionStorage,
      storageKey: SESSION_STORAGE_KEY,
      persistSession: true,
      autoRefreshToken: true,
      // A session comes only from a sign-in this app started: the code of its
      // own attempt, exchanged with that attempt's PKCE verifier. An address
      // that merely carries tokens is never taken up.
      flowType: 'pkce',
      detectSessionInUrl: false,
    },
    global: { fetch: accountFetch },
    ...(typeof globalThis.WebSocket === 'function' ? {} : { realtime: { transport: NoRealtimeSocket as unknown as typeof WebSocket } }),
  });
}

/**
 * The shared client, created on first use from the build's configuration.
 * When the configuration changes (tests point it at a fake service), a new
 * client replaces the old one.
 */
export function getSupabase(): Promise<SupabaseClient> {
  const config = getServiceConfig();
  if (client && builtFrom === config) return client;
  const anonKey = config.supabaseAnonKey;
  if (!anonKey) {
    return Promise.reject(new Error('The account service is not configured: this build has no public key (VITE_SUPABASE_ANON_KEY)'));
  }
  const created = createSharedClient(config, anonKey, client);
  // A failed load (the chunk could not be fetched) is tried again next time.
  created.catch(() => {
    if (client === created) client = null;
  });
  client = created;
  builtFrom = config;
  return created;
}

/**
 * The text of an authentication error. On a server failure (status 5xx) or a
 * network failure the client's own message is only "{}", so say what happened.
 */
export function authErrorText(error: { message: string; status?: number }): string {
  const message = error.message.trim();
  if (message && message !== '{}') return message;
  return error.status ? `The account service failed (status ${error.status})` : 'The account service could not be reached';
}
