// Tab "⚙️ Custom": the custom instructions included in every conversation.
import type { PersonalityEditorState } from './personalityState';

export const INSTRUCTIONS_PLACEHOLDER = [
  'Examples:',
  '• Always respond in bullet points',
  '• Use metaphors from sports',
  '• Be concise, max 3 sentences',
  '• Never use emojis',
  '• Speak like a pirate',
].join('\n');

export function BehaviorTab({ editor }: { editor: PersonalityEditorState }) {
  return (
    <>
      <p id="cv-instructions-intro" class="cv-editor-intro">
        Custom instructions — tell your AI how to behave. These are always included in every conversation.
      </p>
      <textarea
        class="cv-instructions"
        aria-labelledby="cv-instructions-intro"
        value={editor.instructions.value}
        placeholder={INSTRUCTIONS_PLACEHOLDER}
        onInput={(event) => editor.setInstructions(event.currentTarget.value)}
      />
    </>
  );
}
