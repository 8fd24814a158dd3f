// The personality editor's state and actions as plain functions over
// signals. Activating, creating and deleting a persona write the active key
// at once; custom personas are stored as soon as they change; everything
// else waits for "Save".
import { signal } from '@preact/signals';
import { nowMs } from '../../platform/clock';
import { SOUL_FILE, writeFile } from '../../services/memory/memory';
import { deleteCustomPersona, getCustomPersonas, getSetting, saveCustomPersona, setSetting, type PersonaRecord } from '../../storage/sqlite';
import { failureText } from '../../platform/failure';
import type { ScreenUi } from '../ui/screenUi';
import { PRODUCT_NAME, customFromRecord, soulText, type CustomPersona, type Persona, type StyleGroup } from './personas';

export type PersonalityTab = 'avatar' | 'style' | 'personas' | 'behavior';

export const DEFAULT_PERSONA_KEY = 'default';
export const BLANK_ICON = '🎭';

export interface PersonalityDeps {
  getSetting: (key: string) => Promise<string | null>;
  setSetting: (key: string, value: string) => Promise<void>;
  getCustomPersonas: () => Promise<PersonaRecord[]>;
  saveCustomPersona: (persona: PersonaRecord) => Promise<void>;
  deleteCustomPersona: (key: string) => Promise<void>;
  writeFile: (name: string, text: string) => Promise<void>;
  nowMs: () => number;
}

export const storeDeps: PersonalityDeps = { getSetting, setSetting, getCustomPersonas, saveCustomPersona, deleteCustomPersona, writeFile, nowMs };

export function createPersonalityEditor(ui: ScreenUi, deps: PersonalityDeps = storeDeps) {
  const tab = signal<PersonalityTab>('avatar');
  const active = signal(DEFAULT_PERSONA_KEY);
  const customs = signal<CustomPersona[]>([]);
  const avatar = signal<string | null>(null);
  const name = signal(PRODUCT_NAME);
  const tone = signal('friendly');
  const length = signal('medium');
  const creativity = signal('balanced');
  const language = signal('auto');
  const instructions = signal('');
  const unsaved = signal(false);
  const style = { tone, length, creativity, language } as const;

  function changed(): void {
    unsaved.value = true;
  }

  async function load(): Promise<void> {
    const read = async (key: string, fallback: string) => (await deps.getSetting(key)) ?? fallback;
    try {
      name.value = await read('ai_name', PRODUCT_NAME);
      tone.value = await read('ai_tone', 'friendly');
      length.value = await read('ai_length', 'medium');
      creativity.value = await read('ai_creativity', 'balanced');
      language.value = await read('ai_language', 'auto');
      instructions.value = await read('ai_custom_instructions', '');
      avatar.value = (await deps.getSetting('ai_avatar')) || null;
      active.value = await read('ai_active_persona', DEFAULT_PERSONA_KEY);
      customs.value = (await deps.getCustomPersonas()).map(customFromRecord);
    } catch (error) {
      console.warn('[Personality] Could not read the settings:', error);
    }
    tab.value = 'avatar';
    unsaved.value = false;
  }

  async function writeActive(key: string): Promise<void> {
    try {
      await deps.setSetting('ai_active_persona', key);
    } catch (error) {
      ui.alert('Error', failureText(error, 'Unknown error'));
    }
  }

  /** A tap on a card: the persona's values fill the editor (the language stays) and it becomes active at once. */
  function activate(persona: Persona | CustomPersona): Promise<void> {
    active.value = persona.key;
    name.value = persona.name;
    tone.value = persona.tone;
    creativity.value = persona.creativity;
    length.value = persona.length;
    instructions.value = persona.instructions;
    changed();
    return writeActive(persona.key);
  }

  async function addPersona(persona: CustomPersona): Promise<void> {
    try {
      await deps.saveCustomPersona({ ...persona });
    } catch (error) {
      ui.alert('Error', failureText(error, 'Unknown error'));
      return;
    }
    customs.value = [...customs.value, persona];
    active.value = persona.key;
    name.value = persona.name;
    tone.value = persona.tone;
    instructions.value = persona.instructions;
    changed();
    await writeActive(persona.key);
  }

  /** "➕ Create Custom Persona": name, description, icon and instructions, each prompt continuing only when answered. */
  function createPersona(): void {
    ui.askText('New Persona', 'Name your custom persona:', (nameAnswer) => {
      const personaName = nameAnswer.trim();
      if (personaName === '') return;
      const key = `custom_${deps.nowMs()}`;
      ui.askText('Description', 'Short description (e.g. "Sarcastic friend"):', (description) => {
        ui.askText('Icon', 'Pick an emoji for this persona:', (icon) => {
          ui.askText('Instructions', 'How should this persona behave?', (behaviour) => {
            void addPersona({
              key,
              icon: icon.trim() || BLANK_ICON,
              name: personaName,
              description: description.trim(),
              tone: 'friendly',
              length: 'medium',
              creativity: 'balanced',
              instructions: behaviour.trim(),
            });
          });
        });
      });
    });
  }

  async function replacePersona(updated: CustomPersona): Promise<void> {
    try {
      await deps.saveCustomPersona({ ...updated });
    } catch (error) {
      ui.alert('Error', failureText(error, 'Unknown error'));
      return;
    }
    customs.value = customs.value.map((p) => (p.key === updated.key ? updated : p));
    if (active.value === updated.key) {
      name.value = updated.name;
      instructions.value = updated.instructions;
      changed();
    }
    ui.haptic('success');
  }

  /** Edit: name, description and instructions in turn; a blank answer keeps the old value. */
  function editPersona(key: string): void {
    const persona = customs.value.find((p) => p.key === key);
    if (!persona) return;
    const or = (answer: string, old: string) => answer.trim() || old;
    ui.askText('Edit Name', `Current: ${persona.name}`, (a) => {
      ui.askText('Edit Description', `Current: ${persona.description}`, (b) => {
        ui.askText('Edit Instructions', `Current: ${persona.instructions}`, (c) => {
          void replacePersona({ ...persona, name: or(a, persona.name), description: or(b, persona.description), instructions: or(c, persona.instructions) });
        });
      });
    });
  }

  async function deletePersona(key: string): Promise<void> {
    try {
      await deps.deleteCustomPersona(key);
    } catch (error) {
      ui.alert('Error', failureText(error, 'Unknown error'));
      return;
    }
    customs.value = customs.value.filter((p) => p.key !== key);
    if (active.value === key) {
      active.value = DEFAULT_PERSONA_KEY;
      await writeActive(DEFAULT_PERSONA_KEY);
    }
  }

  /** The delete confirmation; `onCancel` lets a swiped card spring back. */
  function confirmDelete(key: string, onCancel?: () => void): void {
    ui.alert('Delete Persona?', 'This cannot be undone.', [
      { text: 'Cancel', style: 'cancel', onPress: onCancel },
      { text: 'Delete', style: 'destructive', onPress: () => void deletePersona(key) },
    ]);
  }

  function setName(value: string): void {
    name.value = value;
    changed();
  }

  function setInstructions(value: string): void {
    instructions.value = value;
    changed();
  }

  function choose(field: StyleGroup['field'], key: string): void {
    style[field].value = key;
    changed();
  }

  function setAvatar(address: string): void {
    avatar.value = address;
    changed();
  }

  /** "Save" and "💾 Save Personality": the settings, then SOUL.md. The editor stays open. */
  async function save(): Promise<void> {
    const values = {
      name: name.value,
      tone: tone.value,
      length: length.value,
      creativity: creativity.value,
      language: language.value,
      instructions: instructions.value,
    };
    try {
      await deps.setSetting('ai_name', values.name);
      await deps.setSetting('ai_tone', values.tone);
      await deps.setSetting('ai_length', values.length);
      await deps.setSetting('ai_creativity', values.creativity);
      await deps.setSetting('ai_language', values.language);
      await deps.setSetting('ai_custom_instructions', values.instructions);
      if (avatar.value) await deps.setSetting('ai_avatar', avatar.value);
      await deps.writeFile(SOUL_FILE, soulText(values));
    } catch (error) {
      // Nothing typed is lost: the editor keeps its values and stays unsaved.
      ui.alert('Error', failureText(error, 'Unknown error'));
      return;
    }
    unsaved.value = false;
    ui.alert('✅ Saved!', `${values.name}'s personality updated.`);
  }

  return {
    tab,
    active,
    customs,
    avatar,
    name,
    style,
    instructions,
    unsaved,
    load,
    activate,
    createPersona,
    editPersona,
    deletePersona,
    confirmDelete,
    setName,
    setInstructions,
    choose,
    setAvatar,
    save,
    haptic: ui.haptic,
    alert: ui.alert,
  };
}

export type PersonalityEditorState = ReturnType<typeof createPersonalityEditor>;
