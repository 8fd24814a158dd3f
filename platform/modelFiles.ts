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
import { Failure, fail, failureText } from './failure';
import { callNative, nativeErrorText, postToNative } from './ipc';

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
export async function downloadModelFile(id: string, onProgress: (progress: DownloadProgress) => void, signal?: AbortSignal): Promise<void> {
  const bridge = getBridge();
  if (!bridge) return fail(NEEDS_DESKTOP_APP);
  const stopped = () => new Failure('stopped', 'The download was stopped');
  if (signal?.aborted) throw stopped();
  const callId = newCallId();
  // Before the shell answers, WebKit tells it nothing of an abort: name the call so the stop reaches it.
  const stop = () => {
    postToNative(bridge, 'call/cancel', { callId }).catch(() => undefined);
  };
  signal?.addEventListener('abort', stop, { once: true });
  try {
    let response: Response;
    try {
      response = await postToNative(bridge, 'model/download', { id, callId }, signal);
    } catch (error) {
      if (signal?.aborted) throw stopped();
      throw error;
    }
    if (response.status !== 200 || !response.body) {
      let reply: unknown;
      try {
        reply = JSON.parse(await response.text());
      } catch {
        // An unreadable error body gets the generic text.
      }
      return await fail(nativeErrorText(reply, response.status, 'model/download'));
    }
    let total = 0;
    let ended = false;
    try {
      for await (const event of downloadEvents(response.body)) {
        if (event.name === 'corvanta-transport-error') return await fail(errorOf(event.data));
        if (event.name === 'verifying') onProgress({ phase: 'verifying', bytes: total, total, bytesPerSecond: 0 });
        if (event.name === 'done') {
          ended = true;
          break;
        }
        if (event.name === 'message') {
          const progress = progressOf(event.data);
          if (progress) {
            total = progress.total;
            onProgress(progress);
          }
        }
      }
    } catch (error) {
      if (signal?.aborted) throw stopped();
      if (typeof error === 'string') throw error;
      return await fail(failureText(error));
    }
    if (signal?.aborted) throw stopped();
    if (!ended) return await fail('The download ended before the file was ready');
  } finally {
    signal?.removeEventListener('abort', stop);
  }
}

/** 32 random hex digits naming one download. */
function newCallId(): string {
  const bytes = crypto.getRandomValues(new Uint8Array(16));
  return Array.from(bytes, (byte) => byte.toString(16).padStart(2, '0')).join('');
}

interface DownloadEvent {
  name: string;
  data: string;
}

/** The server-sent events of a download's answer (the shell's own short events). */
async function* downloadEvents(body: ReadableStream<Uint8Array>): AsyncGenerator<DownloadEvent> {
  const reader = body.getReader();
  const decoder = new TextDecoder();
  let buffered = '';
  try {
    for (;;) {
      const { done, value } = await reader.read();
      buffered += done ? decoder.decode() : decoder.decode(value, { stream: true });
      buffered = buffered.replace(/\r\n?/g, '\n');
      let end: number;
      while ((end = buffered.indexOf('\n\n')) >= 0) {
        const block = buffered.slice(0, end);
        buffered = buffered.slice(end + 2);
        let name = 'message';
        const data: string[] = [];
        for (const line of block.split('\n')) {
          if (line.startsWith('event:')) name = line.slice(6).trim();
          else if (line.startsWith('data:')) data.push(line.slice(5).replace(/^ /, ''));
        }
        yield { name, data: data.join('\n') };
      }
      if (done) return;
    }
  } finally {
    reader.releaseLock();
  }
}

function errorOf(data: string): string {
  try {
    const parsed = JSON.parse(data) as { error?: unknown };
    if (typeof parsed.error === 'string' && parsed.error) return parsed.error;
  } catch {
    // Falls through to the generic text.
  }
  return 'The download failed';
}

function progressOf(data: string): DownloadProgress | null {
  try {
    const parsed = JSON.parse(data) as Record<string, unknown>;
    const { bytes, total, bytesPerSecond } = parsed;
    if (typeof bytes !== 'number' || typeof total !== 'number') return null;
    return { phase: 'downloading', bytes, total, bytesPerSecond: typeof bytesPerSecond === 'number' ? bytesPerSecond : 0 };
  } catch {
    return null;
  }
}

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
export async function addModelFile(): Promise<AddedModelFile | null> {
  const bridge = getBridge();
  if (!bridge) return pickInBrowser();
  const reply = await callNative(bridge, 'model/add', {});
  if (typeof reply !== 'object' || reply === null) return malformed('add');
  const fields = reply as Record<string, unknown>;
  if (fields.cancelled === true) return null;
  if (typeof fields.id !== 'string' || typeof fields.name !== 'string' || typeof fields.bytes !== 'number') return malformed('add');
  return { id: fields.id, name: fields.name, bytes: fields.bytes };
}

/** Whether `head` starts like a GGUF file the runtime reads (magic and version 2 or 3). */
export function isGgufHeader(head: Uint8Array): boolean {
  if (head.length < 8 || String.fromCharCode(...head.subarray(0, 4)) !== 'GGUF') return false;
  const version = new DataView(head.buffer, head.byteOffset, 8).getUint32(4, true);
  return version === 2 || version === 3;
}

async function keepPicked(file: File): Promise<AddedModelFile> {
  let head: ArrayBuffer;
  try {
    head = await file.slice(0, 8).arrayBuffer();
  } catch (error) {
    return fail(`Could not read ${file.name}: ${failureText(error)}`);
  }
  if (!isGgufHeader(new Uint8Array(head))) return fail(`${file.name} is not a GGUF model file`);
  const base = file.name.replace(/\.gguf$/i, '').replace(/[^A-Za-z0-9._-]/g, '-').replace(/^\.+/, '') || 'model';
  let id = base;
  for (let n = 2; pickedInBrowser.has(id) || catalogueModels().some((model) => model.id === id); n += 1) id = `${base}-${n}`;
  pickedInBrowser.set(id, { name: file.name, url: URL.createObjectURL(file), bytes: file.size });
  return { id, name: file.name, bytes: file.size };
}

/** A plain browser: a file input, and the picked file kept for this page session only. */
function pickInBrowser(): Promise<AddedModelFile | null> {
  return new Promise((resolve, reject) => {
    const input = document.createElement('input');
    input.type = 'file';
    input.accept = '.gguf';
    input.addEventListener('cancel', () => resolve(null), { once: true });
    input.addEventListener(
      'change',
      () => {
        const file = input.files?.[0];
        if (!file) return resolve(null);
        keepPicked(file).then(resolve, reject);
      },
      { once: true },
    );
    input.click();
  });
}

/** The address the runtime reads a ready model's bytes from. */
export function modelFileUrl(id: string): string {
  const picked = pickedInBrowser.get(id);
  if (picked) return picked.url;
  return `corvanta://localhost/models/${encodeURIComponent(id)}`;
}
