// "🔑 API Keys (BYOK)": the five masked key fields and "Save & Verify Keys".
import { useState } from 'preact/hooks';
import { failureText } from '../../platform/failure';
import { showAlert } from '../ui/dialogs';
import type { KeyFields } from './modelOptions';
import { Field, Hint, Section } from './parts';
import { saveAndVerifyKeys } from './saveKeys';
import type { SettingsState } from './settingsState';

const FIELDS: { field: keyof KeyFields; label: string; hint?: string; placeholder: string }[] = [
  {
    field: 'claudeToken',
    label: 'Claude Account Token (Pro/Max)',
    hint: 'Free with Claude Pro/Max subscription. Run "claude setup-token" in terminal to get it.',
    placeholder: 'sk-ant-oat01-...',
  },
  { field: 'anthropicKey', label: 'Anthropic API Key (pay-per-use)', placeholder: 'sk-ant-api03-...' },
  {
    field: 'sessionToken',
    label: 'ChatGPT Session Token (Plus/Pro)',
    hint: 'Free with ChatGPT Plus/Pro. Get token from browser DevTools → Application → Cookies → __Secure-next-auth.session-token',
    placeholder: 'eyJhbGciOi...',
  },
  {
    field: 'openaiKey',
    label: 'OpenAI API Key (voice + chat)',
    hint: 'Required for voice transcription (Whisper). Also used for GPT-4o chat.',
    placeholder: 'sk-proj-...',
  },
  { field: 'googleKey', label: 'Google (Gemini)', placeholder: 'AIza...' },
];

export function KeysSection({ state }: { state: SettingsState }) {
  const [saving, setSaving] = useState(false);
  const keys = state.keys.value;

  const save = async () => {
    setSaving(true);
    try {
      const report = await saveAndVerifyKeys({ ...state.keys.value, preferOnline: state.preferOnline.value, chosenModel: state.chosenModel.value });
      showAlert(report.title, report.message);
    } catch (error) {
      showAlert('Error', failureText(error));
    } finally {
      setSaving(false);
    }
  };

  return (
    <Section title="🔑 API Keys (BYOK)">
      <Hint>Add your own keys for unlimited online AI. Keys stay on your device only.</Hint>
      {state.credentialNotice.value ? (
        <p class="cv-notice" role="note">
          ⚠️ {state.credentialNotice.value}
        </p>
      ) : null}
      {FIELDS.map(({ field, label, hint, placeholder }) => (
        <Field
          key={field}
          id={`cv-key-${field}`}
          label={label}
          hint={hint}
          placeholder={placeholder}
          value={keys[field]}
          onInput={(value) => (state.keys.value = { ...state.keys.value, [field]: value })}
        />
      ))}
      <button type="button" class="cv-button cv-button-accent" style={{ marginTop: 16 }} disabled={saving} onClick={() => void save()}>
        {saving ? '🔄 Verifying...' : '🔑 Save & Verify Keys'}
      </button>
    </Section>
  );
}
