// The Memory screen's state and everything its buttons do, as plain
// functions over signals so tests can run them without a page. The open
// views and their texts live here, so they stay while other tabs are shown.
import { signal } from '@preact/signals';
import { isoNow } from '../../platform/clock';
import { getGraphStats } from '../../services/knowledge/knowledgeGraph';
import { MEMORY_FILE, appendMemory, listMemoryFiles, readFile, writeFile } from '../../services/memory/memory';
import { getTodayRaw, getTodayStats } from '../../services/memory/rawLog';
import type { ScreenUi } from '../ui/screenUi';
import { areaTarget, type MemoryArea } from './areas';
import { composeDerived, factsOf, storeSources, type DerivedSources } from './derivedViews';
import { EXPORT_CONTENT_TYPE, EXPORT_FILE_NAME, buildMemoryExport } from './exportMemory';
import { failureText } from '../../platform/failure';
import { withoutLine, type EntryRow } from './memoryEntries';
import { saveTextFile, type SaveOutcome } from '../../platform/files';


export interface MemoryStats {
  messages: number;
  facts: number;
  entities: number;
}

export interface FileView {
  name: string;
  /** The file's own text: an empty file is the empty text here, and only the reading view says so in words. */
  text: string;
  /** What was last read or saved; the view has unsaved changes while `text` differs. */
  baseline: string;
  editing: boolean;
  /**
   * The stored text as it was when read or last written, to notice a change
   * made elsewhere before saving over it; null for a composed view.
   */
  stored: string | null;
}

export interface FolderView {
  prefix: string;
  names: string[];
}

export type OpenEditor = 'personality' | 'profile' | null;

export interface MemoryDeps extends DerivedSources {
  readFile: (name: string) => Promise<string>;
  writeFile: (name: string, text: string) => Promise<void>;
  appendMemory: (text: string) => Promise<void>;
  getGraphStats: () => Promise<{ entities: number }>;
  saveTextFile: (name: string, type: string, text: string) => Promise<SaveOutcome>;
}

export const storeDeps: MemoryDeps = {
  ...storeSources,
  readFile,
  writeFile,
  appendMemory,
  getGraphStats,
  saveTextFile,
  getTodayRaw,
  getTodayStats,
  listMemoryFiles,
};

export function hasUnsavedChanges(view: FileView | null): boolean {
  return view !== null && view.text !== view.baseline;
}

export function createMemoryScreen(ui: ScreenUi, deps: MemoryDeps = storeDeps) {
  const stats = signal<MemoryStats>({ messages: 0, facts: 0, entities: 0 });
  const folder = signal<FolderView | null>(null);
  const file = signal<FileView | null>(null);
  const editor = signal<OpenEditor>(null);

  async function refreshStats(): Promise<void> {
    let today;
    let graph;
    try {
      [today, graph] = await Promise.all([deps.getTodayStats(), deps.getGraphStats()]);
    } catch (error) {
      console.warn('[Memory] Statistics unavailable:', error);
      return;
    }
    let facts = 0;
    try {
      facts = factsOf(await deps.getTodayRaw()).length;
    } catch {
      facts = 0;
    }
    stats.value = { messages: today?.messages ?? 0, facts, entities: graph?.entities ?? 0 };
  }

  function showFile(name: string, stored: string | null, text: string): void {
    file.value = { name, text, baseline: text, editing: false, stored };
  }

  async function openFile(name: string): Promise<void> {
    let text: string;
    try {
      text = await deps.readFile(name);
    } catch {
      ui.alert('Error', 'Could not read file');
      return;
    }
    showFile(name, text, text);
  }

  async function openDerived(keyword: string): Promise<void> {
    const composed = await composeDerived(keyword, deps);
    if (composed.kind === 'empty') ui.alert('Empty', composed.message);
    else if (composed.kind === 'folder') folder.value = { prefix: composed.prefix, names: composed.names };
    else showFile(composed.name, null, composed.text);
  }

  function openArea(area: MemoryArea): Promise<void> {
    const target = areaTarget(area);
    if (target.kind === 'personality') {
      editor.value = 'personality';
      return Promise.resolve();
    }
    return target.kind === 'derived' ? openDerived(target.keyword) : openFile(target.name);
  }

  function closeFile(): void {
    file.value = null;
  }

  /** "← Back": closes the top view, asking first when a file view has unsaved changes. */
  function back(): void {
    const view = file.value;
    if (view) {
      if (!hasUnsavedChanges(view)) return closeFile();
      ui.alert('Unsaved changes', 'Discard changes?', [
        { text: 'Keep editing', style: 'cancel' },
        { text: 'Discard', style: 'destructive', onPress: closeFile },
      ]);
      return;
    }
    folder.value = null;
  }

  function edit(): void {
    if (file.value) file.value = { ...file.value, editing: true };
  }

  function setText(text: string): void {
    if (file.value) file.value = { ...file.value, text };
  }

  async function write(view: FileView): Promise<void> {
    try {
      await deps.writeFile(view.name, view.text);
    } catch (error) {
      // The typed text stays in the view, still in editing mode.
      ui.alert('Error', failureText(error, 'Unknown error'));
      return;
    }
    if (file.value?.name === view.name) file.value = { ...file.value, baseline: view.text, editing: false, stored: view.text };
    ui.haptic('success');
    ui.alert('✅ Saved', `${view.name} updated.`);
  }

  /** "Save": writes the view's text under its name, asking first if the file changed since it was read. */
  async function save(): Promise<void> {
    const view = file.value;
    if (!view) return;
    if (view.stored !== null) {
      let current: string;
      try {
        current = await deps.readFile(view.name);
      } catch (error) {
        ui.alert('Error', failureText(error, 'Unknown error'));
        return;
      }
      if (current !== view.stored) {
        ui.alert('Changed elsewhere', 'This file changed since you opened it. Save your version anyway?', [
          { text: 'Cancel', style: 'cancel' },
          { text: 'Save', onPress: () => void write(file.value ?? view) },
        ]);
        return;
      }
    }
    await write(view);
  }

  /**
   * Removes the entry's line (and every identical line) from MEMORY.md as it
   * is stored now, so whatever was remembered since the view opened stays.
   */
  async function deleteEntry(entry: EntryRow): Promise<void> {
    try {
      const fresh = await deps.readFile(MEMORY_FILE);
      const result = withoutLine(fresh, entry.line);
      if (result !== fresh) await deps.writeFile(MEMORY_FILE, result);
      if (file.value?.name === MEMORY_FILE) showFile(MEMORY_FILE, result, result);
    } catch (error) {
      ui.alert('Error', failureText(error, 'Unknown error'));
    }
  }

  function askDelete(entry: EntryRow): void {
    ui.alert('Delete?', `Remove: "${entry.text}"?`, [
      { text: 'Cancel', style: 'cancel' },
      { text: 'Delete', style: 'destructive', onPress: () => void deleteEntry(entry) },
    ]);
  }

  async function remember(answer: string): Promise<boolean> {
    const text = answer.trim();
    if (text === '') return false;
    try {
      await deps.appendMemory(text);
      return true;
    } catch (error) {
      ui.alert('Error', failureText(error, 'Unknown error'));
      return false;
    }
  }

  async function showMemoryList(): Promise<void> {
    try {
      const text = await deps.readFile(MEMORY_FILE);
      showFile(MEMORY_FILE, text, text);
    } catch {
      ui.alert('Error', 'Could not read file');
    }
  }

  /** "➕ Add Memory" on the main list: remembers, refreshes the numbers, opens the memory list. */
  function addFromMain(): void {
    ui.askText('Add Memory', 'What should I remember?', (answer) => {
      void (async () => {
        if (!(await remember(answer))) return;
        void refreshStats();
        await showMemoryList();
      })();
    });
  }

  /** "➕ Add Memory" in the memory list: remembers and shows MEMORY.md afresh. */
  function addFromList(): void {
    ui.askText('Add Memory', 'What should I remember?', (answer) => {
      void (async () => {
        if (await remember(answer)) await showMemoryList();
      })();
    });
  }

  /** "📤 Export All Memory": one Markdown file through the save dialog; a cancelled save is silent. */
  async function exportAll(): Promise<void> {
    try {
      const text = await buildMemoryExport({ readFile: deps.readFile, listMemoryFiles: deps.listMemoryFiles, isoNow });
      const outcome = await deps.saveTextFile(EXPORT_FILE_NAME, EXPORT_CONTENT_TYPE, text);
      if (outcome === 'saved') ui.haptic('success');
    } catch (error) {
      ui.alert('Export failed', failureText(error, 'Unknown error'));
    }
  }

  return {
    stats,
    folder,
    file,
    editor,
    refreshStats,
    openArea,
    openFile,
    openDerived,
    back,
    edit,
    setText,
    save,
    askDelete,
    deleteEntry,
    addFromMain,
    addFromList,
    exportAll,
  };
}

export type MemoryScreenState = ReturnType<typeof createMemoryScreen>;
