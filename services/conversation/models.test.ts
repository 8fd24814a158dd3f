import { describe, expect, test } from 'vitest';
import {
  MODEL_ALIASES,
  MODEL_COMMANDS,
  MODEL_PICKER,
  displayLabelForModel,
  isPickerRowSelectable,
  pickerRowDescription,
  providerForModel,
  resolveModelAlias,
  statusLabelForModel,
  type FilledCredentials,
} from './models';

describe('resolveModelAlias', () => {
  test.each([
    ['opus', 'claude-opus-4-6-20250605'],
    ['  Opus4.6 ', 'claude-opus-4-6-20250605'],
    ['SONNET', 'claude-sonnet-4-5-20250514'],
    ['haiku3', 'claude-haiku-3-5-20241022'],
    ['gpt4', 'gpt-4o-2024-11-20'],
    ['mini', 'gpt-4o-mini-2024-07-18'],
    ['o3', 'o3-mini-2025-01-31'],
    ['flash', 'gemini-2.5-flash'],
    ['auto', 'auto'],
    // Not an alias: the word itself, trimmed, is the id.
    ['llama', 'llama'],
    [' qwen2.5:7b ', 'qwen2.5:7b'],
    // Names inherited by every object are not aliases.
    ['constructor', 'constructor'],
    ['__proto__', '__proto__'],
  ])('%j → %s', (word, id) => {
    expect(resolveModelAlias(word)).toBe(id);
  });

  test('every alias names a row of the /model command table', () => {
    const ids = new Set(MODEL_COMMANDS.map((row) => row.id));
    for (const id of Object.values(MODEL_ALIASES)) expect(ids.has(id)).toBe(true);
  });
});

describe('providerForModel', () => {
  test.each([
    ['claude-opus-4-6-20250605', 'anthropic'],
    ['claude-sonnet-4-20250514', 'anthropic'],
    ['gpt-4o-mini-2024-07-18', 'openai'],
    ['o3-mini-2025-01-31', 'openai'],
    ['o3-pro', 'openai'],
    ['gemini-2.5-flash', 'google'],
    ['llama', 'google'],
    ['auto', 'google'],
    ['', 'google'],
    // Only the start of the id counts.
    ['my-claude', 'google'],
  ])('%s → %s', (id, provider) => {
    expect(providerForModel(id)).toBe(provider);
  });
});

describe('labels', () => {
  test.each([
    ['claude-opus-4-6-20250605', 'Claude Opus 4'],
    ['claude-sonnet-4-5-20250514', 'Claude Sonnet 4'],
    ['claude-haiku-3-5-20241022', 'Claude Haiku'],
    ['gpt-4o-mini-2024-07-18', 'GPT-4o Mini'],
    ['gpt-4o-2024-11-20', 'GPT-4o'],
    ['o3-pro', 'o3-mini'],
    ['gemini-2.5-flash', 'Gemini Flash'],
    ['llama3', 'llama3'],
  ])('display label of %s is %s', (id, label) => {
    expect(displayLabelForModel(id)).toBe(label);
  });

  test.each([
    ['auto', 'Auto'],
    ['claude-opus-4-20250514', 'Claude Opus 4'],
    ['gpt-4o-mini-2024-07-18', 'GPT-4o Mini'],
    ['gemini-2.5-flash', 'Gemini Flash'],
    // The /model command's ids are not in the status table and show as they are.
    ['claude-opus-4-6-20250605', 'claude-opus-4-6-20250605'],
    ['llama', 'llama'],
  ])('status label of %s is %s', (id, label) => {
    expect(statusLabelForModel(id)).toBe(label);
  });
});

describe('model picker', () => {
  const selectable = (credentials: FilledCredentials) =>
    MODEL_PICKER.filter((row) => isPickerRowSelectable(row, credentials)).map((row) => row.id);

  test.each<[string, FilledCredentials, string[]]>([
    ['nothing filled in', {}, ['auto', 'gemini-2.5-flash']],
    ['blank fields', { anthropicApiKey: '  ', openaiApiKey: '' }, ['auto', 'gemini-2.5-flash']],
    [
      'an Anthropic OAuth token',
      { anthropicOauthToken: 't' },
      ['auto', 'claude-opus-4-20250514', 'claude-sonnet-4-20250514', 'gemini-2.5-flash'],
    ],
    [
      'an OpenAI session token',
      { openaiSessionToken: 's' },
      ['auto', 'gpt-4o-2024-11-20', 'gpt-4o-mini-2024-07-18', 'o3-mini-2025-01-31', 'gemini-2.5-flash'],
    ],
  ])('with %s the selectable rows are %j', (_name, credentials, ids) => {
    expect(selectable(credentials)).toEqual(ids);
  });

  test('the Gemini row says whose key answers', () => {
    const gemini = MODEL_PICKER.find((row) => row.id === 'gemini-2.5-flash')!;
    expect(pickerRowDescription(gemini, {})).toBe('Free via backend');
    expect(pickerRowDescription(gemini, { googleApiKey: 'k' })).toBe('Your key');
    expect(pickerRowDescription(MODEL_PICKER[0]!, { googleApiKey: 'k' })).toBe('Best available');
  });
});
