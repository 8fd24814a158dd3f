import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import { getSetting } from '../../storage/sqlite';
import { resetStore, useFreshStore, type FreshStore } from '../../testing/freshStore';
import { ACCEPTED_KEYS_HINT } from './keyKinds';
import { saveKey } from './saveKey';

const KEY_SETTINGS = ['anthropic_oauth_token', 'anthropic_api_key', 'openai_api_key', 'google_api_key'] as const;

let store: FreshStore;

beforeEach(() => {
  store = useFreshStore();
});

afterEach(() => {
  resetStore();
  vi.restoreAllMocks();
});

async function storedKeys(): Promise<Record<string, string>> {
  const found: Record<string, string> = {};
  for (const setting of KEY_SETTINGS) {
    const value = await store.credentials.get(setting);
    if (value !== null) found[setting] = value;
  }
  return found;
}

describe('saveKey', () => {
  test.each([
    ['sk-ant-oat01-abcdef', 'anthropic_oauth_token', 'sk-ant-oat01-abcdef'],
    ['sk-ant-api03-abcdef', 'anthropic_api_key', 'sk-ant-api03-abcdef'],
    ['sk-ant-oat02-abcdef', 'anthropic_api_key', 'sk-ant-oat02-abcdef'],
    ['sk-proj-abcdef', 'openai_api_key', 'sk-proj-abcdef'],
    ['AIzaSyAbcdef', 'google_api_key', 'AIzaSyAbcdef'],
    ['aizaSyAbcdef', 'openai_api_key', 'aizaSyAbcdef'],
    ['gsk_abcdef', 'openai_api_key', 'gsk_abcdef'],
    ['  \tsk-ant-oat01-padded \n', 'anthropic_oauth_token', 'sk-ant-oat01-padded'],
  ])('%j is stored trimmed under %s, and nowhere else', async (typed, setting, stored) => {
    expect(await saveKey(typed)).toBe('saved');
    expect(await storedKeys()).toEqual({ [setting]: stored });
    // A credential setting never reaches local storage.
    expect(store.storage.length).toBe(0);
  });

  test.each(['', '   ', '\n\t'])('a blank key (%j) stores nothing', async (typed) => {
    expect(await saveKey(typed)).toBe('blank');
    expect(await storedKeys()).toEqual({});
  });

  test('a store that refuses the key reports it without the key in the log', async () => {
    const errors = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const refuse = () => Promise.reject(new Error('The keyring is locked'));
    expect(await saveKey('sk-secret-value', refuse)).toBe('refused');
    expect(JSON.stringify(errors.mock.calls)).toContain('The keyring is locked');
    expect(JSON.stringify(errors.mock.calls)).not.toContain('sk-secret-value');
    expect(await getSetting('openai_api_key')).toBeNull();
  });
});

test('the hint lists the accepted forms in the order they are tested', () => {
  expect(ACCEPTED_KEYS_HINT).toBe('Accepts: sk-ant-oat01-... (Claude OAuth) · sk-ant-... (Claude API) · sk-... (OpenAI) · AIza... (Gemini)');
});
