// The key step: links to the providers' key pages, the key field, "Save &
// Start", the way out without a key, and a private model on this computer
// (the smallest of the catalogue, downloaded while the user is in Chat).
import { useEffect, useRef, useState } from 'preact/hooks';
import { smallestCatalogueModel, startSmallestModel } from '../../services/conversation/modelLibrary';
import { showAlert } from '../ui/dialogs';
import { KEY_PROVIDERS, TEXTS } from './content';
import { ACCEPTED_KEYS_HINT } from './keyKinds';
import { saveKey } from './saveKey';

export function KeyStep({ onComplete }: { onComplete: () => void | Promise<void> }) {
  const [key, setKey] = useState('');
  const [saving, setSaving] = useState(false);
  const blank = key.trim() === '';
  const privateModel = smallestCatalogueModel();
  const title = useRef<HTMLHeadingElement>(null);
  // Arriving here by keyboard, focus starts at the step's title, before the provider links.
  useEffect(() => title.current?.focus(), []);

  const save = async () => {
    if (saving) return;
    if (blank) {
      showAlert(TEXTS.noKeyTitle, TEXTS.noKeyMessage);
      return;
    }
    setSaving(true);
    const outcome = await saveKey(key);
    if (outcome === 'saved') await onComplete();
    else showAlert(TEXTS.saveErrorTitle, TEXTS.saveErrorMessage);
    setSaving(false);
  };

  return (
    <main class="cv-onboarding cv-onboarding-key" aria-labelledby="cv-key-title">
      <div class="cv-onboarding-emoji" aria-hidden="true">
        🔑
      </div>
      <h1 id="cv-key-title" ref={title} tabIndex={-1} class="cv-onboarding-title">
        {TEXTS.keyTitle}
      </h1>
      <div class="cv-key-providers">
        {KEY_PROVIDERS.map((provider) => (
          <a
            key={provider.name}
            class="cv-key-provider"
            href={provider.keyPage}
            target="_blank"
            rel="noopener noreferrer"
            aria-label={`${provider.name} (${provider.tag}): get an API key`}
          >
            <span class="cv-key-provider-emoji" aria-hidden="true">
              {provider.emoji}
            </span>
            <span class="cv-key-provider-name">{provider.name}</span>
            <span class="cv-key-provider-tag" style={{ color: provider.tagColor }}>
              {provider.tag}
            </span>
          </a>
        ))}
      </div>
      <p class="cv-key-hint">{ACCEPTED_KEYS_HINT}</p>
      <form
        class="cv-key-form"
        onSubmit={(event) => {
          event.preventDefault();
          void save();
        }}
      >
        <input
          class="cv-key-input"
          type="password"
          aria-label="API key"
          placeholder={TEXTS.keyPlaceholder}
          value={key}
          onInput={(event) => setKey(event.currentTarget.value)}
          autocomplete="off"
          autocapitalize="off"
          autocorrect="off"
          spellcheck={false}
        />
        <button type="submit" class={`cv-onboarding-primary${blank ? ' cv-onboarding-primary-blank' : ''}`} disabled={saving}>
          {saving ? TEXTS.saving : TEXTS.save}
        </button>
      </form>
      <button type="button" class="cv-key-skip" onClick={() => void onComplete()} disabled={saving}>
        {TEXTS.skipForNow}
      </button>
      {privateModel !== null && (
        <button
          type="button"
          class="cv-key-skip cv-key-private"
          disabled={saving}
          onClick={() => {
            // The download goes on in the background; Chat shows its progress and loads the model when it is verified.
            void startSmallestModel();
            void onComplete();
          }}
        >
          {TEXTS.usePrivateModel}
        </button>
      )}
      <p class="cv-key-note">{TEXTS.note}</p>
    </main>
  );
}
