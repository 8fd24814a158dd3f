import { afterEach, beforeEach, describe, expect, test } from 'vitest';
import { setFixedClock } from '../platform/clock';
import { getQueueCount, getQueuedMessages, markQueueProcessed, queueOfflineMessage, useStorage } from './sqlite';
import { QUEUE_KEY } from './offlineQueue';
import { MemoryStorage } from '../testing/memoryStorage';
import { resetStore, useFreshStore, type FreshStore } from '../testing/freshStore';

let store: FreshStore;

beforeEach(() => {
  store = useFreshStore();
  setFixedClock('2025-03-01T08:15:30.123Z');
});
afterEach(resetStore);

const texts = async () => (await getQueuedMessages()).map((q) => q.message);

describe('offline question queue', () => {
  test('keeps questions in the order asked, with ids, time and count', async () => {
    const ids = [await queueOfflineMessage('first'), await queueOfflineMessage('second'), await queueOfflineMessage('third')];
    expect(ids).toEqual([1, 2, 3]);
    expect(await getQueuedMessages()).toEqual([
      { id: 1, message: 'first', created_at: '2025-03-01T08:15:30.123Z' },
      { id: 2, message: 'second', created_at: '2025-03-01T08:15:30.123Z' },
      { id: 3, message: 'third', created_at: '2025-03-01T08:15:30.123Z' },
    ]);
    expect(await getQueueCount()).toBe(3);
  });

  test('survives a restart: a fresh store over the stored data hands out the same queue', async () => {
    await queueOfflineMessage('кто такой Пушкин?');
    await queueOfflineMessage('flights to Tokyo');
    await markQueueProcessed(1, 'cancelled');
    const saved = store.storage.getItem(QUEUE_KEY)!;
    const restarted = new MemoryStorage();
    restarted.setItem(QUEUE_KEY, saved);
    useStorage(restarted);
    expect(await texts()).toEqual(['flights to Tokyo']);
    expect(await getQueueCount()).toBe(1);
    // Ids go on after the stored ones, never reusing a settled one.
    expect(await queueOfflineMessage('next')).toBe(3);
  });

  test.each([
    ['resubmitted', [2, 3]],
    ['cancelled', [2, 3]],
  ])('a question settled as %s is no longer handed out or counted, the rest keep their order', async (status, left) => {
    for (const q of ['a', 'b', 'c']) await queueOfflineMessage(q);
    await markQueueProcessed(1, status);
    expect((await getQueuedMessages()).map((q) => q.id)).toEqual(left);
    expect(await getQueueCount()).toBe(2);
    const stored = JSON.parse(store.storage.getItem(QUEUE_KEY)!) as { id: number; status: string }[];
    expect(stored.find((e) => e.id === 1)?.status).toBe(status);
  });

  test.each<[string, () => Promise<unknown>, RegExp, string[]]>([
    ['an unknown id', () => markQueueProcessed(9, 'resubmitted'), /No queued question has the id 9/, ['kept']],
    ['a second settling', async () => { await markQueueProcessed(1, 'cancelled'); await markQueueProcessed(1, 'resubmitted'); }, /already cancelled/, []],
    ['an empty status', () => markQueueProcessed(1, ''), /cannot be settled/, ['kept']],
    ['"queued" as status', () => markQueueProcessed(1, 'queued'), /cannot be settled/, ['kept']],
    ['an empty question', () => queueOfflineMessage('  '), /non-empty question/, ['kept']],
  ])('refuses %s with a clear error and changes nothing else', async (_name, act, error, left) => {
    await queueOfflineMessage('kept');
    await expect(act()).rejects.toThrow(error);
    expect(await texts()).toEqual(left);
  });

  test('damaged stored data reads as an empty queue; damaged entries are skipped', async () => {
    store.storage.setItem(QUEUE_KEY, 'not json');
    expect(await getQueuedMessages()).toEqual([]);
    store.storage.setItem(QUEUE_KEY, JSON.stringify([{ id: 'x', message: 'bad' }, null, { id: 4, message: 'good', status: 'queued', created_at: 't' }]));
    expect(await texts()).toEqual(['good']);
  });

  test('a full store refuses to queue with an error, never a silent drop', async () => {
    useFreshStore(40);
    await expect(queueOfflineMessage('a question far too long for this tiny store')).rejects.toThrow(/full/);
    expect(await getQueueCount()).toBe(0);
  });

  test('settled entries are pruned oldest first; waiting ones are always kept', async () => {
    await queueOfflineMessage('waiting');
    for (let i = 0; i < 60; i++) {
      const id = await queueOfflineMessage(`q${i}`);
      await markQueueProcessed(id, 'resubmitted');
    }
    const stored = JSON.parse(store.storage.getItem(QUEUE_KEY)!) as { id: number }[];
    expect(stored.length).toBe(51);
    expect(stored[0]!.id).toBe(1);
    expect(stored[1]!.id).toBe(12);
    expect(await texts()).toEqual(['waiting']);
  });
});
