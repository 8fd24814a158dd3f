// An entry line of MEMORY.md: "- [<stamp>] <text>", the stamp an ISO time
// (the chat's own entries) or a bare date (fact extraction's). Other lines
// are headings, notes or blanks and belong to no entry.

export interface MemoryEntryLine {
  stamp: string;
  text: string;
}

const ENTRY = /^\s*- \[([^\]]+)\] (.+)$/;

export function parseMemoryEntry(line: string): MemoryEntryLine | null {
  const match = ENTRY.exec(line);
  return match ? { stamp: match[1] ?? '', text: match[2] ?? '' } : null;
}
