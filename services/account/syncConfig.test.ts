import { afterEach, beforeEach, expect, test } from 'vitest';
import { getSetting, setSetting } from '../../storage/sqlite';
import { resetStore, useFreshStore, type FreshStore } from '../../testing/freshStore';
import { getSyncConfig, saveSyncConfig } from './syncConfig';

let store: FreshStore;

beforeEach(() => {
  store = useFreshStore();
});

afterEach(resetStore);

test('a fresh store reads as sync off with no endpoint, key or last copy', async () => {
  expect(await getSyncConfig()).toEqual({ enabled: false, endpoint: '', apiKey: '' });
});

test('the configuration is stored, the key only in the credential store, and the last copy is the account\'s own', async () => {
  await saveSyncConfig({ enabled: true, endpoint: 'https://sync.example/sync', apiKey: 'key-123', lastSyncTs: 'ignored', syncInterval: 30 });
  await setSetting('user_id', 'user-1');
  await setSetting('last_sync_user-1', '2025-03-01T08:00:00.000Z');
  expect(await getSyncConfig()).toEqual({ enabled: true, endpoint: 'https://sync.example/sync', apiKey: 'key-123', lastSyncTs: '2025-03-01T08:00:00.000Z' });
  expect(await getSetting('sync_interval')).toBe('30');
  expect(await store.credentials.get('sync_api_key')).toBe('key-123');
  const local = Array.from({ length: store.storage.length }, (_, i) => store.storage.getItem(store.storage.key(i)!)).join('\n');
  expect(local).not.toContain('key-123');

  await saveSyncConfig({ enabled: false, endpoint: 'https://sync.example/sync', apiKey: 'key-123', lastSyncTs: '', syncInterval: 0 });
  expect((await getSyncConfig()).enabled).toBe(false);
});
