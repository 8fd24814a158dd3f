// "📤 Export All Memory": every non-empty memory file in one Markdown text,
// MEMORY.md and SOUL.md first, then the rest by character code.
import { isoNow } from '../../platform/clock';
import { MEMORY_FILE, SOUL_FILE, listMemoryFiles, readFile } from '../../services/memory/memory';

export const EXPORT_FILE_NAME = 'corvanta-memory-export.md';
export const EXPORT_CONTENT_TYPE = 'text/markdown';

const RULE = '='.repeat(60);

export interface ExportSources {
  readFile: (name: string) => Promise<string>;
  listMemoryFiles: () => Promise<string[]>;
  isoNow: () => string;
}

const storeSources: ExportSources = { readFile, listMemoryFiles, isoNow };

export async function exportNames(list: () => Promise<string[]>): Promise<string[]> {
  return [...new Set([MEMORY_FILE, SOUL_FILE, ...(await list())])];
}

export async function buildMemoryExport(sources: ExportSources = storeSources): Promise<string> {
  let text = `# Corvanta Memory Export\n# Date: ${sources.isoNow()}\n\n`;
  for (const name of await exportNames(sources.listMemoryFiles)) {
    const content = await sources.readFile(name);
    if (content === '') continue;
    text += `\n${RULE}\n## FILE: ${name}\n${RULE}\n\n${content}\n`;
  }
  return text;
}
