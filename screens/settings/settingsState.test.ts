// The settings screen reads its stored values once, when it is created; a
// slow store (the keyring under load) must not overwrite what the user typed
// in the meantime.
import { afterEach, beforeEach, describe, expect, test } from 'vitest';
import { resetStore, useFreshStore, type FreshStore } from '../../testing/freshStore';
import { setSetting, useCredentialStore } from '../../storage/sqlite';
import { getSyncConfig, saveSyncConfig } from '../../services/account/syncConfig';
import { createSettingsState, loadSettings, storeSyncSwitch } from './settingsState';

let store: FreshStore;

beforeEach(() => {
  store = useFreshStore();
});
afterEach(resetStore);

describe('loading the stored settings', () => {
  test('fills every field the user has not touched', async () => {
    await setSetting('google_api_key', 'AIza-stored');
    await setSetting('openai_api_key', 'sk-stored');
    await setSetting('prefer_online', 'true');
    await setSetting('selected_model', 'gpt-4o');
    const state = createSettingsState();
    await loadSettings(state);
    expect(state.keys.value).toMatchObject({ googleKey: 'AIza-stored', openaiKey: 'sk-stored', anthropicKey: '' });
    expect(state.preferOnline.value).toBe(true);
    expect(state.chosenModel.value).toBe('gpt-4o');
  });

  test('keeps what the user typed before the stored values arrived', async () => {
    await setSetting('google_api_key', 'AIza-stored');
    await setSetting('openai_api_key', 'sk-stored');
    await setSetting('selected_model', 'gpt-4o');
    await saveSyncConfig({ endpoint: 'https://stored.example', apiKey: 'stored-sync', enabled: false, lastSyncTs: '', syncInterval: 0 });
    const state = createSettingsState();
    const loading = loadSettings(state);
    state.keys.value = { ...state.keys.value, googleKey: 'AIza-typed' };
    state.chosenModel.value = 'claude-sonnet';
    state.syncEndpoint.value = 'https://typed.example';
    await loading;
    expect(state.keys.value).toMatchObject({ googleKey: 'AIza-typed', openaiKey: 'sk-stored' });
    expect(state.chosenModel.value).toBe('claude-sonnet');
    expect(state.syncEndpoint.value).toBe('https://typed.example');
    expect(state.syncKey.value).toBe('stored-sync');
  });
});

describe('changes made while the keyring is still being read', () => {
  /** A slow keyring: reads wait until the returned function lets them go. */
  function holdKeyringReads(store: FreshStore): () => void {
    let release = () => undefined as void;
    const gate = new Promise<void>((resolve) => (release = resolve));
    const { credentials } = store;
    useCredentialStore({
      ...credentials,
      get: async (key) => (await gate, credentials.get(key)),
      getMany: async (keys) => (await gate, credentials.getMany(keys)),
    });
    return release;
  }

  test('a switch turned on and off again, and a model chosen and chosen back, stay as the user left them', async () => {
    await setSetting('prefer_online', 'true');
    await setSetting('selected_model', 'gpt-4o');
    const release = holdKeyringReads(store);
    const state = createSettingsState();
    const loading = loadSettings(state);
    state.preferOnline.value = true;
    state.preferOnline.value = false;
    state.chosenModel.value = 'claude-sonnet';
    state.chosenModel.value = 'auto';
    release();
    await loading;
    expect([state.preferOnline.value, state.chosenModel.value]).toEqual([false, 'auto']);
  });

  test('the cloud switch turned on keeps the stored endpoint and key, in the store and on screen', async () => {
    await saveSyncConfig({ endpoint: 'https://stored.example', apiKey: 'stored-sync', enabled: false, lastSyncTs: '', syncInterval: 0 });
    const release = holdKeyringReads(store);
    const state = createSettingsState();
    const loading = loadSettings(state);
    const switching = storeSyncSwitch(state, true);
    release();
    await Promise.all([loading, switching]);
    expect(await getSyncConfig()).toMatchObject({ enabled: true, endpoint: 'https://stored.example', apiKey: 'stored-sync' });
    expect([state.syncEnabled.value, state.syncEndpoint.value, state.syncKey.value]).toEqual([true, 'https://stored.example', 'stored-sync']);
  });
});
