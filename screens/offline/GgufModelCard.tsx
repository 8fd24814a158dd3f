// One in-app model: its size, memory need, licence and state, the download's
// progress, and the buttons for what can be done with it now.
import type { ModelFileEntry } from '../../platform/modelFiles';
import type { DownloadState } from '../../services/conversation/modelLibrary';
import { cardState, percentOf, progressText, sizeText, STATE_TEXT } from './modelCardText';

export interface GgufCardActions {
  download: () => void;
  cancel: () => void;
  load: () => void;
  test: () => void;
  unload: () => void;
  remove: () => void;
}

interface Props {
  entry: ModelFileEntry;
  download: DownloadState | undefined;
  loadedId: string | null;
  loadingId: string | null;
  problem: string | null;
  actions: GgufCardActions;
}

export function GgufModelCard({ entry, download, loadedId, loadingId, problem, actions }: Props) {
  const state = cardState(entry, download, loadedId, loadingId);
  const busy = loadingId !== null;
  const facts = [sizeText(entry.totalBytes)];
  if (entry.memoryBytes) facts.push(`needs ${sizeText(entry.memoryBytes)} of memory`);
  if (entry.licence) facts.push(entry.licence);
  if (entry.source === 'added') facts.push('your file');
  const button = (label: string, onClick: () => void, extra = '') => (
    <button type="button" class={`cv-offline-button${extra}`} aria-label={`${label} ${entry.name}`} disabled={busy && label !== 'Cancel'} onClick={onClick}>
      {label}
    </button>
  );
  return (
    <li class={`cv-offline-card${state === 'loaded' ? ' cv-offline-card-active' : ''}`} aria-label={`${entry.name}, ${STATE_TEXT[state]}`}>
      <div class="cv-offline-model-header">
        <div>
          <h3 class="cv-offline-model-name">{entry.name}</h3>
          <p class="cv-offline-model-size">{facts.join(' · ')}</p>
        </div>
        <span class={`cv-gguf-state cv-gguf-state-${state}`}>{STATE_TEXT[state]}</span>
      </div>
      {download && download.phase !== 'failed' && (
        <>
          <div
            class="cv-offline-track"
            role="progressbar"
            aria-label={`Downloading ${entry.name}`}
            aria-valuemin={0}
            aria-valuemax={100}
            aria-valuenow={percentOf(download.bytes, download.total)}
          >
            <div class="cv-offline-fill" style={{ width: `${percentOf(download.bytes, download.total)}%` }} />
          </div>
          <p class="cv-offline-progress-text">{progressText(download)}</p>
        </>
      )}
      <div class="cv-gguf-actions">
        {(state === 'absent' || state === 'partial') && button('Download', actions.download)}
        {state === 'downloading' && button('Cancel', actions.cancel)}
        {state === 'ready' && button('Load', actions.load)}
        {state === 'loaded' && button('Test', actions.test)}
        {state === 'loaded' && button('Unload', actions.unload, ' cv-gguf-unload')}
        {(state === 'ready' || state === 'partial' || state === 'loaded') && button('Delete', actions.remove, ' cv-gguf-delete')}
      </div>
      {download?.phase === 'failed' && <p class="cv-offline-error">❌ {download.message}</p>}
      {problem && <p class="cv-offline-error">❌ {problem}</p>}
    </li>
  );
}
