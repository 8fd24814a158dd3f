// The Memory tab: the main list, or the open folder or file view, with the
// personality editor or the profile card over it when one is open. Its state
// outlives tab switches; the numbers are read again each time the tab shows.
import { useEffect, useMemo } from 'preact/hooks';
import { ensureMemoryDir } from '../../services/memory/memory';
import { useTabFocused } from '../frame/navigation';
import { PersonalityEditor } from '../personality/PersonalityEditor';
import { ProfileCard } from '../profile/ProfileCard';
import { EditorSheet } from '../ui/EditorSheet';
import { pageUi } from '../ui/screenUi';
import { FileViewPanel } from './FileViewPanel';
import { FolderViewPanel } from './FolderViewPanel';
import { MainList } from './MainList';
import { createMemoryScreen } from './memoryScreenState';
import './memory.css';

export function MemoryScreen() {
  const state = useMemo(() => createMemoryScreen(pageUi), []);
  const focused = useTabFocused('Memory');

  useEffect(() => {
    ensureMemoryDir().catch((error: unknown) => console.warn('[Memory] Could not prepare the memory files:', error));
  }, []);
  useEffect(() => {
    if (focused) void state.refreshStats();
  }, [focused, state]);

  const file = state.file.value;
  const folder = state.folder.value;
  const editor = state.editor.value;
  const close = () => (state.editor.value = null);
  return (
    <div class="cv-memory">
      {file ? <FileViewPanel state={state} view={file} /> : folder ? <FolderViewPanel state={state} folder={folder} /> : <MainList state={state} />}
      {editor === 'personality' ? (
        <EditorSheet title="Personality" onClose={close}>
          <PersonalityEditor onClose={close} />
        </EditorSheet>
      ) : null}
      {editor === 'profile' ? (
        <EditorSheet title="My Profile" onClose={close}>
          <ProfileCard onClose={close} />
        </EditorSheet>
      ) : null}
    </div>
  );
}
