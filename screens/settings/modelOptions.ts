// The model options of the settings screen, in display order. Whether one is
// available follows the key fields as typed, not the stored keys.

export interface KeyFields {
  claudeToken: string;
  anthropicKey: string;
  sessionToken: string;
  openaiKey: string;
  googleKey: string;
}

export const EMPTY_KEY_FIELDS: KeyFields = { claudeToken: '', anthropicKey: '', sessionToken: '', openaiKey: '', googleKey: '' };

export interface ModelOption {
  id: string;
  label: string;
  description: string;
  available: boolean;
}

const filled = (text: string) => text.trim() !== '';

export function modelOptions(fields: KeyFields): ModelOption[] {
  const claude = filled(fields.claudeToken) || filled(fields.anthropicKey);
  const openai = filled(fields.openaiKey) || filled(fields.sessionToken);
  return [
    { id: 'auto', label: '🔄 Auto', description: 'Best available', available: true },
    { id: 'claude-opus-4-20250514', label: '🟣 Claude Opus 4', description: 'Most powerful reasoning', available: claude },
    { id: 'claude-sonnet-4-20250514', label: '🟣 Claude Sonnet 4', description: 'Best balance of quality & speed', available: claude },
    { id: 'gpt-4o-2024-11-20', label: '🟢 GPT-4o', description: 'OpenAI flagship', available: openai },
    { id: 'gpt-4o-mini-2024-07-18', label: '🟢 GPT-4o Mini', description: 'Fast & cheap', available: openai },
    { id: 'o3-mini-2025-01-31', label: '🟢 o3-mini', description: 'OpenAI reasoning', available: openai },
    { id: 'gemini-2.5-flash', label: '🔵 Gemini 2.5 Flash', description: filled(fields.googleKey) ? 'Your key' : 'Free via backend', available: true },
  ];
}
