// Tab "🎭 Style": one row of chips per option group.
import { STYLE_GROUPS } from './personas';
import type { PersonalityEditorState } from './personalityState';

export function StyleTab({ editor }: { editor: PersonalityEditorState }) {
  return (
    <>
      {STYLE_GROUPS.map((group) => {
        const current = editor.style[group.field].value;
        const labelId = `cv-style-${group.field}`;
        return (
          <div key={group.field} class="cv-style-group" role="group" aria-labelledby={labelId}>
            <p id={labelId} class="cv-style-label">
              {group.label}
            </p>
            <div class="cv-chips">
              {group.options.map(([key, label]) => (
                <button
                  key={key}
                  type="button"
                  class={`cv-chip${key === current ? ' cv-chip-selected' : ''}`}
                  aria-pressed={key === current}
                  onClick={() => editor.choose(group.field, key)}
                >
                  {label}
                </button>
              ))}
            </div>
          </div>
        );
      })}
    </>
  );
}
