// The account state that screens read: whether a user is signed in and with
// which address. It is read again when the provider starts and whenever the
// service reports a signed-in user; a failed read keeps what it had reached.
import { getSetting } from '../../storage/sqlite';
import { getSession } from './account';
import { getSupabase } from './accountClient';

export interface AccountSnapshot {
  isLoggedIn: boolean;
  userEmail: string | null;
}

export const SIGNED_OUT: AccountSnapshot = Object.freeze({ isLoggedIn: false, userEmail: null });

/**
 * The state after one refresh from `from`. Each step that succeeds is kept,
 * even when a later one fails (the account service unreachable, say).
 */
export async function readAccountState(from: AccountSnapshot): Promise<AccountSnapshot> {
  let state = { ...from };
  try {
    const storedEmail = await getSetting('user_email');
    if (storedEmail) state = { isLoggedIn: true, userEmail: storedEmail };

    const user = (await getSession())?.user;
    if (user) {
      state = { isLoggedIn: true, userEmail: typeof user.email === 'string' && user.email ? user.email : null };
    } else {
      state = { ...state, isLoggedIn: Boolean(await getSetting('user_id')) };
    }
  } catch {
    // The account is optional: whatever fails here leaves the state as far as it got.
  }
  return state;
}

/**
 * Calls `onSignedIn` with the user's address for every reported change of
 * the signed-in state that carries a session with a user. Returns the
 * function that stops listening; without a configured service there is
 * nothing to listen to.
 */
export function watchSignedInUser(onSignedIn: (email: string | undefined) => void): () => void {
  let stopped = false;
  let unsubscribe: () => void = () => undefined;
  getSupabase().then(
    (client) => {
      if (stopped) return;
      const { data } = client.auth.onAuthStateChange((_event, session) => {
        const user = session?.user;
        if (!user) return;
        console.info(`[Account] Signed-in state changed: ${user.email ?? '(no e-mail address)'}`);
        onSignedIn(user.email);
      });
      unsubscribe = () => data.subscription.unsubscribe();
    },
    (error: unknown) => {
      console.warn('[Account] Not watching the signed-in state:', error instanceof Error ? error.message : error);
    },
  );
  return () => {
    stopped = true;
    unsubscribe();
  };
}

/** The state holder behind the provider, usable without a screen. */
export interface AccountStore {
  get: () => AccountSnapshot;
  refresh: () => Promise<void>;
  /** Starts watching: one refresh now and one per reported sign-in. Returns the stop function. */
  start: (onChange: (state: AccountSnapshot) => void) => () => void;
}

export function createAccountStore(): AccountStore {
  let state: AccountSnapshot = SIGNED_OUT;
  let listener: ((state: AccountSnapshot) => void) | null = null;
  const refresh = async (): Promise<void> => {
    state = await readAccountState(state);
    listener?.(state);
  };
  return {
    get: () => state,
    refresh,
    start(onChange) {
      listener = onChange;
      const stopWatching = watchSignedInUser(() => void refresh());
      void refresh();
      return () => {
        stopWatching();
        listener = null;
      };
    },
  };
}
