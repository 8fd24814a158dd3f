// The store the screens share: a download's progress, its failure kept for the
// card, a cancel leaving no state, and a download that loads its model once verified.
import { afterEach, beforeEach, expect, test, vi } from 'vitest';
import { writeTinyGguf } from '../../testing/ggufWriter';
import type { DownloadProgress, ModelFileList } from '../../platform/modelFiles';
import { downloadModelFile, NEEDS_DESKTOP_APP } from '../../platform/modelFiles';
import { loadedModel, setGgufEngineFactory, unloadGgufModel } from './ggufModel';
import type { GgufEngine } from './ggufRuntime';
import { cancelDownload, downloads, modelList, setModelFilesApi, startDownload, startSmallestModel, type ModelFilesApi } from './modelLibrary';

const file = `data:application/octet-stream;base64,${Buffer.from(writeTinyGguf()).toString('base64')}`;
const engine: GgufEngine = { threads: 1, fileTemplate: null, formatWithFileTemplate: () => Promise.resolve(''), complete: () => Promise.resolve(''), unload: () => Promise.resolve() };

function filesApi(download: ModelFilesApi['downloadModelFile']): ModelFilesApi {
  let ready = false;
  const list = (): ModelFileList => ({
    folder: '/models',
    freeBytes: 1e9,
    models: [{ id: 'm', name: 'Model M', source: 'catalogue', state: ready ? 'ready' : 'absent', bytes: 0, totalBytes: 100, licence: 'MIT', memoryBytes: 1e6 }],
  });
  return {
    listModelFiles: () => Promise.resolve(list()),
    downloadModelFile: download
      ? async (id, onProgress, signal) => {
          await download(id, onProgress, signal);
          ready = true;
        }
      : download,
    deleteModelFile: () => Promise.resolve(),
    addModelFile: () => Promise.resolve(null),
    modelFileUrl: () => file,
  };
}

beforeEach(() => {
  setGgufEngineFactory(() => Promise.resolve(engine));
  vi.spyOn(console, 'warn').mockImplementation(() => undefined);
});
afterEach(async () => {
  await unloadGgufModel();
  setGgufEngineFactory();
  setModelFilesApi();
  downloads.value = {};
  vi.restoreAllMocks();
});

test('progress reaches the store, and a verified download loads its model when asked', async () => {
  const seen: DownloadProgress[] = [];
  setModelFilesApi(
    filesApi(async (_id, onProgress) => {
      onProgress({ phase: 'downloading', bytes: 50, total: 100, bytesPerSecond: 10 });
      seen.push(downloads.value.m as DownloadProgress);
      onProgress({ phase: 'verifying', bytes: 100, total: 100, bytesPerSecond: 0 });
      seen.push(downloads.value.m as DownloadProgress);
      await Promise.resolve();
    }),
  );
  await startDownload('m', { loadWhenReady: true });
  expect(seen.map((state) => [state.phase, state.bytes])).toEqual([
    ['downloading', 50],
    ['verifying', 100],
  ]);
  expect(downloads.value).toEqual({});
  expect(modelList.value?.models[0]?.state).toBe('ready');
  expect(loadedModel.value).toMatchObject({ id: 'm', name: 'Model M' });
});

test.each([
  ['a failed download keeps its reason for the card', () => Promise.reject(new Error('The download host answered 404')), false, { m: { phase: 'failed', message: 'The download host answered 404' } }],
  ['a cancelled download leaves no state', undefined, true, {}],
  ['without the shell, a download says what it needs', null, false, { m: { phase: 'failed', message: NEEDS_DESKTOP_APP } }],
] as const)('%s', async (_name, outcome, cancel, expected) => {
  const download: ModelFilesApi['downloadModelFile'] =
    outcome === null
      ? downloadModelFile
      : (_id, _onProgress, signal) =>
          outcome ? outcome() : new Promise<void>((_resolve, reject) => signal?.addEventListener('abort', () => reject(new Error('stopped')), { once: true }));
  setModelFilesApi(filesApi(download));
  const running = startDownload('m', { loadWhenReady: true });
  if (cancel) cancelDownload('m');
  await running;
  expect(downloads.value).toEqual(expected);
  expect(loadedModel.value).toBeNull();
});

test('onboarding\'s private model is the smallest of the shell\'s catalogue, downloaded then loaded', async () => {
  const asked: string[] = [];
  setModelFilesApi(filesApi((id) => Promise.resolve(void asked.push(id))));
  await startSmallestModel();
  expect(asked).toEqual(['m']);
  expect(loadedModel.value).toMatchObject({ id: 'm', name: 'Model M' });
});
