// "🧠 AI Routing": the "Prefer online AI" switch and the model options,
// whose availability follows the key fields as typed. Both are stored the
// moment they change.
import { failureText } from '../../platform/failure';
import { setSetting } from '../../storage/sqlite';
import { modelOptions } from './modelOptions';
import { Hint, Section, Switch } from './parts';
import type { SettingsState } from './settingsState';

export function RoutingSection({ state }: { state: SettingsState }) {
  const options = modelOptions(state.keys.value);
  const choose = (id: string) => {
    state.chosenModel.value = id;
    setSetting('selected_model', id).catch((error: unknown) => console.warn('[Settings] Could not store the model choice:', failureText(error)));
  };
  // Stored at once, like the model choice: routing reads it for the next message.
  const preferOnline = (next: boolean) => {
    state.preferOnline.value = next;
    setSetting('prefer_online', next ? 'true' : 'false').catch((error: unknown) =>
      console.warn('[Settings] Could not store "Prefer online AI":', failureText(error)),
    );
  };
  return (
    <Section title="🧠 AI Routing">
      <Switch label="Prefer online AI" checked={state.preferOnline.value} onChange={preferOnline} />
      <Hint>When on, always uses online AI (Claude/GPT) for answers. When off, simple questions go to local AI.</Hint>
      <p id="cv-model-label" class="cv-label" style={{ marginTop: 16 }}>
        🧠 Model
      </p>
      <div class="cv-options" role="radiogroup" aria-labelledby="cv-model-label">
        {options.map((option) => {
          const selected = state.chosenModel.value === option.id;
          return (
            <button
              key={option.id}
              type="button"
              role="radio"
              class="cv-option"
              aria-checked={selected}
              aria-disabled={!option.available}
              onClick={() => option.available && choose(option.id)}
            >
              <span class="cv-option-text">
                <span class="cv-option-label">
                  {option.label}
                  {option.available ? '' : ' 🔒'}
                </span>
                <span class="cv-option-description">{option.available ? option.description : 'Add key to unlock'}</span>
              </span>
              {selected ? (
                <span class="cv-option-check" aria-hidden="true">
                  ✓
                </span>
              ) : null}
            </button>
          );
        })}
      </div>
    </Section>
  );
}
