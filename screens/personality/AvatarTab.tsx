// Tab "🤖 Avatar": the round picture (a file input, which the desktop answers
// with its open dialog for images) and the assistant's name.
import type { JSX } from 'preact';
import { avatarFromFile } from './avatarImage';
import type { PersonalityEditorState } from './personalityState';

export function AvatarTab({ editor }: { editor: PersonalityEditorState }) {
  const onPick = async (event: JSX.TargetedEvent<HTMLInputElement>) => {
    const input = event.currentTarget;
    const file = input.files?.[0];
    // Cleared so that picking the same file again still counts as a change.
    input.value = '';
    if (!file) return;
    try {
      editor.setAvatar(await avatarFromFile(file));
    } catch (error) {
      console.warn('[Personality] Avatar not usable:', error);
      editor.alert('Error', 'Could not open image picker');
    }
  };
  const avatar = editor.avatar.value;
  return (
    <>
      <label class="cv-avatar-picker">
        <input class="cv-visually-hidden" type="file" accept="image/*" onChange={(event) => void onPick(event)} />
        <span class="cv-avatar-circle">
          {avatar ? <img class="cv-avatar-image" src={avatar} alt="Avatar" /> : <span class="cv-avatar-placeholder" aria-hidden="true">🤖</span>}
        </span>
        <span class="cv-avatar-change">Tap to change avatar</span>
      </label>
      <label class="cv-field-label" for="cv-ai-name">
        🏷 AI Name
      </label>
      <input
        id="cv-ai-name"
        class="cv-ai-name"
        type="text"
        value={editor.name.value}
        placeholder="Give your AI a name"
        autocomplete="off"
        onInput={(event) => editor.setName(event.currentTarget.value)}
      />
    </>
  );
}
