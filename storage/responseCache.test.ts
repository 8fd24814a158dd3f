import { afterEach, beforeEach, describe, expect, test } from 'vitest';
import { setClock, setFixedClock } from '../platform/clock';
import { CACHE_CAP, CACHE_CHAR_BUDGET, cacheResponse, clearMessages, findCachedResponse, normalizeQuestion } from './sqlite';
import { resetStore, useFreshStore, type FreshStore } from '../testing/freshStore';

let store: FreshStore;

beforeEach(() => {
  store = useFreshStore();
  setFixedClock('2025-03-01T08:00:00.000Z');
});
afterEach(resetStore);

describe('normalizeQuestion', () => {
  test.each([
    ['case and closing signs', 'What is TypeScript?', 'what is typescript'],
    ['white space runs', '  what   is\n typescript  ?! ', 'what is typescript'],
    ['Cyrillic case, ё', 'Что такое ЁЖ?..', 'что такое еж'],
    ['opening Spanish signs', '¿Qué hora es?', 'qué hora es'],
    ['signs inside stay', 'what is c++?', 'what is c++'],
    ['nothing but signs', ' ?! ', ''],
  ])('%s', (_label, question, key) => {
    expect(normalizeQuestion(question)).toBe(key);
  });
});

describe('the response cache', () => {
  test('finds an answer by the normalised question, with model and time', async () => {
    await cacheResponse('Что такое TypeScript?', 'Язык программирования.', 'claude-sonnet-4');
    expect(await findCachedResponse('  что такое typescript ')).toEqual({ response: 'Язык программирования.', model: 'claude-sonnet-4', created_at: '2025-03-01T08:00:00.000Z' });
    expect(await findCachedResponse('что такое java')).toBeNull();
  });

  test('a second answer to the same question replaces the first and becomes the newest', async () => {
    await cacheResponse('q one', 'old', 'm1');
    await cacheResponse('q two', 'two', 'm1');
    await cacheResponse('Q ONE?', 'new', 'm2');
    expect((await findCachedResponse('q one'))?.response).toBe('new');
    const stored = JSON.parse(store.storage.getItem('cv_response_cache') ?? '[]') as { question: string }[];
    expect(stored.map((r) => r.question)).toEqual(['q two', 'q one']);
  });

  test.each([
    ['by count', CACHE_CAP + 3, 10, 3],
    ['by characters', 12, Math.floor(CACHE_CHAR_BUDGET / 10), 3],
  ])('is bounded %s, the oldest going first', async (_label, count, answerLength, dropped) => {
    let ms = Date.parse('2025-03-01T08:00:00.000Z');
    setClock(() => new Date(ms++));
    for (let i = 0; i < count; i++) await cacheResponse(`q${i}`, 'a'.repeat(answerLength), 'm');
    for (let i = 0; i < dropped; i++) expect(await findCachedResponse(`q${i}`)).toBeNull();
    for (let i = dropped; i < count; i++) expect(await findCachedResponse(`q${i}`)).not.toBeNull();
  });

  test.each([
    ['a blank answer', 'q', '  '],
    ['a question of signs only', '??', 'answer'],
    ['an answer too long to keep', 'q', 'x'.repeat(20_001)],
  ])('keeps nothing for %s', async (_label, question, answer) => {
    await cacheResponse(question, answer, 'm');
    expect(store.storage.getItem('cv_response_cache')).toBeNull();
  });

  test('a write refused by a full storage fails clearly and keeps the cache as it was', async () => {
    store = useFreshStore(4096);
    await cacheResponse('first', 'kept', 'm');
    const before = store.storage.getItem('cv_response_cache');
    await expect(cacheResponse('second', 'ж'.repeat(3000), 'm')).rejects.toThrow(/Local storage is full/);
    expect(store.storage.getItem('cv_response_cache')).toBe(before);
    expect((await findCachedResponse('first'))?.response).toBe('kept');
  });

  test('damaged data reads as an empty cache; clearing the history clears the cache', async () => {
    store.storage.setItem('cv_response_cache', '[{"question":"q","response":7},"x"]');
    expect(await findCachedResponse('q')).toBeNull();
    await cacheResponse('q', 'a', 'm');
    expect((await findCachedResponse('q'))?.response).toBe('a');
    await clearMessages();
    expect(await findCachedResponse('q')).toBeNull();
  });
});
