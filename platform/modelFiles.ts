// Model files for the in-app model (GGUF weights run on the CPU in the page).
// The shell owns them: it downloads a catalogue model into the app's data
// folder (models/, owner-only) as a ".part" file, resumes it with a range
// request, verifies its SHA-256 before it is ever offered to the page, and
// serves only verified files at corvanta://localhost/models/<id>. Files the
// user already has are added through the system's open dialog; the shell
// keeps their paths, the page only ever names a model by its id.
//
// The seam (POST ipc://localhost/model/<op>, same origin and token checks as
// every other native call; not commands, so the command table is unchanged):
//   model/list     {}               -> {folder, freeBytes, models: ModelFileEntry[]}
//   model/download {id, callId}     -> 200 text/event-stream, one event per line group:
//                                        data: {"bytes":N,"total":N,"bytesPerSecond":N}
//                                        event: verifying  data: {}
//                                        event: done       data: {"state":"ready"}
//                                      a failure after the head ends it with
//                                        event: corvanta-transport-error  data: {"error":"<text>"}
//                                      a failure before it (unknown id, too little disk
//                                      space, the host's error status) is an error status
//                                      with {"error": "<text>"}. Stop posts call/cancel
//                                      {callId}; the ".part" file stays for a later resume.
//   model/delete   {id}             -> {deleted: boolean}   (the file, its ".part", an added file's entry)
//   model/add      {}               -> {id, name, bytes} | {cancelled: true}   (open dialog, GGUF only)
//
// In a plain browser (make dev, the page's own tests) there is no shell: the
// catalogue is listed from config/models.json with nothing on disk, downloads
// are refused with a text that says why, and "Add a model file…" reads the
// picked file into this page session only (an object URL).
import catalogue from '../config/models.json' with { type: 'json' };
import { getBridge } from './bridge';
import { fail } from './failure';
import { callNative } from './ipc';

/** One model of the catalogue, as config/models.json describes it. */
export interface CatalogueModel {
  id: string;
  /** Display name, such as "Qwen2.5 0.5B Instruct". */
  name: string;
  /** Download address (https, on one of the catalogue's download hosts). */
  url: string;
  /** Exact size of the file in bytes. */
  bytes: number;
  /** Lower-case hex SHA-256 of the whole file. */
  sha256: string;
  /** Licence name, such as "Apache-2.0". */
  licence: string;
  /** Memory the loaded model needs, in bytes (weights, context and runtime). */
  memoryBytes: number;
}

export type ModelFileState = 'absent' | 'partial' | 'ready';

/** One model the shell knows: every catalogue model, and the files the user added. */
export interface ModelFileEntry {
  id: string;
  name: string;
  source: 'catalogue' | 'added';
  state: ModelFileState;
  /** Bytes on disk: the whole file when ready, the ".part" file's size when partial, 0 when absent. */
  bytes: number;
  /** The whole file's size. */
  totalBytes: number;
  /** Catalogue models only. */
  licence?: string;
  /** Catalogue models only. */
  memoryBytes?: number;
}

export interface ModelFileList {
  /** Where the files live, for the screen to show. */
  folder: string;
  /** Free space in that folder, in bytes. */
  freeBytes: number;
  models: ModelFileEntry[];
}

export interface DownloadProgress {
  phase: 'downloading' | 'verifying';
  bytes: number;
  total: number;
  /** 0 until a speed is known. */
  bytesPerSecond: number;
}

export interface AddedModelFile {
  id: string;
  name: string;
  bytes: number;
}

/** The models of config/models.json. */
export function catalogueModels(): readonly CatalogueModel[] {
  return (catalogue as { models: CatalogueModel[] }).models;
}

export const NEEDS_DESKTOP_APP = 'Downloading models needs the Corvanta desktop app';

/** Files picked in a plain browser, for this page session only. */
const pickedInBrowser = new Map<string, { name: string; url: string; bytes: number }>();

function malformed(op: string): Promise<never> {
  return fail(`Malformed reply from the native shell (model/${op})`);
}

export async function listModelFiles(): Promise<ModelFileList> {
  const bridge = getBridge();
  if (!bridge) {
    const models: ModelFileEntry[] = catalogueModels().map((model) => ({
      id: model.id,
      name: model.name,
      source: 'catalogue',
      state: 'absent',
      bytes: 0,
      totalBytes: model.bytes,
      licence: model.licence,
      memoryBytes: model.memoryBytes,
    }));
    for (const [id, file] of pickedInBrowser) {
      models.push({ id, name: file.name, source: 'added', state: 'ready', bytes: file.bytes, totalBytes: file.bytes });
    }
    return { folder: '', freeBytes: 0, models };
  }
  const reply = await callNative(bridge, 'model/list', {});
  if (typeof reply !== 'object' || reply === null || !Array.isArray((reply as { models?: unknown }).models)) return malformed('list');
  return reply as ModelFileList;
}

/**
 * Downloads catalogue model `id` (resuming a ".part" file), reporting progress;
 * resolves once the file is verified and ready. Rejects with the reason, or
 * with the stop when `signal` aborts (the ".part" file stays).
 */
export declare function downloadModelFile(id: string, onProgress: (progress: DownloadProgress) => void, signal?: AbortSignal): Promise<void>;

export async function deleteModelFile(id: string): Promise<void> {
  const picked = pickedInBrowser.get(id);
  if (picked) {
    URL.revokeObjectURL(picked.url);
    pickedInBrowser.delete(id);
    return;
  }
  const bridge = getBridge();
  if (!bridge) return;
  const reply = await callNative(bridge, 'model/delete', { id });
  if (typeof reply !== 'object' || reply === null || typeof (reply as { deleted?: unknown }).deleted !== 'boolean') return malformed('delete');
}

/** Lets the user add a GGUF file they already have; null when they cancel. */
export declare function addModelFile(): Promise<AddedModelFile | null>;

/** The address the runtime reads a ready model's bytes from. */
export function modelFileUrl(id: string): string {
  const picked = pickedInBrowser.get(id);
  if (picked) return picked.url;
  return `corvanta://localhost/models/${encodeURIComponent(id)}`;
}
