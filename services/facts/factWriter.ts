// Writes one extraction result into the memory files: preferences, decisions
// and facts to MEMORY.md, tasks to TASKS.md, contacts to CONTACTS.md, each
// non-empty list as one block after an empty line, dated with today's UTC day.
import { dayKey } from '../../platform/clock';
import { appendToFile } from '../memory/memory';

export interface ExtractedContact {
  name: string;
  context: string;
}

/** What the model is asked to return. Its reply is untrusted, so every field is checked before use. */
export interface ExtractionResult {
  preferences?: unknown;
  decisions?: unknown;
  facts?: unknown;
  tasks?: unknown;
  contacts?: unknown;
}

type Category = keyof ExtractionResult;

interface Block {
  category: Category;
  file: string;
  /** A heading line that opens the block, if any. */
  heading?: (date: string) => string;
  line: (item: unknown, date: string) => string | null;
}

// A model reply may hold anything in a list; only texts become lines, so a
// stray number or object never turns into "[object Object]" in memory.
const textItem =
  (format: (text: string, date: string) => string) =>
  (item: unknown, date: string): string | null =>
    typeof item === 'string' ? format(item, date) : null;

function contactLine(item: unknown): string | null {
  if (typeof item !== 'object' || item === null) return null;
  const { name, context } = item as { name?: unknown; context?: unknown };
  if (typeof name !== 'string') return null;
  return `- **${name}**: ${typeof context === 'string' ? context : ''}`;
}

// In this order; the first list that is missing ends the writing.
const BLOCKS: readonly Block[] = [
  { category: 'preferences', file: 'MEMORY.md', line: textItem((text, date) => `- [${date}] 🎯 ${text}`) },
  { category: 'decisions', file: 'MEMORY.md', line: textItem((text, date) => `- [${date}] ✅ ${text}`) },
  { category: 'facts', file: 'MEMORY.md', line: textItem((text, date) => `- [${date}] 📌 ${text}`) },
  { category: 'tasks', file: 'TASKS.md', heading: (date) => `## ${date}`, line: textItem((text) => `- [ ] ${text}`) },
  { category: 'contacts', file: 'CONTACTS.md', heading: (date) => `## ${date}`, line: contactLine },
];

/**
 * Appends the result's lists to the memory files. A result that lacks one of
 * the lists stops at it; the blocks already appended stay.
 */
export async function processExtractedFacts(result: ExtractionResult): Promise<void> {
  const date = dayKey();
  for (const block of BLOCKS) {
    const items: unknown = (result as Partial<Record<Category, unknown>> | null)?.[block.category];
    if (!Array.isArray(items)) return;
    const lines = items.map((item) => block.line(item, date)).filter((line): line is string => line !== null);
    if (lines.length === 0) continue;
    if (block.heading) lines.unshift(block.heading(date));
    // appendToFile starts a new line; the extra break leaves an empty line before the block.
    await appendToFile(block.file, `\n${lines.join('\n')}`);
  }
}
