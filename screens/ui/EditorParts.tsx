// Pieces both editors share: the header with "← Back", the title and
// "Save"; the floating save button shown while there are unsaved changes;
// and the dashed add button.
import type { ComponentChildren } from 'preact';

export function EditorHeader({ title, onBack, onSave, canSave }: { title: string; onBack: () => void; onSave: () => void; canSave: boolean }) {
  return (
    <header class="cv-editor-header">
      <button type="button" class="cv-editor-link" onClick={onBack}>
        ← Back
      </button>
      <h2 class="cv-editor-title">{title}</h2>
      <button type="button" class="cv-editor-link cv-editor-save" disabled={!canSave} onClick={onSave}>
        Save
      </button>
    </header>
  );
}

export function FloatingSave({ label, onPress }: { label: string; onPress: () => void }) {
  return (
    <button type="button" class="cv-editor-floating-save" onClick={onPress}>
      {label}
    </button>
  );
}

export function DashedButton({ onPress, children }: { onPress: () => void; children: ComponentChildren }) {
  return (
    <button type="button" class="cv-editor-dashed" onClick={onPress}>
      {children}
    </button>
  );
}
