import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, test, vi } from 'vitest';
import { configureServices } from '../../platform/config';
import { getCredential, removeCredential } from '../../platform/credentials';
import { getSetting } from '../../storage/sqlite';
import { FAKE_ANON_KEY, startFakeAccountService, type FakeAccountService } from '../../testing/fakeAccountService';
import { resetStore, useFreshStore } from '../../testing/freshStore';
import { getSession } from './account';
import { signInWithGoogle, type SystemBrowser } from './googleSignIn';

const RETURN = 'http://127.0.0.1:45678/auth/0123456789abcdef';

let service: FakeAccountService;

beforeAll(async () => {
  service = await startFakeAccountService();
});

afterAll(async () => {
  await service.close();
});

beforeEach(() => {
  useFreshStore();
  configureServices({ supabaseUrl: service.url, supabaseAnonKey: FAKE_ANON_KEY });
  service.users.splice(0, service.users.length, { id: 'user-ana', email: 'ana@example.com', password: 'pw' });
  service.providerUser = null;
  vi.spyOn(console, 'info').mockImplementation(() => undefined);
});

afterEach(async () => {
  await removeCredential('account_session');
  configureServices();
  resetStore();
  vi.restoreAllMocks();
});

/** Follows the provider's redirect the way a browser would and hands back the code it carries. */
async function codeFrom(url: string): Promise<string> {
  const response = await fetch(url, { redirect: 'manual' });
  const location = new URL(response.headers.get('location') ?? '');
  expect(`${location.origin}${location.pathname}`).toBe(RETURN);
  return location.searchParams.get('code') ?? '';
}

const browser = (finish: SystemBrowser['finish'] = codeFrom): SystemBrowser & { opened: string[] } => {
  const opened: string[] = [];
  return {
    opened,
    begin: () => Promise.resolve(RETURN),
    finish: (url) => {
      opened.push(url);
      return finish(url);
    },
  };
};

describe('signInWithGoogle', () => {
  test('PKCE round trip: provider address with a challenge and the loopback return, session in the credential store', async () => {
    const system = browser();
    await expect(signInWithGoogle(system)).resolves.toBe('ana@example.com');

    const address = new URL(system.opened[0] ?? '');
    expect(address.pathname).toBe('/auth/v1/authorize');
    expect(address.searchParams.get('provider')).toBe('google');
    expect(address.searchParams.get('redirect_to')).toBe(RETURN);
    expect(address.searchParams.get('code_challenge_method')).toBe('s256');
    expect(address.searchParams.get('code_challenge')).toMatch(/^[\w-]{43}$/);

    expect((await getSession())?.user.id).toBe('user-ana');
    expect(await getCredential('account_session')).toContain('refresh-user-ana');
    expect(await getSetting('user_id')).toBe('user-ana');
    expect(await getSetting('user_email')).toBe('ana@example.com');
  });

  test("a code from someone else's sign-in is refused: it does not match this attempt's verifier", async () => {
    service.users.push({ id: 'user-eve', email: 'eve@example.com', password: 'pw' });
    service.providerUser = service.users[1]!;
    // Eve's own attempt, with her own challenge, yields her code...
    const evesCode = await codeFrom(`${service.url}/auth/v1/authorize?provider=google&redirect_to=${encodeURIComponent(RETURN)}&code_challenge=eves-challenge&code_challenge_method=plain`);
    // ...which she slips into the user's sign-in.
    await expect(signInWithGoogle(browser(() => Promise.resolve(evesCode)))).rejects.toThrow('code challenge does not match');
    expect(await getSession()).toBeNull();
    expect(await getSetting('user_id')).toBeNull();
  });

  test('a failed or abandoned browser step signs nobody in', async () => {
    await expect(signInWithGoogle(browser(() => Promise.reject(new Error('Sign-in timed out'))))).rejects.toThrow('Sign-in timed out');
    expect(await getSession()).toBeNull();
  });
});
