// The profile card: thirteen questions about the user, how many are
// answered, and free notes. It reads its values afresh each time it opens;
// "← Back" drops what was not saved; Escape asks first.
import { useEffect, useMemo } from 'preact/hooks';
import { DashedButton, EditorHeader, FloatingSave } from '../ui/EditorParts';
import { useUnsavedGuard } from '../ui/EditorSheet';
import { pageUi } from '../ui/screenUi';
import { PROFILE_FIELDS, PROFILE_SECTIONS, filledCount } from './profileFields';
import { createProfileCard } from './profileState';
import './profile.css';

export function ProfileCard({ onClose }: { onClose: () => void }) {
  const card = useMemo(() => createProfileCard(pageUi), []);
  useEffect(() => {
    void card.load();
  }, [card]);
  useUnsavedGuard(() => card.unsaved.value);
  const values = card.values.value;
  const total = PROFILE_FIELDS.length;
  const filled = filledCount(values);
  const save = () => void card.save();
  return (
    <div class="cv-editor">
      <EditorHeader title="My Profile" onBack={onClose} onSave={save} canSave={card.unsaved.value} />
      <div class="cv-editor-content" tabIndex={0} aria-label="Profile">
        <p class="cv-profile-intro">Tell me about yourself — I'll personalize every conversation.</p>
        <div
          class="cv-profile-progress"
          role="progressbar"
          aria-label="Fields filled"
          aria-valuemin={0}
          aria-valuemax={total}
          aria-valuenow={filled}
        >
          <div class="cv-profile-progress-fill" style={{ width: `${(filled / total) * 100}%` }} />
        </div>
        <p class="cv-profile-count">
          {filled}/{total} fields
        </p>
        {PROFILE_SECTIONS.map((section) => (
          <section key={section.title} class="cv-profile-section" aria-label={section.title}>
            <h3 class="cv-profile-section-title">{section.title}</h3>
            {section.fields.map((field) => (
              <div key={field.key} class="cv-profile-field">
                <label class="cv-field-label" for={`cv-${field.key}`}>
                  {field.label}
                </label>
                <input
                  id={`cv-${field.key}`}
                  class="cv-profile-input"
                  type="text"
                  value={values[field.key] ?? ''}
                  placeholder={field.placeholder}
                  autocomplete="off"
                  onInput={(event) => card.setField(field.key, event.currentTarget.value)}
                />
              </div>
            ))}
          </section>
        ))}
        <section class="cv-profile-section" aria-labelledby="cv-profile-notes-title">
          <h3 id="cv-profile-notes-title" class="cv-profile-section-title">
            📝 My Notes
          </h3>
          <p class="cv-profile-notes-intro">Add anything else your AI should know about you.</p>
          <ul class="cv-profile-notes">
            {card.notes.value.map((note) => (
              <li key={note.id} class="cv-profile-note">
                <div class="cv-profile-note-head">
                  <span class="cv-profile-note-topic">{note.topic}</span>
                  <span class="cv-profile-note-buttons">
                    <button type="button" class="cv-profile-note-button" aria-label={`Edit note ${note.topic}`} onClick={() => card.editNote(note.id)}>
                      ✏️
                    </button>
                    <button type="button" class="cv-profile-note-button" aria-label={`Delete note ${note.topic}`} onClick={() => card.deleteNote(note.id)}>
                      🗑
                    </button>
                  </span>
                </div>
                <p class="cv-profile-note-details">{note.details}</p>
              </li>
            ))}
          </ul>
          <DashedButton onPress={card.addNote}>➕ Add Note</DashedButton>
        </section>
      </div>
      {card.unsaved.value ? <FloatingSave label="💾 Save Profile" onPress={save} /> : null}
    </div>
  );
}
