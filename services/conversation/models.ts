// The online models the user can choose and the names they are shown under.
// The tables are plain data in display order; the rules below map a model id
// to its provider and to a label. On-device models live in the WebLLM table.
import type { ProviderId } from './providers/types';

export type { ProviderId };

/** Which credential a picker row needs before it can be chosen; null means none. */
export type PickerRequirement = 'anthropic' | 'openai' | null;

export interface ModelPickerRow {
  id: string;
  label: string;
  description: string;
  requires: PickerRequirement;
  /** Shown in place of `description` when a Google API key is filled in. */
  descriptionWithGoogleKey?: string;
}

export const MODEL_PICKER: readonly ModelPickerRow[] = Object.freeze([
  { id: 'auto', label: '🔄 Auto', description: 'Best available', requires: null },
  {
    id: 'claude-opus-4-20250514',
    label: '🟣 Claude Opus 4',
    description: 'Most powerful reasoning',
    requires: 'anthropic',
  },
  {
    id: 'claude-sonnet-4-20250514',
    label: '🟣 Claude Sonnet 4',
    description: 'Best balance of quality & speed',
    requires: 'anthropic',
  },
  { id: 'gpt-4o-2024-11-20', label: '🟢 GPT-4o', description: 'OpenAI flagship', requires: 'openai' },
  { id: 'gpt-4o-mini-2024-07-18', label: '🟢 GPT-4o Mini', description: 'Fast & cheap', requires: 'openai' },
  { id: 'o3-mini-2025-01-31', label: '🟢 o3-mini', description: 'OpenAI reasoning', requires: 'openai' },
  {
    id: 'gemini-2.5-flash',
    label: '🔵 Gemini 2.5 Flash',
    description: 'Free via backend',
    descriptionWithGoogleKey: 'Your key',
    requires: null,
  },
]);

/** The credential fields of the settings screen as currently filled in. */
export interface FilledCredentials {
  anthropicOauthToken?: string;
  anthropicApiKey?: string;
  openaiApiKey?: string;
  openaiSessionToken?: string;
  googleApiKey?: string;
}

function filled(value: string | undefined): boolean {
  return typeof value === 'string' && value.trim() !== '';
}

export function isPickerRowSelectable(row: ModelPickerRow, credentials: FilledCredentials): boolean {
  switch (row.requires) {
    case 'anthropic':
      return filled(credentials.anthropicOauthToken) || filled(credentials.anthropicApiKey);
    case 'openai':
      return filled(credentials.openaiApiKey) || filled(credentials.openaiSessionToken);
    default:
      return true;
  }
}

export function pickerRowDescription(row: ModelPickerRow, credentials: FilledCredentials): string {
  return row.descriptionWithGoogleKey !== undefined && filled(credentials.googleApiKey)
    ? row.descriptionWithGoogleKey
    : row.description;
}

export interface StatusLabelRow {
  id: string;
  label: string;
}

/** The chat header's name for the selected model. */
export const STATUS_LABELS: readonly StatusLabelRow[] = Object.freeze([
  { id: 'auto', label: 'Auto' },
  { id: 'claude-opus-4-20250514', label: 'Claude Opus 4' },
  { id: 'claude-sonnet-4-20250514', label: 'Claude Sonnet 4' },
  { id: 'gpt-4o-2024-11-20', label: 'GPT-4o' },
  { id: 'gpt-4o-mini-2024-07-18', label: 'GPT-4o Mini' },
  { id: 'o3-mini-2025-01-31', label: 'o3-mini' },
  { id: 'gemini-2.5-flash', label: 'Gemini Flash' },
]);

export interface ModelCommandRow {
  id: string;
  name: string;
}

/** The rows listed by the "/model" chat command. Its Claude ids differ from the picker's. */
export const MODEL_COMMANDS: readonly ModelCommandRow[] = Object.freeze([
  { id: 'auto', name: '🔄 Auto' },
  { id: 'claude-opus-4-6-20250605', name: '🟣 Claude 4.6 Opus' },
  { id: 'claude-sonnet-4-5-20250514', name: '🟣 Claude 4.5 Sonnet' },
  { id: 'claude-haiku-3-5-20241022', name: '🟣 Claude 3.5 Haiku' },
  { id: 'gpt-4o-2024-11-20', name: '🟢 GPT-4o' },
  { id: 'gpt-4o-mini-2024-07-18', name: '🟢 GPT-4o Mini' },
  { id: 'o3-mini-2025-01-31', name: '🟢 o3-mini' },
  { id: 'gemini-2.5-flash', name: '🔵 Gemini 2.5 Flash' },
]);

/** Words accepted by "/model {alias}", lower-case. */
export const MODEL_ALIASES: Readonly<Record<string, string>> = Object.freeze({
  auto: 'auto',
  opus: 'claude-opus-4-6-20250605',
  opus4: 'claude-opus-4-6-20250605',
  'opus4.6': 'claude-opus-4-6-20250605',
  sonnet: 'claude-sonnet-4-5-20250514',
  sonnet4: 'claude-sonnet-4-5-20250514',
  'sonnet4.5': 'claude-sonnet-4-5-20250514',
  haiku: 'claude-haiku-3-5-20241022',
  haiku3: 'claude-haiku-3-5-20241022',
  gpt4o: 'gpt-4o-2024-11-20',
  'gpt-4o': 'gpt-4o-2024-11-20',
  gpt4: 'gpt-4o-2024-11-20',
  'gpt4o-mini': 'gpt-4o-mini-2024-07-18',
  mini: 'gpt-4o-mini-2024-07-18',
  o3: 'o3-mini-2025-01-31',
  'o3-mini': 'o3-mini-2025-01-31',
  gemini: 'gemini-2.5-flash',
  flash: 'gemini-2.5-flash',
});

// Tested in this order: every mini id also contains "gpt-4o".
const DISPLAY_LABELS: readonly (readonly [string, string])[] = [
  ['opus', 'Claude Opus 4'],
  ['sonnet', 'Claude Sonnet 4'],
  ['haiku', 'Claude Haiku'],
  ['gpt-4o-mini', 'GPT-4o Mini'],
  ['gpt-4o', 'GPT-4o'],
  ['o3', 'o3-mini'],
  ['gemini', 'Gemini Flash'],
];

/** The provider that serves a chosen model; ids no table lists go to Google. */
export function providerForModel(id: string): ProviderId {
  if (id.startsWith('claude')) return 'anthropic';
  if (id.startsWith('gpt') || id.startsWith('o3')) return 'openai';
  return 'google';
}

/** The header's label for the model that answered, or the id itself. */
export function displayLabelForModel(id: string): string {
  for (const [needle, label] of DISPLAY_LABELS) {
    if (id.includes(needle)) return label;
  }
  return id;
}

/** The header's label for the selected model, or the id itself when the table lacks it. */
export function statusLabelForModel(id: string): string {
  return STATUS_LABELS.find((row) => row.id === id)?.label ?? id;
}

/**
 * The model id for a word typed after "/model": its alias when the lower-cased,
 * trimmed word is one, otherwise the trimmed word taken as an id.
 */
export function resolveModelAlias(word: string): string {
  const trimmed = word.trim();
  const key = trimmed.toLowerCase();
  return Object.hasOwn(MODEL_ALIASES, key) ? (MODEL_ALIASES[key] as string) : trimmed;
}
