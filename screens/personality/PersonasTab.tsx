// Tab "👥 Personas": the built-in personas, then the user's own, and the
// button that creates one.
import { DashedButton } from '../ui/EditorParts';
import { BUILT_IN_PERSONAS, type CustomPersona, type Persona } from './personas';
import type { PersonalityEditorState } from './personalityState';
import { SwipeRow } from './SwipeRow';

function CardContent({ icon, name, desc, active, custom }: { icon: string; name: string; desc: string; active: boolean; custom: boolean }) {
  return (
    <>
      <span class="cv-persona-icon" aria-hidden="true">
        {icon}
      </span>
      <span class="cv-persona-body">
        <span class="cv-persona-name-row">
          <span class="cv-persona-name">{name}</span>
          {active ? <span class="cv-persona-active">● ACTIVE</span> : null}
          {custom ? <span class="cv-persona-custom">custom</span> : null}
        </span>
        <span class="cv-persona-desc">{desc}</span>
      </span>
    </>
  );
}

function cardClass(active: boolean): string {
  return `cv-persona-card${active ? ' cv-persona-card-active' : ''}`;
}

export function PersonasTab({ editor }: { editor: PersonalityEditorState }) {
  const activeKey = editor.active.value;
  const builtIn = (persona: Persona) => {
    const active = persona.key === activeKey;
    return (
      <li key={persona.key}>
        <button type="button" class={cardClass(active)} aria-pressed={active} onClick={() => void editor.activate(persona)}>
          <CardContent icon={persona.icon} name={persona.name} desc={persona.desc} active={active} custom={false} />
        </button>
      </li>
    );
  };
  const custom = (persona: CustomPersona) => {
    const active = persona.key === activeKey;
    return (
      <li key={persona.key}>
        <SwipeRow
          label={persona.name}
          active={active}
          cardClass={cardClass(active)}
          card={<CardContent icon={persona.icon} name={persona.name} desc={persona.description} active={active} custom />}
          onTap={() => void editor.activate(persona)}
          onEdit={() => editor.editPersona(persona.key)}
          onDelete={(springBack) => editor.confirmDelete(persona.key, springBack)}
          onFeel={editor.haptic}
        />
      </li>
    );
  };
  return (
    <>
      <p class="cv-editor-intro">Switch between AI personalities instantly. Tap to activate.</p>
      <ul class="cv-persona-list" aria-label="Personas">
        {BUILT_IN_PERSONAS.map(builtIn)}
        {editor.customs.value.map(custom)}
      </ul>
      <DashedButton onPress={editor.createPersona}>➕ Create Custom Persona</DashedButton>
      <p class="cv-editor-hint">Swipe a custom persona left (or press its 🗑) to delete it</p>
    </>
  );
}
