// Automatic sync against the fake account service on loopback: a change is
// copied only while sync is on and an account is signed in, and a burst of
// changes makes one copy.
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, test, vi } from 'vitest';
import { configureServices } from '../../platform/config';
import { removeCredential } from '../../platform/credentials';
import { saveMessage, setMemoryFile, setSetting } from '../../storage/sqlite';
import { resetStore, useFreshStore } from '../../testing/freshStore';
import { FAKE_ANON_KEY, startFakeAccountService, type FakeAccountService } from '../../testing/fakeAccountService';
import { signIn } from './account';
import { startAutoSync, type AutoSync } from './autoSync';

let service: FakeAccountService;
let auto: AutoSync | null = null;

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
  service.requests.length = 0;
  for (const table of Object.values(service.tables)) table.length = 0;
  vi.spyOn(console, 'info').mockImplementation(() => undefined);
});

afterEach(async () => {
  auto?.stop();
  auto = null;
  await removeCredential('account_session');
  configureServices();
  resetStore();
  vi.restoreAllMocks();
});

/** Automatic sync that would wait an hour: the test says when the quiet moment has come. */
function startWaiting(): AutoSync {
  auto = startAutoSync(3_600_000);
  return auto;
}

describe('automatic sync', () => {
  test.each([
    ['sync on and signed in: a saved memory file is copied', true, true, 1],
    ['sync off: nothing is copied', false, true, 0],
    ['not signed in: nothing is copied', true, false, 0],
  ])('%s', async (_case, enabled, signedIn, copies) => {
    if (signedIn) await signIn('ana@example.com', 'pw-1');
    await setSetting('sync_enabled', enabled ? 'true' : 'false');
    const sync = startWaiting();
    await setMemoryFile('MEMORY.md', '- [t] likes tea');
    await sync.flush();
    const copied = service.tables.user_memory.filter((row) => row.key === 'MEMORY.md' && row.content === '- [t] likes tea');
    expect(copied).toHaveLength(copies);
  });

  test('a burst of changes makes one copy of all of them, messages included', async () => {
    await signIn('ana@example.com', 'pw-1');
    await setSetting('sync_enabled', 'true');
    const sync = startWaiting();
    service.requests.length = 0;
    await setMemoryFile('TASKS.md', '- buy milk');
    await setSetting('profile_name', 'Ana');
    await saveMessage('user', 'hello');
    await sync.flush();
    const memoryUploads = service.tableRequests().filter((request) => request.method === 'POST' && request.path.includes('user_memory'));
    expect(memoryUploads).toHaveLength(1);
    expect(service.tables.user_memory.map((row) => row.key)).toContain('TASKS.md');
    expect(service.tables.user_settings).toContainEqual(expect.objectContaining({ key: 'profile_name', value: 'Ana' }));
    expect(service.tables.user_messages).toContainEqual(expect.objectContaining({ role: 'user', content: 'hello' }));
  });

  test('a change to a setting that is not copied starts nothing', async () => {
    await signIn('ana@example.com', 'pw-1');
    await setSetting('sync_enabled', 'true');
    const sync = startWaiting();
    service.requests.length = 0;
    await setSetting('prefer_online', 'true');
    await sync.flush();
    expect(service.tableRequests()).toEqual([]);
  });
});
