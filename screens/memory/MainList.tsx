// The Memory screen's main list: title, today's numbers, the three buttons
// and the fourteen memory areas.
import { MEMORY_AREAS } from './areas';
import type { MemoryScreenState } from './memoryScreenState';
import { MemoryRow } from './MemoryRow';

const STAT_LABELS = [
  ['messages', 'Messages today'],
  ['facts', 'Facts learned'],
  ['entities', 'Entities'],
] as const;

export function MainList({ state }: { state: MemoryScreenState }) {
  const stats = state.stats.value;
  return (
    <main class="cv-memory-main" aria-labelledby="cv-memory-title">
      <h1 id="cv-memory-title" class="cv-memory-title">
        🧠 Memory
      </h1>
      <p class="cv-memory-subtitle">Your AI's memory — stored on your device only.</p>
      <div class="cv-memory-stats" role="group" aria-label="Today's numbers">
        {STAT_LABELS.map(([key, label]) => (
          <div key={key} class="cv-memory-stat">
            <span class="cv-memory-stat-number">{stats[key]}</span>
            <span class="cv-memory-stat-label">{label}</span>
          </div>
        ))}
      </div>
      <div class="cv-memory-actions">
        <button type="button" class="cv-memory-action cv-memory-action-profile" onClick={() => (state.editor.value = 'profile')}>
          👤 My Profile Card — tap to view & edit
        </button>
        <button type="button" class="cv-memory-action" onClick={state.addFromMain}>
          ➕ Add Memory
        </button>
        <button type="button" class="cv-memory-action" onClick={() => void state.exportAll()}>
          📤 Export All Memory
        </button>
      </div>
      <ul class="cv-memory-areas" aria-label="Memory areas">
        {MEMORY_AREAS.map((area) => (
          <li key={area.name}>
            <MemoryRow icon={area.icon} iconClass="cv-memory-row-icon" name={area.name} desc={area.desc} onOpen={() => void state.openArea(area)} />
          </li>
        ))}
      </ul>
    </main>
  );
}
