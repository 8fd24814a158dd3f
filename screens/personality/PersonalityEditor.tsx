// The personality editor: four tabs over the assistant's name, avatar, style,
// personas and custom instructions. It reads its values afresh each time it
// opens; "← Back" drops what was not saved; Escape asks first.
import { useEffect, useMemo } from 'preact/hooks';
import { EditorHeader, FloatingSave } from '../ui/EditorParts';
import { useUnsavedGuard } from '../ui/EditorSheet';
import { pageUi } from '../ui/screenUi';
import { AvatarTab } from './AvatarTab';
import { BehaviorTab } from './BehaviorTab';
import { PersonasTab } from './PersonasTab';
import { createPersonalityEditor, type PersonalityTab } from './personalityState';
import { StyleTab } from './StyleTab';
import './personality.css';

const TABS: readonly (readonly [PersonalityTab, string])[] = [
  ['avatar', '🤖 Avatar'],
  ['style', '🎭 Style'],
  ['personas', '👥 Personas'],
  ['behavior', '⚙️ Custom'],
];

export function PersonalityEditor({ onClose }: { onClose: () => void }) {
  const editor = useMemo(() => createPersonalityEditor(pageUi), []);
  useEffect(() => {
    void editor.load();
  }, [editor]);
  useUnsavedGuard(() => editor.unsaved.value);
  const selected = editor.tab.value;
  const save = () => void editor.save();
  const onTabKey = (event: KeyboardEvent) => {
    const at = TABS.findIndex(([key]) => key === selected);
    const step = event.key === 'ArrowRight' ? 1 : event.key === 'ArrowLeft' ? -1 : 0;
    if (step === 0) return;
    event.preventDefault();
    const next = TABS[(at + step + TABS.length) % TABS.length];
    if (!next) return;
    editor.tab.value = next[0];
    document.getElementById(`cv-personality-tab-${next[0]}`)?.focus();
  };
  return (
    <div class="cv-editor">
      <EditorHeader title="Personality" onBack={onClose} onSave={save} canSave={editor.unsaved.value} />
      <div class="cv-editor-tabs" role="tablist" aria-label="Personality" onKeyDown={onTabKey}>
        {TABS.map(([key, label]) => (
          <button
            key={key}
            id={`cv-personality-tab-${key}`}
            type="button"
            role="tab"
            class="cv-editor-tab"
            aria-selected={key === selected}
            aria-controls="cv-personality-panel"
            tabIndex={key === selected ? 0 : -1}
            onClick={() => (editor.tab.value = key)}
          >
            {label}
          </button>
        ))}
      </div>
      <div id="cv-personality-panel" class="cv-editor-content" role="tabpanel" aria-labelledby={`cv-personality-tab-${selected}`} tabIndex={0}>
        {selected === 'avatar' ? <AvatarTab editor={editor} /> : null}
        {selected === 'style' ? <StyleTab editor={editor} /> : null}
        {selected === 'personas' ? <PersonasTab editor={editor} /> : null}
        {selected === 'behavior' ? <BehaviorTab editor={editor} /> : null}
      </div>
      {editor.unsaved.value ? <FloatingSave label="💾 Save Personality" onPress={save} /> : null}
    </div>
  );
}
