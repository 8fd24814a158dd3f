// The meta line under a bubble: model type and tag for answers, the local
// time, and the delivery mark for the user's own messages.
import type { DisplayMessage } from '../../services/conversation/answer/entries';

/** Hours and minutes of the local time, 24-hour, two digits each; empty when the time cannot be read. */
export function localClock(timestamp: string): string {
  const date = new Date(timestamp);
  if (!timestamp || Number.isNaN(date.getTime())) return '';
  const two = (n: number) => String(n).padStart(2, '0');
  return `${two(date.getHours())}:${two(date.getMinutes())}`;
}

export interface MetaParts {
  /** For answers with a model type: whether it shows as local. */
  local?: boolean;
  /** "⚡ Local · {tag} · " and the like; empty for entries without a model type. */
  prefix: string;
  time: string;
  /** " · stopped" for an answer the user stopped, the cut-off for one the service ended early; empty otherwise. */
  note: string;
  /** " ✓" or " ✓✓" for user entries; empty otherwise. */
  mark: string;
}

const ENDING_NOTES = { length: ' · cut off at the length limit', safety: ' · cut off by a safety filter' } as const;

function noteOf(entry: DisplayMessage): string {
  if (entry.stopped) return ' · stopped';
  return entry.ending ? ENDING_NOTES[entry.ending] : '';
}

export function metaParts(entry: DisplayMessage): MetaParts {
  const parts: MetaParts = { prefix: '', time: localClock(entry.timestamp), note: noteOf(entry), mark: '' };
  if (entry.role === 'assistant' && entry.modelType) {
    parts.local = entry.modelType === 'local';
    parts.prefix = `${parts.local ? '⚡ Local' : '🌐 Online'}${entry.model ? ` · ${entry.model}` : ''} · `;
  }
  if (entry.role === 'user') parts.mark = entry.status === 'sent' ? ' ✓' : ' ✓✓';
  return parts;
}
