// The words of an in-app model's card: progress lines and the state a card shows.
import { describe, expect, test } from 'vitest';
import type { ModelFileEntry } from '../../platform/modelFiles';
import type { DownloadState } from '../../services/conversation/modelLibrary';
import { cardState, progressText, threadText, type CardState } from './modelCardText';

describe('progress line', () => {
  test.each<[Exclude<DownloadState, { phase: 'failed' }>, string]>([
    [{ phase: 'downloading', bytes: 0, total: 491_400_032, bytesPerSecond: 0 }, '0% · 0 B of 491 MB'],
    [{ phase: 'downloading', bytes: 122_850_008, total: 491_400_032, bytesPerSecond: 2_500_000 }, '25% · 123 MB of 491 MB · 3 MB/s · 2 min left'],
    [{ phase: 'downloading', bytes: 1_900_000_000, total: 1_930_000_000, bytesPerSecond: 10_000_000 }, '98% · 1.9 GB of 1.9 GB · 10 MB/s · 3 s left'],
    [{ phase: 'downloading', bytes: 10, total: 2_000_000_000, bytesPerSecond: 100_000 }, '0% · 10 B of 2.0 GB · 100 KB/s · 5 h 33 min left'],
    [{ phase: 'verifying', bytes: 5, total: 5, bytesPerSecond: 0 }, 'Verifying the file…'],
  ])('%j → %s', (state, text) => {
    expect(progressText(state)).toBe(text);
  });
});

describe('card state', () => {
  const entry = (state: ModelFileEntry['state']): ModelFileEntry => ({ id: 'm', name: 'M', source: 'catalogue', state, bytes: 0, totalBytes: 10 });
  const downloading: DownloadState = { phase: 'downloading', bytes: 1, total: 10, bytesPerSecond: 0 };
  test.each<[string, ModelFileEntry, DownloadState | undefined, string | null, string | null, CardState]>([
    ['nothing on disk', entry('absent'), undefined, null, null, 'absent'],
    ['a .part file', entry('partial'), undefined, null, null, 'partial'],
    ['a download running', entry('partial'), downloading, null, null, 'downloading'],
    ['a failed download shows the file as it is', entry('partial'), { phase: 'failed', message: 'x' }, null, null, 'partial'],
    ['verified', entry('ready'), undefined, null, null, 'ready'],
    ['loading', entry('ready'), undefined, null, 'm', 'loading'],
    ['loaded', entry('ready'), undefined, 'm', null, 'loaded'],
    ['another model loaded', entry('ready'), undefined, 'other', null, 'ready'],
  ])('%s', (_name, file, download, loaded, loading, state) => {
    expect(cardState(file, download, loaded, loading)).toBe(state);
  });
});

describe('thread line', () => {
  test.each<[{ sharedMemory: boolean; threads: number }, number | undefined, string]>([
    [{ sharedMemory: true, threads: 2 }, undefined, 'Runs on up to 2 threads.'],
    [{ sharedMemory: true, threads: 1 }, undefined, 'Runs on one thread (this computer reports one core).'],
    [{ sharedMemory: false, threads: 1 }, undefined, 'Runs on one thread (this window cannot share memory between threads).'],
    // Once loaded, what the runtime really took.
    [{ sharedMemory: true, threads: 2 }, 2, 'The loaded model runs on 2 threads.'],
    [{ sharedMemory: true, threads: 2 }, 1, 'The loaded model runs on one thread.'],
  ])('%j, loaded on %s → %s', (plan, loaded, text) => {
    expect(threadText(plan, loaded)).toBe(text);
  });
});
