// The in-app models as the screens see them: the shell's list of model files,
// each download in progress (kept here, not in a screen, so it goes on while
// the user switches tabs), and the steps on a model: download, cancel, load,
// delete, add a file. The runtime's own state is in ggufModel.ts.
import { signal } from '@preact/signals';
import { failureText } from '../../platform/failure';
import * as modelFiles from '../../platform/modelFiles';
import { catalogueModels, type DownloadProgress, type ModelFileEntry, type ModelFileList } from '../../platform/modelFiles';
import { loadedModel, loadGgufModel, unloadGgufModel } from './ggufModel';

export type DownloadState = DownloadProgress | { phase: 'failed'; message: string };

export const modelList = signal<ModelFileList | null>(null);
export const listProblem = signal<string | null>(null);
export const downloads = signal<Readonly<Record<string, DownloadState>>>({});

const stops = new Map<string, AbortController>();

/** What this store uses of the shell's model files. */
export type ModelFilesApi = Pick<typeof modelFiles, 'listModelFiles' | 'downloadModelFile' | 'deleteModelFile' | 'addModelFile' | 'modelFileUrl'>;

let files: ModelFilesApi = modelFiles;

/** Replaces the shell's model files (test pages stand in their own); none restores them. */
export function setModelFilesApi(api?: ModelFilesApi): void {
  files = api ?? modelFiles;
}

function setDownload(id: string, state: DownloadState | null): void {
  const next = { ...downloads.value };
  if (state) next[id] = state;
  else delete next[id];
  downloads.value = next;
}

export async function refreshModels(): Promise<void> {
  try {
    modelList.value = await files.listModelFiles();
    listProblem.value = null;
  } catch (error) {
    listProblem.value = failureText(error);
  }
}

function entryOf(id: string): ModelFileEntry | undefined {
  return modelList.value?.models.find((model) => model.id === id);
}

/** The catalogue model with the smallest download: of the shell's list once it is known (its catalogue is the one it downloads from), else of the page's own. */
export function smallestCatalogueModel(): string | null {
  const listed = modelList.value?.models.filter((model) => model.source === 'catalogue').map((model) => ({ id: model.id, bytes: model.totalBytes }));
  const [smallest] = [...(listed?.length ? listed : catalogueModels())].sort((a, b) => a.bytes - b.bytes);
  return smallest?.id ?? null;
}

/** Onboarding's private model: the smallest catalogue model the shell offers, downloaded and then loaded. */
export async function startSmallestModel(): Promise<void> {
  await refreshModels();
  const id = smallestCatalogueModel();
  if (id !== null) await startDownload(id, { loadWhenReady: true });
}

/** Loads a ready model; its failure is kept in ggufModel's `modelProblem` for the screen. */
export async function loadModelFile(id: string): Promise<boolean> {
  const entry = entryOf(id);
  const catalogue = catalogueModels().find((model) => model.id === id);
  try {
    await loadGgufModel(id, { name: entry?.name ?? catalogue?.name, memoryBytes: entry?.memoryBytes ?? catalogue?.memoryBytes }, files.modelFileUrl(id));
    return true;
  } catch (error) {
    console.warn('[GGUF] Load failed:', failureText(error));
    return false;
  }
}

/**
 * Downloads catalogue model `id` through the shell; progress goes to
 * `downloads`. With `loadWhenReady`, the verified model is loaded. A failure
 * stays on the model's card until the next try; a cancel leaves no state.
 */
export async function startDownload(id: string, options: { loadWhenReady?: boolean } = {}): Promise<void> {
  if (stops.has(id)) return;
  const stop = new AbortController();
  stops.set(id, stop);
  const total = catalogueModels().find((model) => model.id === id)?.bytes ?? 0;
  setDownload(id, { phase: 'downloading', bytes: entryOf(id)?.bytes ?? 0, total, bytesPerSecond: 0 });
  try {
    await files.downloadModelFile(id, (progress) => setDownload(id, progress), stop.signal);
    setDownload(id, null);
    await refreshModels();
    if (options.loadWhenReady) await loadModelFile(id);
  } catch (error) {
    setDownload(id, stop.signal.aborted ? null : { phase: 'failed', message: failureText(error) });
    await refreshModels();
  } finally {
    stops.delete(id);
  }
}

export function cancelDownload(id: string): void {
  stops.get(id)?.abort();
}

export async function deleteModel(id: string): Promise<void> {
  if (loadedModel.value?.id === id) await unloadGgufModel();
  try {
    await files.deleteModelFile(id);
    setDownload(id, null);
  } catch (error) {
    setDownload(id, { phase: 'failed', message: failureText(error) });
  }
  await refreshModels();
}

/** "Add a model file…": the picked GGUF file joins the list; null when the user cancelled. */
export async function addModel(): Promise<string | null> {
  try {
    const added = await files.addModelFile();
    await refreshModels();
    return added?.id ?? null;
  } catch (error) {
    listProblem.value = failureText(error);
    return null;
  }
}
