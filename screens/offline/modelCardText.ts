// The words of an in-app model's card: sizes, the download's progress line
// and the state, from the model's file entry and its download.
import type { ModelFileEntry } from '../../platform/modelFiles';
import type { DownloadState } from '../../services/conversation/modelLibrary';

export function sizeText(bytes: number): string {
  if (bytes >= 1e9) return `${(bytes / 1e9).toFixed(1)} GB`;
  if (bytes >= 1e6) return `${Math.round(bytes / 1e6)} MB`;
  if (bytes >= 1e3) return `${Math.round(bytes / 1e3)} KB`;
  return `${bytes} B`;
}

function durationText(seconds: number): string {
  if (seconds < 60) return `${Math.max(1, Math.round(seconds))} s`;
  if (seconds < 3600) return `${Math.round(seconds / 60)} min`;
  return `${Math.floor(seconds / 3600)} h ${Math.round((seconds % 3600) / 60)} min`;
}

/** A whole percentage, 0 to 100. */
export function percentOf(bytes: number, total: number): number {
  if (total <= 0) return 0;
  return Math.min(100, Math.floor((bytes / total) * 100));
}

/** "45% · 12 MB of 398 MB · 2.1 MB/s · 3 min left"; speed and time once a speed is known. */
export function progressText(state: Exclude<DownloadState, { phase: 'failed' }>): string {
  if (state.phase === 'verifying') return 'Verifying the file…';
  const parts = [`${percentOf(state.bytes, state.total)}%`, `${sizeText(state.bytes)} of ${sizeText(state.total)}`];
  if (state.bytesPerSecond > 0) {
    parts.push(`${sizeText(state.bytesPerSecond)}/s`, `${durationText(Math.max(0, state.total - state.bytes) / state.bytesPerSecond)} left`);
  }
  return parts.join(' · ');
}

export type CardState = 'absent' | 'partial' | 'downloading' | 'verifying' | 'ready' | 'loading' | 'loaded';

export function cardState(entry: ModelFileEntry, download: DownloadState | undefined, loadedId: string | null, loadingId: string | null): CardState {
  if (loadedId === entry.id) return 'loaded';
  if (loadingId === entry.id) return 'loading';
  if (download && download.phase !== 'failed') return download.phase;
  return entry.state;
}

export const STATE_TEXT: Record<CardState, string> = {
  absent: 'Not downloaded',
  partial: 'Partly downloaded',
  downloading: 'Downloading',
  verifying: 'Verifying',
  ready: 'Downloaded',
  loading: 'Loading…',
  loaded: 'Loaded ✅',
};

/** The thread line: what the runtime runs on here, and once a model is loaded, what it really runs on. */
export function threadText(plan: { sharedMemory: boolean; threads: number }, loadedThreads?: number): string {
  if (loadedThreads !== undefined) return loadedThreads > 1 ? `The loaded model runs on ${loadedThreads} threads.` : 'The loaded model runs on one thread.';
  return plan.sharedMemory && plan.threads > 1
    ? `Runs on up to ${plan.threads} threads.`
    : plan.sharedMemory
      ? 'Runs on one thread (this computer reports one core).'
      : 'Runs on one thread (this window cannot share memory between threads).';
}
