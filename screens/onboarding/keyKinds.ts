// Which setting a pasted key belongs to, told by how it begins. The first
// matching prefix wins, and the longer Anthropic prefixes come first because
// each of them also begins with the next one ("sk-ant-oat01-" → "sk-ant-" → "sk-").
import type { CredentialSetting } from '../../storage/sqlite';

export type KeySetting = Extract<CredentialSetting, 'anthropic_oauth_token' | 'anthropic_api_key' | 'openai_api_key' | 'google_api_key'>;

export interface KeyKind {
  prefix: string;
  setting: KeySetting;
  /** How the hint line names the kind. */
  label: string;
}

export const KEY_KINDS: readonly KeyKind[] = [
  { prefix: 'sk-ant-oat01-', setting: 'anthropic_oauth_token', label: 'Claude OAuth' },
  { prefix: 'sk-ant-', setting: 'anthropic_api_key', label: 'Claude API' },
  { prefix: 'sk-', setting: 'openai_api_key', label: 'OpenAI' },
  { prefix: 'AIza', setting: 'google_api_key', label: 'Gemini' },
];

/** A key that matches no prefix is taken for an OpenAI-compatible key. */
export const FALLBACK_KEY_SETTING: KeySetting = 'openai_api_key';

/** The setting for a key that has already been trimmed. */
export function keySettingFor(trimmedKey: string): KeySetting {
  return KEY_KINDS.find((kind) => trimmedKey.startsWith(kind.prefix))?.setting ?? FALLBACK_KEY_SETTING;
}

export const ACCEPTED_KEYS_HINT = `Accepts: ${KEY_KINDS.map((kind) => `${kind.prefix}... (${kind.label})`).join(' · ')}`;
