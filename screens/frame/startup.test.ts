import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, test, vi } from 'vitest';
import { configureServices } from '../../platform/config';
import { removeCredential } from '../../platform/credentials';
import { signIn } from '../../services/account/account';
import { setSetting, useStorage } from '../../storage/sqlite';
import { FAKE_ANON_KEY, startFakeAccountService, type FakeAccountService } from '../../testing/fakeAccountService';
import { resetStore, useFreshStore } from '../../testing/freshStore';
import { runStartup } from './startup';

const APP = 'corvanta://localhost/index.html';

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
  service.users.splice(0, service.users.length, { id: 'user-ana', email: 'ana@example.com', password: 'pw-1' });
  vi.spyOn(console, 'info').mockImplementation(() => undefined);
});

afterEach(async () => {
  await removeCredential('account_session');
  configureServices();
  resetStore();
  vi.restoreAllMocks();
});

describe('the onboarding decision', () => {
  test.each([
    ['never written', null, 'needed'],
    ['"true"', 'true', 'done'],
    ['"false"', 'false', 'needed'],
    ['"1"', '1', 'needed'],
    ['empty', '', 'needed'],
    ['"TRUE"', 'TRUE', 'needed'],
    ['"true" with a blank', 'true ', 'needed'],
  ])('onboarding_done %s → %s', async (_label, stored, expected) => {
    if (stored !== null) await setSetting('onboarding_done', stored);
    expect(await runStartup(APP)).toBe(expected);
  });

  test('a store that cannot be read logs "Init error:" and shows onboarding, even after it was completed', async () => {
    await setSetting('onboarding_done', 'true');
    const broken = {
      getItem: () => {
        throw new Error('the disk is gone');
      },
    } as unknown as Storage;
    useStorage(broken);
    const errors = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    expect(await runStartup(APP)).toBe('needed');
    expect(errors).toHaveBeenCalledTimes(1);
    expect(errors.mock.calls[0]?.[0]).toBe('Init error:');
    expect(String(errors.mock.calls[0]?.[1])).toContain('the disk is gone');
  });
});

describe('a sign-in handed back in the page address', () => {
  test('with access_token in the fragment, the held session is reported before the decision', async () => {
    await signIn('ana@example.com', 'pw-1');
    await setSetting('onboarding_done', 'true');
    const logs = vi.spyOn(console, 'log').mockImplementation(() => undefined);
    expect(await runStartup(`${APP}#access_token=abc&token_type=bearer`)).toBe('done');
    expect(logs.mock.calls).toEqual([['OAuth session restored:', 'ana@example.com']]);
  });

  test('without a session the account answer is silent', async () => {
    const logs = vi.spyOn(console, 'log').mockImplementation(() => undefined);
    const errors = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    expect(await runStartup(`${APP}#access_token=abc`)).toBe('needed');
    expect(logs).not.toHaveBeenCalled();
    expect(errors).not.toHaveBeenCalled();
  });

  test.each([
    ['no fragment', APP],
    ['a fragment without access_token', `${APP}#refresh_token=abc`],
    ['access_token only in the query', `${APP}?access_token=abc`],
  ])('%s makes no account request', async (_label, address) => {
    await signIn('ana@example.com', 'pw-1');
    service.requests.length = 0;
    const logs = vi.spyOn(console, 'log').mockImplementation(() => undefined);
    expect(await runStartup(address)).toBe('needed');
    expect(logs).not.toHaveBeenCalled();
    expect(service.requests).toEqual([]);
  });

  test('an account service that cannot be used counts as a start-up failure', async () => {
    configureServices({ supabaseUrl: service.url, supabaseAnonKey: '' });
    await setSetting('onboarding_done', 'true');
    const errors = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    expect(await runStartup(`${APP}#access_token=abc`)).toBe('needed');
    expect(errors.mock.calls[0]?.[0]).toBe('Init error:');
  });
});
