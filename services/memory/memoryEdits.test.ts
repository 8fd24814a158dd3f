import { afterEach, beforeEach, describe, expect, test } from 'vitest';
import { setFixedClock } from '../../platform/clock';
import { listMemoryStoreFiles } from '../../storage/sqlite';
import { resetStore, useFreshStore } from '../../testing/freshStore';
import { forgetMemory, markPrivate } from '../facts/facts';
import { readFile, writeFile } from './memory';

beforeEach(() => {
  useFreshStore();
  setFixedClock('2025-03-01T08:15:30.123Z');
});

afterEach(resetStore);

describe('forgetMemory', () => {
  test('removes every line holding the query in any letter case and logs the count once', async () => {
    await writeFile('MEMORY.md', '# Memory\n\n- I like tea\n- Tea time at 5\n- coffee\n');
    await expect(forgetMemory('tea')).resolves.toBe(2);
    expect(await readFile('MEMORY.md')).toBe('# Memory\n\n- coffee\n');
    expect(await readFile('forget-log.md')).toBe('\n\n- [2025-03-01T08:15:30.123Z] Forgot 2 entries matching "tea"');
  });

  test('headings match too', async () => {
    await writeFile('MEMORY.md', '## Important Dates\n- birthday 1 May\n## Notes');
    await expect(forgetMemory('DATES')).resolves.toBe(1);
    expect(await readFile('MEMORY.md')).toBe('- birthday 1 May\n## Notes');
  });

  test.each([
    ['a query that matches nothing', 'tennis'],
    // Every line contains the empty text; it must not wipe the memory.
    ['the empty query', ''],
  ])('%s removes nothing and creates no forget log', async (_name, query) => {
    await writeFile('MEMORY.md', '- I like tea');
    await expect(forgetMemory(query)).resolves.toBe(0);
    expect(await readFile('MEMORY.md')).toBe('- I like tea');
    expect(await listMemoryStoreFiles()).toEqual(['MEMORY.md']);
  });
});

describe('markPrivate', () => {
  test('adds the padlock once, to matching lines only', async () => {
    await writeFile('MEMORY.md', '- Salary 5000\n- likes tea\n- salary review in May 🔒');
    await markPrivate('SALARY');
    await markPrivate('salary');
    expect(await readFile('MEMORY.md')).toBe('- Salary 5000 🔒\n- likes tea\n- salary review in May 🔒');
  });

  test('the empty query marks nothing', async () => {
    await writeFile('MEMORY.md', '- likes tea');
    await markPrivate('');
    expect(await readFile('MEMORY.md')).toBe('- likes tea');
  });
});
