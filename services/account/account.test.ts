import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, test, vi } from 'vitest';
import { configureServices } from '../../platform/config';
import { configureRequestTimeouts } from '../http/requestTimeouts';
import { hang, startFakeService } from '../../testing/fakeService';
import { getCredential, removeCredential, setCredential } from '../../platform/credentials';
import { getSetting, setSetting } from '../../storage/sqlite';
import { resetStore, useFreshStore } from '../../testing/freshStore';
import { getCurrentUser, getSession, isLoggedIn, signIn, signInWithApple, signOut, signUp } from './account';
import { credentialSessionStorage } from './accountClient';
import { SIGNED_OUT, createAccountStore, readAccountState, type AccountSnapshot } from './accountState';
import { FAKE_ANON_KEY, startFakeAccountService, type FakeAccountService } from '../../testing/fakeAccountService';

let service: FakeAccountService;
let storage: ReturnType<typeof useFreshStore>['storage'];

beforeAll(async () => {
  service = await startFakeAccountService();
});

afterAll(async () => {
  await service.close();
});

beforeEach(() => {
  ({ storage } = useFreshStore());
  configureServices({ supabaseUrl: service.url, supabaseAnonKey: FAKE_ANON_KEY });
  service.users.splice(0, service.users.length, { id: 'user-ana', email: 'ana@example.com', password: 'pw-1' });
  service.requests.length = 0;
  delete service.failures.logout;
  vi.spyOn(console, 'info').mockImplementation(() => undefined);
});

afterEach(async () => {
  // The session lives in the page's credential store, which outlives a test.
  await removeCredential('account_session');
  configureServices();
  resetStore();
  vi.restoreAllMocks();
});

/** Every local-storage value, to show that no token was written there. */
function localStorageText(): string {
  return Array.from({ length: storage.length }, (_, i) => `${storage.key(i)}=${storage.getItem(storage.key(i)!)}`).join('\n');
}

describe('sign-in and sign-up', () => {
  test('signIn stores the address as typed and keeps the session in the credential store only', async () => {
    const result = await signIn('Ana@Example.com', 'pw-1');
    expect(result.user?.email).toBe('ana@example.com');
    expect(await getSetting('user_id')).toBe('user-ana');
    expect(await getSetting('user_email')).toBe('Ana@Example.com');
    expect(await isLoggedIn()).toBe(true);

    const kept = JSON.parse((await getCredential('account_session')) ?? 'null') as { access_token?: string; refresh_token?: string };
    expect(kept.refresh_token).toBe('refresh-user-ana');
    expect(localStorageText()).not.toContain(kept.access_token);
    expect(localStorageText()).not.toContain('refresh-user-ana');

    expect((await getSession())?.user.id).toBe('user-ana');
    expect((await getCurrentUser())?.email).toBe('ana@example.com');
    // The public key goes with every request.
    expect(service.requests.map((r) => r.headers.apikey)).toEqual(service.requests.map(() => FAKE_ANON_KEY));
  });

  test.each([
    ['signIn with a wrong password', () => signIn('ana@example.com', 'wrong'), 'Invalid login credentials'],
    ['signUp with a taken address', () => signUp('ana@example.com', 'pw-2'), 'User already registered'],
  ])('%s fails with the service message and changes no setting', async (_name, call, message) => {
    await expect(call()).rejects.toThrow(message);
    expect(await getSetting('user_id')).toBeNull();
    expect(await getSetting('user_email')).toBeNull();
    expect(await getSession()).toBeNull();
  });

  test('signUp registers and stores the new identity', async () => {
    const result = await signUp('Bo@Example.com', 'secret-pw');
    expect(result.user?.id).toBe('user-2');
    expect(await getSetting('user_id')).toBe('user-2');
    expect(await getSetting('user_email')).toBe('Bo@Example.com');
    expect(JSON.parse(service.requests[0]!.body)).toMatchObject({ email: 'Bo@Example.com', password: 'secret-pw' });
  });

  test('without a session there is no session, no user, and no login', async () => {
    expect(await getSession()).toBeNull();
    expect(await getCurrentUser()).toBeNull();
    expect(await isLoggedIn()).toBe(false);
  });
});

describe('session storage adapter', () => {
  test('keeps the session keys and never hands out or overwrites another credential', async () => {
    await credentialSessionStorage.setItem('account_session', '{"token":"t"}');
    expect(await credentialSessionStorage.getItem('account_session')).toBe('{"token":"t"}');

    await setCredential('openai_api_key', 'sk-keep');
    try {
      expect(await credentialSessionStorage.getItem('openai_api_key')).toBeNull();
      await expect(credentialSessionStorage.setItem('openai_api_key', 'x')).rejects.toThrow('cannot be kept under openai_api_key');
      await credentialSessionStorage.removeItem('openai_api_key');
      expect(await getCredential('openai_api_key')).toBe('sk-keep');
    } finally {
      await removeCredential('openai_api_key');
    }
  });
});

describe('signOut', () => {
  test('signs out of the service, drops the session and empties the identity', async () => {
    await signIn('ana@example.com', 'pw-1');
    await signOut();
    expect(service.requests.at(-1)?.path).toMatch(/^\/auth\/v1\/logout/);
    expect(await getSetting('user_id')).toBe('');
    expect(await getSetting('user_email')).toBe('');
    expect(await getCredential('account_session')).toBeNull();
    expect(await isLoggedIn()).toBe(false);
  });

  test('a refused sign-out fails and keeps the identity, since the session is still there', async () => {
    await signIn('ana@example.com', 'pw-1');
    service.failures.logout = { status: 500, message: 'Database unavailable' };
    await expect(signOut()).rejects.toThrow('The account service failed (status 500)');
    service.failures.logout = { status: 400, message: 'Bad logout' };
    await expect(signOut()).rejects.toThrow('Bad logout');
    expect(await getSetting('user_id')).toBe('user-ana');
    expect(await getSession()).not.toBeNull();
  });
});

describe('signInWithApple', () => {
  test('gives the Apple address returning to the app, without leaving the page or calling the service', async () => {
    const { url, error } = await signInWithApple();
    expect(error).toBeNull();
    const address = new URL(url ?? '');
    expect(`${address.origin}${address.pathname}`).toBe(`${service.url}/auth/v1/authorize`);
    expect(address.searchParams.get('provider')).toBe('apple');
    expect(address.searchParams.get('redirect_to')).toBe('corvanta://auth/callback');
    expect(service.requests).toEqual([]);
  });

  test('returns the failure as text instead of failing', async () => {
    configureServices({ supabaseUrl: service.url });
    const { url, error } = await signInWithApple();
    expect(url).toBeNull();
    expect(error).toMatch(/account service is not configured/);
  });
});

describe('account state', () => {
  const stored = async (settings: Record<string, string>): Promise<void> => {
    for (const [key, value] of Object.entries(settings)) await setSetting(key, value);
  };

  test.each<[string, Record<string, string>, boolean, AccountSnapshot]>([
    ['nothing stored', {}, false, SIGNED_OUT],
    ['only an address: shown, but not signed in', { user_email: 'a@b.c' }, false, { isLoggedIn: false, userEmail: 'a@b.c' }],
    ['address and id without a session', { user_email: 'a@b.c', user_id: 'u1' }, false, { isLoggedIn: true, userEmail: 'a@b.c' }],
    ['emptied identity after sign-out', { user_email: '', user_id: '' }, false, SIGNED_OUT],
    ['a session: the service holds the address', { user_email: 'Ana@Example.com' }, true, { isLoggedIn: true, userEmail: 'ana@example.com' }],
  ])('%s', async (_name, settings, withSession, expected) => {
    if (withSession) await signIn('ana@example.com', 'pw-1');
    await stored(settings);
    if (withSession) await setSetting('user_id', '');
    expect(await readAccountState(SIGNED_OUT)).toEqual(expected);
  });

  test('a failing step keeps the state reached before it', async () => {
    await stored({ user_email: 'a@b.c' });
    configureServices({ supabaseUrl: service.url });
    expect(await readAccountState(SIGNED_OUT)).toEqual({ isLoggedIn: true, userEmail: 'a@b.c' });
  });

  test('the store refreshes when started and on each reported sign-in, and stops listening when stopped', async () => {
    const store = createAccountStore();
    const seen: AccountSnapshot[] = [];
    let changed: () => void = () => undefined;
    const onChange = (state: AccountSnapshot): void => {
      seen.push(state);
      changed();
    };
    const next = (): Promise<void> => new Promise((resolve) => (changed = resolve));

    let first = next();
    const stop = store.start(onChange);
    await first;
    expect(seen.at(-1)).toEqual(SIGNED_OUT);

    first = next();
    await signIn('ana@example.com', 'pw-1');
    await first;
    expect(store.get()).toEqual({ isLoggedIn: true, userEmail: 'ana@example.com' });
    expect(console.info).toHaveBeenCalledWith('[Account] Signed-in state changed: ana@example.com');

    stop();
    const count = seen.length;
    await signOut();
    await signIn('ana@example.com', 'pw-1');
    await store.refresh();
    expect(seen).toHaveLength(count);
  });
});

describe('time-outs', () => {
  test('a service that never answers fails the request after the account time-out, for sign-in and table copies alike', async () => {
    const silent = await startFakeService();
    silent.answer(hang);
    configureServices({ supabaseUrl: silent.url, supabaseAnonKey: FAKE_ANON_KEY });
    configureRequestTimeouts({ account: 300 });
    try {
      await expect(signIn('ana@example.com', 'pw-1')).rejects.toThrow(/timeout/i);
      const { syncSettingsToCloud } = await import('./account');
      await setSetting('theme', 'dark');
      await expect(syncSettingsToCloud('user-ana')).rejects.toThrow(/^syncSettingsToCloud: .*timeout/i);
    } finally {
      configureRequestTimeouts();
      await silent.close();
    }
  });
});
