import { describe, expect, test } from 'vitest';
import { MemoryStorage, WEBKIT_QUOTA_BYTES, storedSize } from './memoryStorage';

function quotaError(run: () => void): unknown {
  try {
    run();
  } catch (error) {
    return error;
  }
  return undefined;
}

describe('in-memory Storage', () => {
  test.each([
    ['plain ASCII', 'hello', 5],
    ['Latin-1 accents count one byte each', 'café ü', 6],
    ['one Cyrillic letter makes the whole text two bytes a character', 'abc Ж', 10],
    ['an emoji is two UTF-16 units', 'ok 👍', 10],
    ['empty', '', 0],
  ])('counts %s', (_label, text, bytes) => {
    expect(storedSize(text)).toBe(bytes);
  });

  test('enumerates keys with key() and length, and converts keys and values to text', () => {
    const storage = new MemoryStorage();
    storage.setItem('a', '1');
    storage.setItem('b', 2 as unknown as string);
    storage.setItem('a', 'one');
    expect(storage.length).toBe(2);
    expect([storage.key(0), storage.key(1), storage.key(2), storage.key(-1)]).toEqual(['a', 'b', null, null]);
    expect(storage.getItem('b')).toBe('2');
    expect(storage.getItem('missing')).toBeNull();
    storage.removeItem('a');
    storage.removeItem('never there');
    expect(storage.length).toBe(1);
    storage.clear();
    expect([storage.length, storage.usedBytes]).toEqual([0, 0]);
  });

  test('refuses a write past 5 MiB with QuotaExceededError and keeps the old value', () => {
    const storage = new MemoryStorage();
    storage.setItem('k', 'old');
    // Fill to the byte: key "fill" (4) + value.
    const used = storage.usedBytes;
    storage.setItem('fill', 'x'.repeat(WEBKIT_QUOTA_BYTES - used - 4));
    expect(storage.usedBytes).toBe(WEBKIT_QUOTA_BYTES);

    const error = quotaError(() => storage.setItem('k', 'olde'));
    expect(error).toBeInstanceOf(DOMException);
    expect(error).toMatchObject({ name: 'QuotaExceededError', code: 22 });
    expect(storage.getItem('k')).toBe('old');
    expect(quotaError(() => storage.setItem('new', ''))).toMatchObject({ name: 'QuotaExceededError' });

    // Non-Latin-1 counts double: with one byte free after "ol", two Cyrillic letters (4 bytes) do not fit, one does.
    storage.setItem('k', 'ol');
    expect(quotaError(() => storage.setItem('k', 'Жж'))).toMatchObject({ name: 'QuotaExceededError' });
    expect(storage.getItem('k')).toBe('ol');
    storage.setItem('k', 'Ж');
    expect(storage.usedBytes).toBe(WEBKIT_QUOTA_BYTES - 1);

    storage.removeItem('fill');
    storage.setItem('k', 'Жж'.repeat(1000));
    expect(storage.getItem('k')).toHaveLength(2000);
  });
});
