// A folder view: the memory files under one prefix; a row opens the file.
import type { FolderView, MemoryScreenState } from './memoryScreenState';
import { MemoryRow } from './MemoryRow';

export function FolderViewPanel({ state, folder }: { state: MemoryScreenState; folder: FolderView }) {
  const lead = `${folder.prefix}/`;
  return (
    <section class="cv-memory-view" aria-labelledby="cv-memory-folder-title">
      <header class="cv-memory-folder-header">
        <button type="button" class="cv-memory-link" onClick={state.back}>
          ← Back
        </button>
        <h2 id="cv-memory-folder-title" class="cv-memory-folder-title">
          📁 {folder.prefix}
        </h2>
      </header>
      <ul class="cv-memory-areas cv-memory-folder-list">
        {folder.names.map((name) => (
          <li key={name}>
            <MemoryRow
              icon="📄"
              iconClass="cv-memory-row-file"
              name={name.startsWith(lead) ? name.slice(lead.length) : name}
              onOpen={() => void state.openFile(name)}
            />
          </li>
        ))}
      </ul>
    </section>
  );
}
