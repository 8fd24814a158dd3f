// The suggestion dialog: name and description over a dark overlay. Cancel,
// Escape or a click on the overlay close it and keep what was typed; while
// the suggestion is being sent it shows "Sending..." and stays open.
import { useEffect, useRef } from 'preact/hooks';
import { dialogOpen } from '../ui/dialogs';
import { wrapTabInside } from '../ui/focusTrap';
import type { IntegrationsModel } from './integrationsModel';

export function SuggestDialog({ model, onSubmit }: { model: IntegrationsModel; onSubmit: () => void }) {
  const panel = useRef<HTMLDivElement>(null);
  const nameField = useRef<HTMLInputElement>(null);
  const { suggestName, suggestDescription, sending } = model;

  useEffect(() => {
    const opener = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    nameField.current?.focus();
    const onKey = (event: KeyboardEvent) => {
      // An alert on top of this dialog (the shared host) handles its own keys.
      const root = panel.current;
      if (!root || dialogOpen.value || event.defaultPrevented) return;
      if (event.key === 'Escape') {
        event.preventDefault();
        model.closeDialog();
      } else {
        wrapTabInside(root, event);
      }
    };
    document.addEventListener('keydown', onKey);
    return () => {
      document.removeEventListener('keydown', onKey);
      if (opener?.isConnected) opener.focus();
    };
  }, [model]);

  const submit = (event: Event) => {
    event.preventDefault();
    onSubmit();
  };

  return (
    <div class="cv-ideas-overlay" onClick={(event) => event.target === event.currentTarget && model.closeDialog()}>
      <div ref={panel} class="cv-ideas-dialog" role="dialog" aria-modal="true" aria-labelledby="cv-ideas-dialog-title" aria-describedby="cv-ideas-dialog-subtitle">
        <h2 id="cv-ideas-dialog-title" class="cv-ideas-dialog-title">
          Suggest Integration
        </h2>
        <p id="cv-ideas-dialog-subtitle" class="cv-ideas-dialog-subtitle">
          What should Corvanta connect to?
        </p>
        <form onSubmit={submit}>
          <input
            ref={nameField}
            type="text"
            class="cv-ideas-field"
            aria-label="Integration name"
            placeholder="Integration name"
            value={suggestName.value}
            onInput={(event) => (suggestName.value = event.currentTarget.value)}
          />
          <textarea
            class="cv-ideas-field cv-ideas-field-multiline"
            aria-label="Description (optional)"
            placeholder="Description (optional)"
            rows={3}
            value={suggestDescription.value}
            onInput={(event) => (suggestDescription.value = event.currentTarget.value)}
          />
          <div class="cv-ideas-dialog-buttons">
            <button type="button" class="cv-ideas-cancel" onClick={() => model.closeDialog()}>
              Cancel
            </button>
            <button type="submit" class={`cv-ideas-submit${sending.value ? ' cv-ideas-sending' : ''}`} disabled={sending.value}>
              {sending.value ? 'Sending...' : 'Submit'}
            </button>
          </div>
        </form>
      </div>
    </div>
  );
}
