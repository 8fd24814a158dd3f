// The profile card's state and actions as plain functions over signals.
// Saving writes each answered field and always the notes; a field cleared
// to blank writes nothing, so its stored value stays.
import { signal } from '@preact/signals';
import { nowMs } from '../../platform/clock';
import { getSetting, setSetting } from '../../storage/sqlite';
import { failureText } from '../../platform/failure';
import type { ScreenUi } from '../ui/screenUi';
import { NOTES_SETTING, PROFILE_FIELDS, parseNotes, type ProfileNote } from './profileFields';

export interface ProfileDeps {
  getSetting: (key: string) => Promise<string | null>;
  setSetting: (key: string, value: string) => Promise<void>;
  nowMs: () => number;
}

export const storeDeps: ProfileDeps = { getSetting, setSetting, nowMs };

export function createProfileCard(ui: ScreenUi, deps: ProfileDeps = storeDeps) {
  const values = signal<Record<string, string>>({});
  const notes = signal<ProfileNote[]>([]);
  const unsaved = signal(false);

  async function load(): Promise<void> {
    const loaded: Record<string, string> = {};
    try {
      for (const field of PROFILE_FIELDS) {
        const stored = await deps.getSetting(field.key);
        if (stored) loaded[field.key] = stored;
      }
      values.value = loaded;
      notes.value = parseNotes(await deps.getSetting(NOTES_SETTING));
    } catch (error) {
      console.warn('[Profile] Could not read the profile:', error);
      values.value = loaded;
    }
    unsaved.value = false;
  }

  function setField(key: string, text: string): void {
    values.value = { ...values.value, [key]: text };
    unsaved.value = true;
  }

  function addNote(): void {
    ui.askText('New Note', 'Topic (e.g. "Travel", "Health")', (topicAnswer) => {
      const topic = topicAnswer.trim();
      if (topic === '') return;
      ui.askText('Details', `Details for "${topic}"`, (details) => {
        notes.value = [...notes.value, { id: String(deps.nowMs()), topic, details: details.trim() }];
        unsaved.value = true;
      });
    });
  }

  function editNote(id: string): void {
    const note = notes.value.find((n) => n.id === id);
    if (!note) return;
    ui.askText('Edit Topic', `Current: ${note.topic}`, (topic) => {
      ui.askText('Edit Details', `Current: ${note.details}`, (details) => {
        const updated = { ...note, topic: topic.trim() || note.topic, details: details.trim() || note.details };
        notes.value = notes.value.map((n) => (n.id === id ? updated : n));
        unsaved.value = true;
      });
    });
  }

  function deleteNote(id: string): void {
    ui.alert('Delete note?', '', [
      { text: 'Cancel', style: 'cancel' },
      {
        text: 'Delete',
        style: 'destructive',
        onPress: () => {
          notes.value = notes.value.filter((n) => n.id !== id);
          unsaved.value = true;
        },
      },
    ]);
  }

  async function save(): Promise<void> {
    try {
      for (const [key, text] of Object.entries(values.value)) {
        const trimmed = text.trim();
        if (trimmed !== '') await deps.setSetting(key, trimmed);
      }
      await deps.setSetting(NOTES_SETTING, JSON.stringify(notes.value));
    } catch (error) {
      // What was typed stays on the card, still unsaved.
      ui.alert('Error', failureText(error, 'Unknown error'));
      return;
    }
    unsaved.value = false;
    ui.haptic('success');
    ui.alert('✅ Profile Saved!', 'Your AI will use this in every conversation.');
  }

  return { values, notes, unsaved, load, setField, addNote, editNote, deleteNote, save };
}

export type ProfileCardState = ReturnType<typeof createProfileCard>;
