// The fourteen memory areas of the Memory screen, in the order shown, and
// what tapping one opens.

export interface MemoryArea {
  icon: string;
  name: string;
  desc: string;
  /** A memory-file name or a keyword ("daily", "grounding", …). */
  file?: string;
  isDir?: boolean;
  /** A folder prefix or a keyword ("raw", "facts", "digests"). */
  dirName?: string;
}

export const MEMORY_AREAS: readonly MemoryArea[] = [
  { icon: '🧠', name: 'Long-term Memory', desc: 'What I remember about you', file: 'MEMORY.md' },
  { icon: '👤', name: 'Personality', desc: 'How I behave and respond', file: 'SOUL.md' },
  { icon: '📝', name: 'Raw Logs', desc: 'Every conversation logged', isDir: true, dirName: 'raw' },
  { icon: '📅', name: 'Daily Log', desc: "Today's activity journal", file: 'daily' },
  { icon: '💡', name: 'Fact Extraction', desc: 'Auto-extracted knowledge', isDir: true, dirName: 'facts' },
  { icon: '🔗', name: 'Knowledge Graph', desc: 'Entities & connections', file: 'graph.json' },
  { icon: '📊', name: 'Auto-Digest', desc: 'Daily summaries & insights', isDir: true, dirName: 'digests' },
  { icon: '🕐', name: 'Timeline', desc: 'Visual history of interactions', isDir: true, dirName: 'timeline' },
  { icon: '🛡️', name: 'Context Grounding', desc: 'Anti-hallucination layer', file: 'grounding' },
  { icon: '🤖', name: 'Proactive Agent', desc: 'AI thinks ahead for you', file: 'proactive' },
  { icon: '📈', name: 'Habit Tracker', desc: 'Learn your patterns', file: 'habits' },
  { icon: '😊', name: 'Emotional Awareness', desc: 'Understands your mood', file: 'emotions' },
  { icon: '🧹', name: 'Memory Consolidation', desc: 'Smart memory cleanup', file: 'consolidation' },
  { icon: '🔄', name: 'Cross-Device Sync', desc: 'Sync between devices', file: 'sync' },
];

export type AreaTarget = { kind: 'personality' } | { kind: 'derived'; keyword: string } | { kind: 'file'; name: string };

/** SOUL.md opens the personality editor; "daily" and the folders open derived views; the rest are files. */
export function areaTarget(area: MemoryArea): AreaTarget {
  if (area.file === 'SOUL.md') return { kind: 'personality' };
  if (area.file === 'daily') return { kind: 'derived', keyword: 'daily' };
  if (area.isDir) return { kind: 'derived', keyword: area.dirName ?? '' };
  return { kind: 'file', name: area.file ?? '' };
}

/** What the reading view shows for an empty file. */
export const EMPTY_TEXT = '(empty)';

/**
 * Areas that nothing in the app writes: their files hold only what the user
 * saves there, and the empty view says so instead of promising more.
 */
export const USER_NOTES_ONLY = 'Nothing here yet. Nothing fills this area automatically: tap Edit to keep your own notes here.';
const NOTES_ONLY_FILES = new Set(['grounding', 'proactive', 'habits', 'emotions', 'consolidation', 'sync']);

/** The words shown in place of an empty file's text. */
export function emptyFileText(name: string): string {
  return NOTES_ONLY_FILES.has(name) ? USER_NOTES_ONLY : EMPTY_TEXT;
}
