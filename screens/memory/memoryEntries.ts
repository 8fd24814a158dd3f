// The memory list: how the lines of MEMORY.md become rows. Entry lines are
// written as "- [<ISO time>] <text>"; every other non-blank line (headings,
// notes) is shown below the entries as it is.
import { localDate, localTimeOfDay } from '../../platform/clock';

export interface EntryRow {
  /** The line exactly as stored; deleting removes every line identical to it. */
  line: string;
  text: string;
  /** The stamp in local date and time; empty when the line has no readable stamp. */
  when: string;
}

export interface MemoryListRows {
  entries: EntryRow[];
  others: string[];
}

const ENTRY_PATTERN = /^- \[([^\]]+)\] (.+)$/;

/** A stamp as local date and time ("3/1/2025 9:15:30 AM"); empty for a stamp that is not a moment. */
export function formatStamp(stamp: string): string {
  const at = new Date(stamp);
  if (Number.isNaN(at.getTime())) return '';
  return `${localDate(at)} ${localTimeOfDay(at)}`;
}

export function memoryListRows(text: string): MemoryListRows {
  const entries: EntryRow[] = [];
  const others: string[] = [];
  for (const line of text.split('\n')) {
    const trimmed = line.trim();
    if (trimmed === '') continue;
    if (!trimmed.startsWith('- [')) {
      others.push(line);
      continue;
    }
    const match = ENTRY_PATTERN.exec(trimmed);
    if (match) entries.push({ line, text: match[2] ?? '', when: formatStamp(match[1] ?? '') });
    else entries.push({ line, text: trimmed.slice(2), when: '' });
  }
  return { entries, others };
}

/** The text without every line identical to `line`; all other lines stay as they were. */
export function withoutLine(text: string, line: string): string {
  return text
    .split('\n')
    .filter((candidate) => candidate !== line)
    .join('\n');
}
