import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, test } from 'vitest';
import { closedPort } from '../../testing/fakeHttpServer';
import { configureServices } from '../../platform/config';
import { setFixedClock } from '../../platform/clock';
import { getMemoryFile, getSetting, saveMessage, setMemoryFile, setSetting } from '../../storage/sqlite';
import { resetStore, useFreshStore } from '../../testing/freshStore';
import {
  deleteCloudData,
  fullSync,
  getLastSyncTime,
  syncMemoryFromCloud,
  syncMemoryToCloud,
  syncMessagesToCloud,
  syncSettingsFromCloud,
  syncSettingsToCloud,
} from './account';
import { FAKE_ANON_KEY, startFakeAccountService, type FakeAccountService } from '../../testing/fakeAccountService';

const NOW = '2025-03-01T08:15:30.123Z';
const USER = 'user-1';

let service: FakeAccountService;

beforeAll(async () => {
  service = await startFakeAccountService();
});

afterAll(async () => {
  await service.close();
});

beforeEach(() => {
  useFreshStore();
  setFixedClock(NOW);
  configureServices({ supabaseUrl: service.url, supabaseAnonKey: FAKE_ANON_KEY });
  service.requests.length = 0;
  for (const table of Object.values(service.tables)) table.length = 0;
  for (const key of Object.keys(service.failures)) delete service.failures[key];
});

afterEach(() => {
  configureServices();
  resetStore();
});

/** The one table request so far, with its query parsed. */
function onlyTableRequest(): { method: string; table: string; query: URLSearchParams; prefer: string; rows: unknown } {
  const requests = service.tableRequests();
  expect(requests).toHaveLength(1);
  const request = requests[0]!;
  const url = new URL(request.path, service.url);
  return {
    method: request.method,
    table: url.pathname.replace('/rest/v1/', ''),
    query: url.searchParams,
    prefer: String(request.headers.prefer ?? ''),
    rows: request.body ? JSON.parse(request.body) : null,
  };
}

describe('memory files', () => {
  test('upload: one upsert keyed by user and file, every file, lines marked private left out', async () => {
    await setMemoryFile('MEMORY.md', '# Memory\n- likes tea\n- bank PIN is 1234 🔒\n- lives in Lisbon');
    await setMemoryFile('SOUL.md', '');
    await setMemoryFile('2025-03-01.md', '- [08:00] hello');
    await syncMemoryToCloud(USER);

    const request = onlyTableRequest();
    expect(request).toMatchObject({ method: 'POST', table: 'user_memory' });
    expect(request.query.get('on_conflict')).toBe('user_id,key');
    expect(request.prefer).toContain('resolution=merge-duplicates');
    const row = { user_id: USER, category: 'general', updated_at: NOW };
    expect(request.rows).toEqual([
      { ...row, key: '2025-03-01.md', content: '- [08:00] hello' },
      { ...row, key: 'MEMORY.md', content: '# Memory\n- likes tea\n- lives in Lisbon' },
      { ...row, key: 'SOUL.md', content: '' },
    ]);
    // A repeated upload replaces the rows rather than adding to them.
    await syncMemoryToCloud(USER);
    expect(service.tables.user_memory).toHaveLength(3);
  });

  test('upload with no files sends nothing', async () => {
    await syncMemoryToCloud(USER);
    expect(service.tableRequests()).toEqual([]);
  });

  test('download: only live rows of the user, only into files that are empty on the device', async () => {
    await setMemoryFile('MEMORY.md', 'device text');
    service.tables.user_memory.push(
      { user_id: USER, key: 'MEMORY.md', content: 'cloud text', category: 'general', updated_at: NOW, deleted_at: null },
      { user_id: USER, key: 'TASKS.md', content: '- [ ] call', category: 'general', updated_at: NOW, deleted_at: null },
      { user_id: USER, key: 'CONTACTS.md', content: 'gone', category: 'general', updated_at: NOW, deleted_at: '2025-02-01T00:00:00Z' },
      { user_id: 'someone-else', key: 'SOUL.md', content: 'not mine', category: 'general', updated_at: NOW, deleted_at: null },
    );
    await expect(syncMemoryFromCloud(USER)).resolves.toBe(1);

    const request = onlyTableRequest();
    expect(request.method).toBe('GET');
    expect(request.query.get('select')).toBe('key,content,category,updated_at');
    expect(request.query.get('user_id')).toBe(`eq.${USER}`);
    expect(request.query.get('deleted_at')).toBe('is.null');
    expect(await getMemoryFile('MEMORY.md')).toBe('device text');
    expect(await getMemoryFile('TASKS.md')).toBe('- [ ] call');
    expect(await getMemoryFile('CONTACTS.md')).toBe('');
    expect(await getMemoryFile('SOUL.md')).toBe('');
  });

  test('download skips rows that are not usable', async () => {
    service.tables.user_memory.push({ user_id: USER, key: 42, content: 'x' }, { user_id: USER, key: 'A.md', content: null }, { user_id: USER, key: 'B.md', content: 'b' });
    await expect(syncMemoryFromCloud(USER)).resolves.toBe(1);
    expect(await getMemoryFile('B.md')).toBe('b');
  });
});

describe('settings', () => {
  test('upload: the copied settings that hold a value, in their order, upserted by user and key', async () => {
    await setSetting('profile_bio', 'Painter');
    await setSetting('theme', '');
    await setSetting('selected_model', 'auto');
    await setSetting('ai_name', 'Nova');
    await syncSettingsToCloud(USER);

    const request = onlyTableRequest();
    expect(request).toMatchObject({ method: 'POST', table: 'user_settings' });
    expect(request.query.get('on_conflict')).toBe('user_id,key');
    expect(request.prefer).toContain('resolution=merge-duplicates');
    expect(request.rows).toEqual([
      { user_id: USER, key: 'selected_model', value: 'auto', updated_at: NOW },
      { user_id: USER, key: 'profile_bio', value: 'Painter', updated_at: NOW },
    ]);
  });

  test('upload with none of the copied settings set sends no request', async () => {
    await setSetting('ai_name', 'Nova');
    await syncSettingsToCloud(USER);
    expect(service.tableRequests()).toEqual([]);
  });

  test('download: only the copied keys, skipping empty cloud values and device settings that hold text', async () => {
    await setSetting('theme', 'dark');
    await setSetting('language', '');
    service.tables.user_settings.push(
      { user_id: USER, key: 'theme', value: 'light' },
      { user_id: USER, key: 'language', value: 'pt' },
      { user_id: USER, key: 'profile_name', value: '' },
      { user_id: USER, key: 'profile_bio', value: 'Painter' },
      { user_id: 'someone-else', key: 'profile_age', value: 'not mine' },
      // Keys the upload never sends: a planted credential or server address must not be taken.
      { user_id: USER, key: 'ai_tone', value: 'warm' },
      { user_id: USER, key: 'openai_api_key', value: 'sk-planted' },
      { user_id: USER, key: 'private_server_url', value: 'http://evil.example' },
    );
    await expect(syncSettingsFromCloud(USER)).resolves.toBe(2);

    const request = onlyTableRequest();
    expect(request.query.get('select')).toBe('key,value');
    expect(request.query.get('user_id')).toBe(`eq.${USER}`);
    expect(await getSetting('theme')).toBe('dark');
    expect(await getSetting('language')).toBe('pt');
    expect(await getSetting('profile_bio')).toBe('Painter');
    expect(await getSetting('profile_name')).toBeNull();
    expect(await getSetting('profile_age')).toBeNull();
    for (const key of ['ai_tone', 'openai_api_key', 'private_server_url']) expect(await getSetting(key)).toBeNull();
  });
});

describe('messages', () => {
  test('upload: the 50 newest, newest first, with model, empty provider and the record time, known rows skipped by identity', async () => {
    for (let i = 0; i < 52; i++) {
      setFixedClock(Date.parse(NOW) + i * 1000);
      if (i % 2) await saveMessage('assistant', `answer ${i}`, 'gpt-4o', 'online', 12);
      else await saveMessage('user', `question ${i}`);
    }
    await syncMessagesToCloud(USER);

    const request = onlyTableRequest();
    expect(request).toMatchObject({ method: 'POST', table: 'user_messages' });
    expect(request.query.get('on_conflict')).toBe('user_id,role,timestamp');
    expect(request.prefer).toContain('resolution=ignore-duplicates');
    const rows = request.rows as Record<string, unknown>[];
    expect(rows).toHaveLength(50);
    expect(rows[0]).toEqual({ user_id: USER, role: 'assistant', content: 'answer 51', model: 'gpt-4o', provider: '', timestamp: new Date(Date.parse(NOW) + 51_000).toISOString() });
    expect(rows[1]).toEqual({ user_id: USER, role: 'user', content: 'question 50', model: null, provider: '', timestamp: new Date(Date.parse(NOW) + 50_000).toISOString() });
    expect(rows.at(-1)?.content).toBe('question 2');
  });

  test('upload with no messages sends nothing', async () => {
    await syncMessagesToCloud(USER);
    expect(service.tableRequests()).toEqual([]);
  });

  test('a repeated upload adds only the new messages', async () => {
    await saveMessage('user', 'first');
    setFixedClock(Date.parse(NOW) + 1000);
    await saveMessage('assistant', 'second');
    await syncMessagesToCloud(USER);
    setFixedClock(Date.parse(NOW) + 2000);
    await saveMessage('user', 'third');
    await syncMessagesToCloud(USER);
    expect(service.tables.user_messages.map((row) => row.content)).toEqual(['second', 'first', 'third']);
  });

  test('a refusal fails with the operation name, a duplicate one included', async () => {
    await saveMessage('user', 'hi');
    service.failures.user_messages = { status: 409, code: '23505', message: 'duplicate key value violates unique constraint "user_messages_pkey"' };
    await expect(syncMessagesToCloud(USER)).rejects.toThrow('syncMessagesToCloud: duplicate key value');
    service.failures.user_messages = { status: 403, code: '42501', message: 'new row violates row-level security policy' };
    await expect(syncMessagesToCloud(USER)).rejects.toThrow('syncMessagesToCloud: new row violates row-level security policy');
  });
});

describe('deleteCloudData', () => {
  test("deletes the user's rows in every table and leaves other users' rows", async () => {
    for (const [name, rows] of Object.entries(service.tables)) {
      rows.push({ user_id: USER, key: `${name}-mine`, role: 'user', timestamp: NOW }, { user_id: 'someone-else', key: `${name}-theirs`, role: 'user', timestamp: NOW });
    }
    await deleteCloudData(USER);
    for (const rows of Object.values(service.tables)) expect(rows.map((row) => row.user_id)).toEqual(['someone-else']);
    expect(service.tableRequests().map((r) => `${r.method} ${r.path}`)).toEqual([
      `DELETE /rest/v1/user_memory?user_id=eq.${USER}`,
      `DELETE /rest/v1/user_settings?user_id=eq.${USER}`,
      `DELETE /rest/v1/user_messages?user_id=eq.${USER}`,
    ]);
  });

  test('a refused delete fails with the service message and stops there', async () => {
    service.failures.user_settings = { status: 403, message: 'permission denied for table user_settings' };
    await expect(deleteCloudData(USER)).rejects.toThrow('deleteCloudData: permission denied for table user_settings');
    expect(service.tableRequests()).toHaveLength(2);
    await expect(deleteCloudData('')).rejects.toThrow('deleteCloudData: no signed-in user id');
  });
});

describe('errors', () => {
  test.each([
    ['syncMemoryToCloud', 'user_memory', async () => { await setMemoryFile('MEMORY.md', 'x'); await syncMemoryToCloud(USER); }],
    ['syncMemoryFromCloud', 'user_memory', () => syncMemoryFromCloud(USER)],
    ['syncSettingsToCloud', 'user_settings', async () => { await setSetting('theme', 'dark'); await syncSettingsToCloud(USER); }],
    ['syncSettingsFromCloud', 'user_settings', () => syncSettingsFromCloud(USER)],
  ])('%s fails with its name and the service message', async (name, table, run) => {
    service.failures[table] = { status: 400, message: 'permission denied for table' };
    await expect(run()).rejects.toThrow(`${name}: permission denied for table`);
  });

  test('an unreachable service fails with the operation name too', async () => {
    configureServices({ supabaseUrl: `http://127.0.0.1:${await closedPort()}`, supabaseAnonKey: FAKE_ANON_KEY });
    await setMemoryFile('MEMORY.md', 'x');
    await expect(syncMemoryToCloud(USER)).rejects.toThrow(/^syncMemoryToCloud: .*fetch failed/);
  });

  test('a missing user id is refused before anything is sent', async () => {
    await expect(fullSync('')).rejects.toThrow('syncMemoryToCloud: no signed-in user id');
    expect(service.tableRequests()).toEqual([]);
  });
});

describe('fullSync', () => {
  test('uploads memory and settings, downloads both, stores the time, and returns the download counts', async () => {
    await setMemoryFile('MEMORY.md', 'device');
    await setSetting('theme', 'dark');
    service.tables.user_memory.push({ user_id: USER, key: 'TASKS.md', content: 'cloud tasks', category: 'general', updated_at: NOW, deleted_at: null });
    service.tables.user_settings.push({ user_id: USER, key: 'language', value: 'pt' }, { user_id: USER, key: 'profile_bio', value: 'Painter' });

    await expect(fullSync(USER)).resolves.toEqual({ memorySynced: 1, settingsSynced: 2 });
    expect(service.tableRequests().map((r) => `${r.method} ${new URL(r.path, service.url).pathname}`)).toEqual([
      'POST /rest/v1/user_memory',
      'POST /rest/v1/user_settings',
      'GET /rest/v1/user_memory',
      'GET /rest/v1/user_settings',
    ]);
    expect(await getLastSyncTime(USER)).toBe(NOW);
  });

  test('returns 0 and 0 when the cloud holds nothing new, and still stores the time', async () => {
    await setMemoryFile('MEMORY.md', 'device');
    await setSetting('theme', 'dark');
    await expect(fullSync(USER)).resolves.toEqual({ memorySynced: 0, settingsSynced: 0 });
    expect(await getLastSyncTime(USER)).toBe(NOW);
  });

  test('the first failure ends it: what was uploaded stays, nothing is downloaded, no time is stored', async () => {
    await setMemoryFile('MEMORY.md', 'device');
    await setSetting('theme', 'dark');
    service.failures.user_settings = { status: 400, message: 'boom' };
    await expect(fullSync(USER)).rejects.toThrow('syncSettingsToCloud: boom');
    expect(service.tables.user_memory).toHaveLength(1);
    expect(service.tableRequests()).toHaveLength(2);
    expect(await getLastSyncTime(USER)).toBeNull();
  });
});
