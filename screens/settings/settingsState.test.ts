// The settings screen reads its stored values once, when it is created; a
// slow store (the keyring under load) must not overwrite what the user typed
// in the meantime.
import { afterEach, beforeEach, describe, expect, test } from 'vitest';
import { resetStore, useFreshStore } from '../../testing/freshStore';
import { setSetting } from '../../storage/sqlite';
import { saveSyncConfig } from '../../services/account/syncConfig';
import { createSettingsState, loadSettings } from './settingsState';

beforeEach(() => {
  useFreshStore();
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
