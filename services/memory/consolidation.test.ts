// Consolidating MEMORY.md on the device: what merges, what stays, the
// threshold, the refused stale preview and the one undo.
import { afterEach, beforeEach, describe, expect, test } from 'vitest';
import { setFixedClock } from '../../platform/clock';
import { resetStore, useFreshStore } from '../../testing/freshStore';
import { BACKUP_FILE, consolidateMemory, needsConsolidation, planConsolidation, previewConsolidation, undoConsolidation } from './consolidation';
import { MEMORY_FILE, appendMemory, listMemoryFiles, readFile, writeFile } from './memory';

const memory = (...lines: string[]) => ['# Memory', '', ...lines].join('\n');

describe('merge plan', () => {
  test.each<[string, string[], string[], string[]]>([
    ['no entries', [], [], []],
    [
      'near-duplicates (case, signs, word order) keep the newest',
      ['- [2025-03-01T08:00:00.000Z] Likes green tea!', '- [2025-03-02T08:00:00.000Z] 🎯 likes tea, green'],
      ['- [2025-03-02T08:00:00.000Z] 🎯 likes tea, green'],
      ['Likes green tea! (repeats "🎯 likes tea, green")'],
    ],
    [
      'a newer value for the same subject replaces the older, whatever the line order',
      ['- [2025-03-05] My city is Berlin', '- [2025-03-01] my city is Paris', '- [2025-03-03] Мой город — Москва'],
      ['- [2025-03-05] My city is Berlin', '- [2025-03-03] Мой город — Москва'],
      ['my city is Paris (replaced by "My city is Berlin")'],
    ],
    [
      'colon subjects; equal stamps: the later line is the newer',
      ['- [2025-03-01] Coffee: black', '- [2025-03-01] coffee: with milk'],
      ['- [2025-03-01] coffee: with milk'],
      ['Coffee: black (replaced by "coffee: with milk")'],
    ],
    [
      'related but different entries, and sentences that only look alike, all stay',
      ['- [2025-03-01] Anna is my sister', '- [2025-03-02] Anna is a doctor', '- [2025-03-03] likes tea', '- [2025-03-04] likes green tea in the morning', '- [2025-03-05] Кошка Мурка'],
      ['- [2025-03-01] Anna is my sister', '- [2025-03-02] Anna is a doctor', '- [2025-03-03] likes tea', '- [2025-03-04] likes green tea in the morning', '- [2025-03-05] Кошка Мурка'],
      [],
    ],
  ])('%s', (_name, lines, keptLines, removed) => {
    const plan = planConsolidation(memory('intro note', ...lines));
    expect(plan.result).toBe(memory('intro note', ...keptLines));
    expect(plan.removals.map((r) => `${r.text} (${r.reason === 'duplicate' ? 'repeats' : 'replaced by'} "${r.keptText}")`)).toEqual(removed);
    expect([plan.before, plan.after]).toEqual([lines.length, keptLines.length]);
  });
});

describe('applying and undoing', () => {
  beforeEach(() => {
    useFreshStore();
    setFixedClock('2025-03-06T12:00:00.000Z');
  });
  afterEach(resetStore);

  const DUPLICATED = memory('- [2025-03-01] likes tea', '- [2025-03-02] Likes tea.', '- [2025-03-03] has a dog');

  test('clean memory needs nothing and is left as it is', async () => {
    await writeFile(MEMORY_FILE, memory('- [2025-03-01] likes tea', '- [2025-03-02] has a dog'));
    expect(await needsConsolidation()).toBe(false);
    expect(await consolidateMemory()).toEqual({ before: 2, after: 2 });
    expect(await listMemoryFiles()).toEqual([MEMORY_FILE]);
  });

  test('one duplicate passes the threshold; applying keeps a backup and a report; undo brings it back once, with newer lines', async () => {
    await writeFile(MEMORY_FILE, DUPLICATED);
    expect(await needsConsolidation()).toBe(true);
    const plan = await previewConsolidation();
    expect(await consolidateMemory(plan)).toEqual({ before: 3, after: 2 });
    expect(await readFile(MEMORY_FILE)).toBe(memory('- [2025-03-02] Likes tea.', '- [2025-03-03] has a dog'));
    expect(await readFile(BACKUP_FILE)).toBe(DUPLICATED);
    expect(await readFile('consolidation')).toContain('- likes tea (repeats "Likes tea.")');

    await appendMemory('likes biking');
    expect(await undoConsolidation()).toBe(true);
    expect(await readFile(MEMORY_FILE)).toBe(`${DUPLICATED}\n- [2025-03-06T12:00:00.000Z] likes biking`);
    expect(await listMemoryFiles()).not.toContain(BACKUP_FILE);
    expect(await undoConsolidation()).toBe(false);
  });

  test('a preview made before MEMORY.md changed is refused and removes nothing', async () => {
    await writeFile(MEMORY_FILE, DUPLICATED);
    const plan = await previewConsolidation();
    await appendMemory('likes tea');
    await expect(consolidateMemory(plan)).rejects.toThrow('MEMORY.md changed since the preview');
    expect(await readFile(MEMORY_FILE)).toBe(`${DUPLICATED}\n- [2025-03-06T12:00:00.000Z] likes tea`);
    expect(await listMemoryFiles()).not.toContain(BACKUP_FILE);
  });
});
