// Small pieces every section of the settings page uses.
import type { ComponentChildren } from 'preact';

export function Section({ title, children }: { title: string; children?: ComponentChildren }) {
  const id = `cv-section-${title.replace(/[^a-z]+/gi, '-').toLowerCase()}`;
  return (
    <section class="cv-section" aria-labelledby={id}>
      <h2 id={id} class="cv-section-title">
        {title}
      </h2>
      {children}
    </section>
  );
}

export function Hint({ children, center }: { children?: ComponentChildren; center?: boolean }) {
  return <p class={center ? 'cv-hint cv-centered' : 'cv-hint'}>{children}</p>;
}

export function Switch({ label, checked, onChange }: { label: string; checked: boolean; onChange: (next: boolean) => void }) {
  return (
    <div class="cv-switch-row">
      <span>{label}</span>
      <button type="button" role="switch" class="cv-switch" aria-checked={checked} aria-label={label} onClick={() => onChange(!checked)} />
    </div>
  );
}

export interface MaskedFieldProps {
  id: string;
  label: string;
  hint?: string;
  placeholder: string;
  value: string;
  onInput: (value: string) => void;
  masked?: boolean;
}

export function Field({ id, label, hint, placeholder, value, onInput, masked = true }: MaskedFieldProps) {
  const hintId = hint ? `${id}-hint` : undefined;
  return (
    <div>
      <label class="cv-label" for={id}>
        {label}
      </label>
      {hint ? (
        <p id={hintId} class="cv-hint">
          {hint}
        </p>
      ) : null}
      <input
        id={id}
        class="cv-input"
        type={masked ? 'password' : 'text'}
        placeholder={placeholder}
        value={value}
        aria-describedby={hintId}
        autocomplete="off"
        autocapitalize="off"
        autocorrect="off"
        spellcheck={false}
        onInput={(event) => onInput(event.currentTarget.value)}
      />
    </div>
  );
}
