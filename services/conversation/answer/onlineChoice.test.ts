import { describe, expect, test } from 'vitest';
import { chooseOnlineProvider, type OnlineChoice, type StoredCredentials } from './onlineChoice';

const none: StoredCredentials = {
  selectedModel: 'auto',
  anthropicOauthToken: '',
  openaiSessionToken: '',
  anthropicApiKey: '',
  openaiApiKey: '',
  googleApiKey: '',
};

describe('chooseOnlineProvider', () => {
  test.each<[string, Partial<StoredCredentials>, OnlineChoice]>([
    ['auto without credentials → Google, nothing sent', {}, { provider: 'google', options: { apiKey: '', oauthToken: '' } }],
    ['auto with an Anthropic key', { anthropicApiKey: 'sk-ant' }, { provider: 'anthropic', options: { apiKey: 'sk-ant', oauthToken: '' } }],
    ['auto with a Claude account token', { anthropicOauthToken: 'tok' }, { provider: 'anthropic', options: { apiKey: '', oauthToken: 'tok' } }],
    ['auto, Anthropic wins over OpenAI', { anthropicApiKey: 'sk-ant', openaiApiKey: 'sk-oa' }, { provider: 'anthropic', options: { apiKey: 'sk-ant', oauthToken: '' } }],
    ['auto with an OpenAI key', { openaiApiKey: 'sk-oa', googleApiKey: 'g' }, { provider: 'openai', options: { apiKey: 'sk-oa', oauthToken: '' } }],
    ['auto with only an OpenAI session token: never sent', { openaiSessionToken: 'sess' }, { provider: 'openai', options: { apiKey: '', oauthToken: '' } }],
    ['auto with a Google key', { googleApiKey: 'g' }, { provider: 'google', options: { apiKey: 'g', oauthToken: '' } }],
    [
      'GPT chosen with only an Anthropic key: the key stays away from OpenAI',
      { selectedModel: 'gpt-4o-2024-11-20', anthropicApiKey: 'sk-ant' },
      { provider: 'openai', options: { model: 'gpt-4o-2024-11-20', apiKey: '', oauthToken: '' } },
    ],
    [
      'o3 chosen',
      { selectedModel: 'o3-mini-2025-01-31', openaiApiKey: 'sk-oa' },
      { provider: 'openai', options: { model: 'o3-mini-2025-01-31', apiKey: 'sk-oa', oauthToken: '' } },
    ],
    [
      'Claude chosen: the account token goes along whatever the key',
      { selectedModel: 'claude-sonnet-4-5-20250514', anthropicOauthToken: 'tok', anthropicApiKey: 'sk-ant' },
      { provider: 'anthropic', options: { model: 'claude-sonnet-4-5-20250514', apiKey: 'sk-ant', oauthToken: 'tok' } },
    ],
    ['an unknown id goes to Google', { selectedModel: 'foo', googleApiKey: 'g' }, { provider: 'google', options: { model: 'foo', apiKey: 'g', oauthToken: '' } }],
  ])('%s', (_name, stored, expected) => {
    expect(chooseOnlineProvider({ ...none, ...stored })).toEqual(expected);
  });
});
