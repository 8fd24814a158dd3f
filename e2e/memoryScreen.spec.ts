// The Memory screen in Chromium on the built interface: the main list, the
// file, derived and folder views, the memory list and the export.
import { readFileSync } from 'node:fs';
import { expect, test, type Page } from '@playwright/test';
import { quietOutsideServices } from '../testing/outsideServices';
import { collectPageErrors } from '../testing/pageErrors';
import { expectAccessible, fillStorage, keepScreenshot, openMemoryTab, storedValue } from '../testing/memoryPage';

const MEMORY = ['# Memory', '', '## Facts', '- [2025-03-01T08:15:30.123Z] likes green tea', '- [2025-03-02T10:00:00.000Z] lives in Lisbon', 'A note line'].join('\n');

function today(time: string): string {
  return `${new Date().toISOString().slice(0, 10)}T${time}`;
}

async function answerPrompt(page: Page, title: string, answer: string): Promise<void> {
  const dialog = page.getByRole('dialog', { name: title });
  await dialog.getByRole('textbox').fill(answer);
  await dialog.getByRole('button', { name: 'OK' }).click();
}

async function pressIn(page: Page, title: string, button: string): Promise<void> {
  await page.getByRole('alertdialog', { name: title }).getByRole('button', { name: button, exact: true }).click();
}

test.beforeEach(({ page }) => quietOutsideServices(page));

test.describe('Memory screen', () => {
  // The machine running the suite is shared; a long flow may take a while.
  test.describe.configure({ timeout: 90_000 });

  test('main list: title, numbers, buttons and the fourteen areas', async ({ page }) => {
    const errors = collectPageErrors(page);
    await openMemoryTab(page, {
      raw: [
        { id: 1, ts: today('09:00:00.000Z'), type: 'assistant', content: 'hi', facts: ['a', 'b'] },
        { id: 2, ts: today('09:01:00.000Z'), type: 'assistant', content: 'hi', facts: ['c'] },
      ],
    });
    await expect(page.getByText("Your AI's memory — stored on your device only.")).toBeVisible();
    const stats = page.getByRole('group', { name: "Today's numbers" });
    await expect(stats).toContainText('3Facts learned');
    await expect(stats).toContainText('0Messages today');
    await expect(page.getByRole('button', { name: '👤 My Profile Card — tap to view & edit' })).toBeVisible();
    const areas = page.getByRole('list', { name: 'Memory areas' }).getByRole('listitem');
    await expect(areas).toHaveCount(14);
    await expect(areas.first()).toContainText('Long-term MemoryWhat I remember about you');
    await expect(areas.last()).toContainText('Cross-Device SyncSync between devices');
    await expectAccessible(page);
    await keepScreenshot(page, 'memory-main');
    expect(errors).toEqual([]);
  });

  test('knowledge graph: built from CONTACTS.md and TASKS.md, counted on both screens, shown in its area', async ({ page }) => {
    const errors = collectPageErrors(page);
    await openMemoryTab(page, {
      files: {
        'CONTACTS.md': '## 2025-03-01\n- **Anna**: designer, lives in Lisbon\n- **Boris**: using Figma',
        'TASKS.md': '## 2025-03-01\n- [ ] Call Anna about the Apollo project',
      },
    });
    // Anna, Boris, Lisbon, Figma, Apollo; Anna in Lisbon, Boris uses Figma, Anna task with Apollo.
    await expect(page.getByRole('group', { name: "Today's numbers" })).toContainText('5Entities');
    await page.getByRole('button', { name: /Knowledge Graph/ }).click();
    const shown = page.locator('pre.cv-memory-text');
    await expect(shown).toContainText('"name": "Anna"');
    await expect(shown).toContainText('"type": "tool"');
    const stored = JSON.parse((await storedValue(page, 'cv_settings_mem_graph.json')) ?? '') as { entities: unknown[]; relations: unknown[] };
    expect([stored.entities.length, stored.relations.length]).toEqual([5, 3]);

    await page.getByRole('tab', { name: /Settings/ }).click();
    await expect(page.getByText('5 entities · 3 connections')).toBeVisible();
    await expect(page.getByText('2 people · 1 place · 1 project · 1 tool')).toBeVisible();
    await expect(page.getByText('Entities are auto-extracted from your conversations.')).toBeVisible();
    expect(errors).toEqual([]);
  });

  test('memory list: rows with local time, other lines below, delete and add', async ({ page }) => {
    await openMemoryTab(page, { files: { 'MEMORY.md': MEMORY } });
    await page.getByRole('button', { name: /Long-term Memory/ }).click();
    await expect(page.getByRole('heading', { name: 'MEMORY.md' })).toBeVisible();
    const local = await page.evaluate(() => {
      const at = new Date('2025-03-01T08:15:30.123Z');
      return `${at.toLocaleDateString()} ${at.toLocaleTimeString()}`;
    });
    const first = page.getByRole('listitem').filter({ hasText: 'likes green tea' });
    await expect(first).toContainText(local);
    await expect(page.getByText('A note line')).toBeVisible();
    await expect(page.getByText('## Facts')).toBeVisible();
    await expectAccessible(page);
    await keepScreenshot(page, 'memory-list');

    await first.getByRole('button', { name: 'Delete "likes green tea"' }).click();
    await expect(page.getByRole('alertdialog', { name: 'Delete?' })).toContainText('Remove: "likes green tea"?');
    await pressIn(page, 'Delete?', 'Delete');
    await expect(page.getByText('likes green tea')).toHaveCount(0);
    expect(await storedValue(page, 'cv_settings_mem_MEMORY.md')).not.toContain('green tea');

    await page.getByRole('button', { name: '➕ Add Memory' }).click();
    await answerPrompt(page, 'Add Memory', '  plays chess  ');
    await expect(page.getByText('plays chess', { exact: true })).toBeVisible();
    // Back closes the view without asking: nothing is unsaved.
    await page.getByRole('button', { name: '← Back' }).click();
    await expect(page.getByRole('heading', { name: '🧠 Memory' })).toBeVisible();
  });

  test('a delete keeps what was remembered after the view opened', async ({ page }) => {
    await openMemoryTab(page, { files: { 'MEMORY.md': MEMORY } });
    await page.getByRole('button', { name: /Long-term Memory/ }).click();
    await expect(page.getByText('lives in Lisbon')).toBeVisible();
    // The chat remembers something in the background while the view is open.
    await page.evaluate(() => {
      const key = 'cv_settings_mem_MEMORY.md';
      localStorage.setItem(key, `${localStorage.getItem(key)}\n- [2025-03-03T00:00:00.000Z] owns a bike`);
    });
    await page.getByRole('button', { name: 'Delete "lives in Lisbon"' }).click();
    await pressIn(page, 'Delete?', 'Delete');
    await expect(page.getByText('owns a bike')).toBeVisible();
    const stored = await storedValue(page, 'cv_settings_mem_MEMORY.md');
    expect(stored).toContain('owns a bike');
    expect(stored).not.toContain('Lisbon');
  });

  test('file view: edit, unsaved-changes confirmation, save, and a change made elsewhere', async ({ page }) => {
    await openMemoryTab(page, { files: { habits: 'runs at 7' } });
    await page.getByRole('button', { name: /Habit Tracker/ }).click();
    await expect(page.getByText('runs at 7')).toBeVisible();
    await expectAccessible(page);
    await page.getByRole('button', { name: 'Edit', exact: true }).click();
    const input = page.getByRole('textbox', { name: 'Text of habits' });
    await expect(input).toBeFocused();
    await input.press('End');
    await input.pressSequentially('!');
    await page.getByRole('button', { name: '← Back' }).click();
    await pressIn(page, 'Unsaved changes', 'Keep editing');
    await expect(input).toHaveValue('runs at 7!');
    await expectAccessible(page);

    await page.evaluate(() => localStorage.setItem('cv_settings_mem_habits', 'runs at 6'));
    await page.getByRole('button', { name: 'Save', exact: true }).click();
    await expect(page.getByRole('alertdialog', { name: 'Changed elsewhere' })).toContainText('This file changed since you opened it. Save your version anyway?');
    await pressIn(page, 'Changed elsewhere', 'Cancel');
    expect(await storedValue(page, 'cv_settings_mem_habits')).toBe('runs at 6');
    await page.getByRole('button', { name: 'Save', exact: true }).click();
    await pressIn(page, 'Changed elsewhere', 'Save');
    await expect(page.getByRole('alertdialog', { name: '✅ Saved' })).toContainText('habits updated.');
    await pressIn(page, '✅ Saved', 'OK');
    expect(await storedValue(page, 'cv_settings_mem_habits')).toBe('runs at 7!');
    await page.getByRole('button', { name: '← Back' }).click();
    await expect(page.getByRole('heading', { name: '🧠 Memory' })).toBeVisible();
  });

  test('an empty file says what fills it, opens empty for editing and saves only what was typed', async ({ page }) => {
    await openMemoryTab(page);
    await page.getByRole('button', { name: /Habit Tracker/ }).click();
    await expect(page.getByText('Nothing here yet. Nothing fills this area automatically: tap Edit to keep your own notes here.')).toBeVisible();
    await page.getByRole('button', { name: 'Edit', exact: true }).click();
    const input = page.getByRole('textbox', { name: 'Text of habits' });
    await expect(input).toHaveValue('');
    // Saved untouched, the file stays empty: no placeholder words go into it.
    await page.getByRole('button', { name: 'Save', exact: true }).click();
    await pressIn(page, '✅ Saved', 'OK');
    expect(await storedValue(page, 'cv_settings_mem_habits')).toBe('');
    await page.getByRole('button', { name: 'Edit', exact: true }).click();
    await input.fill('runs at 7');
    await page.getByRole('button', { name: 'Save', exact: true }).click();
    await pressIn(page, '✅ Saved', 'OK');
    expect(await storedValue(page, 'cv_settings_mem_habits')).toBe('runs at 7');
  });

  test('a refused save keeps the typed text and says why', async ({ page }) => {
    await openMemoryTab(page, { files: { habits: 'runs' } });
    await page.getByRole('button', { name: /Habit Tracker/ }).click();
    await page.getByRole('button', { name: 'Edit', exact: true }).click();
    await fillStorage(page);
    await page.getByRole('textbox', { name: 'Text of habits' }).fill('x'.repeat(2000));
    await page.getByRole('button', { name: 'Save', exact: true }).click();
    await expect(page.getByRole('alertdialog', { name: 'Error' })).toContainText('Local storage is full');
    await pressIn(page, 'Error', 'OK');
    await expect(page.getByRole('textbox', { name: 'Text of habits' })).toHaveValue('x'.repeat(2000));
    expect(await storedValue(page, 'cv_settings_mem_habits')).toBe('runs');
  });

  test('derived views: raw log, facts, digest and daily log; alerts when empty', async ({ page }) => {
    const long = 'y'.repeat(250);
    await openMemoryTab(page, {
      raw: [
        { id: 1, ts: today('09:00:00.000Z'), type: 'user', content: 'hello there', facts: [] },
        { id: 2, ts: today('09:00:05.000Z'), type: 'assistant', content: long, facts: ['likes tea', 'has a dog'] },
      ],
    });
    await page.getByRole('button', { name: /Raw Logs/ }).click();
    await expect(page.getByRole('heading', { name: 'raw/today' })).toBeVisible();
    await expect(page.getByText(`🤖 ${'y'.repeat(200)}...`)).toBeVisible();
    await expect(page.getByText(/👤 hello there/)).toBeVisible();
    await expectAccessible(page);
    // Saving the composed view makes it a file of its own.
    await page.getByRole('button', { name: 'Edit', exact: true }).click();
    await page.getByRole('button', { name: 'Save', exact: true }).click();
    await pressIn(page, '✅ Saved', 'OK');
    expect(await storedValue(page, 'cv_settings_mem_raw/today')).toContain('hello there');
    await page.getByRole('button', { name: '← Back' }).click();

    await page.getByRole('button', { name: /Fact Extraction/ }).click();
    await expect(page.getByText('1. likes tea\n2. has a dog')).toBeVisible();
    await page.getByRole('button', { name: '← Back' }).click();

    await page.getByRole('button', { name: /Daily Log/ }).click();
    await expect(page.getByRole('alertdialog', { name: 'Empty' })).toContainText('No daily log yet. It builds as you chat.');
    await pressIn(page, 'Empty', 'OK');
    // Today's one message is enough for a digest.
    await page.getByRole('button', { name: /Auto-Digest/ }).click();
    await expect(page.getByRole('heading', { name: 'digests/today' })).toBeVisible();
    await expect(page.locator('pre.cv-memory-text')).toContainText('📊 Messages: 1\n🤖 AI Responses: 1');
    await expect(page.locator('pre.cv-memory-text')).toContainText('## Asked\n- hello there');
    await expect(page.locator('pre.cv-memory-text')).toContainText('## Learned\n- likes tea\n- has a dog');
    await page.getByRole('button', { name: '← Back' }).click();
    await page.getByRole('button', { name: /Timeline/ }).click();
    await expect(page.getByRole('alertdialog', { name: 'Empty' })).toContainText('No timeline files yet. Nothing creates them automatically.');
    await pressIn(page, 'Empty', 'OK');
    await page.getByRole('button', { name: /Knowledge Graph/ }).click();
    await expect(page.getByText('(empty)')).toBeVisible();
  });

  test('folder view lists the files under its prefix and opens one over it', async ({ page }) => {
    await openMemoryTab(page, { files: { 'timeline/2025-03-01': 'first day', 'timeline/2025-03-02': 'second day', timelines: 'not in the folder' } });
    await page.getByRole('button', { name: /Timeline/ }).click();
    await expect(page.getByRole('heading', { name: '📁 timeline' })).toBeVisible();
    await expect(page.getByRole('listitem')).toHaveCount(2);
    await expectAccessible(page);
    await page.getByRole('button', { name: /2025-03-02/ }).click();
    await expect(page.getByText('second day')).toBeVisible();
    await page.getByRole('button', { name: '← Back' }).click();
    await expect(page.getByRole('heading', { name: '📁 timeline' })).toBeVisible();
    await page.getByRole('button', { name: '← Back' }).click();
    await expect(page.getByRole('heading', { name: '🧠 Memory' })).toBeVisible();
  });

  test('the open view stays across tab switches and the numbers refresh on return', async ({ page }) => {
    await openMemoryTab(page, { files: { habits: 'runs' } });
    await page.getByRole('button', { name: /Habit Tracker/ }).click();
    await page.getByRole('tab', { name: 'Chat' }).click();
    await page.getByRole('tab', { name: 'Memory' }).click();
    await expect(page.getByRole('heading', { name: 'habits' })).toBeVisible();
    await page.getByRole('button', { name: '← Back' }).click();
    await page.getByRole('tab', { name: 'Chat' }).click();
    await page.evaluate((ts) => localStorage.setItem('cv_rawlog', JSON.stringify([{ id: 1, ts, type: 'assistant', content: 'x', facts: ['f'] }])), today('10:00:00.000Z'));
    await page.getByRole('tab', { name: 'Memory' }).click();
    await expect(page.getByRole('group', { name: "Today's numbers" })).toContainText('1Facts learned');
  });

  test('main list "➕ Add Memory" remembers the trimmed answer and opens the memory list; blanks add nothing', async ({ page }) => {
    await openMemoryTab(page, { files: { 'MEMORY.md': '# Memory' } });
    await page.getByRole('button', { name: '➕ Add Memory' }).click();
    await answerPrompt(page, 'Add Memory', '   ');
    await expect(page.getByRole('heading', { name: '🧠 Memory' })).toBeVisible();
    expect(await storedValue(page, 'cv_settings_mem_MEMORY.md')).toBe('# Memory');
    await page.getByRole('button', { name: '➕ Add Memory' }).click();
    await answerPrompt(page, 'Add Memory', ' speaks Greek ');
    await expect(page.getByRole('heading', { name: 'MEMORY.md' })).toBeVisible();
    await expect(page.getByText('speaks Greek', { exact: true })).toBeVisible();
    expect(await storedValue(page, 'cv_settings_mem_MEMORY.md')).toMatch(/^# Memory\n- \[\d{4}-\d\d-\d\dT[^\]]+Z\] speaks Greek$/);
  });

  test('export: one Markdown file named corvanta-memory-export.md, MEMORY.md and SOUL.md first', async ({ page }) => {
    await openMemoryTab(page, { files: { 'MEMORY.md': 'mem', 'SOUL.md': 'soul', 'B.md': 'b', 'A.md': 'a', 'empty.md': '' } });
    const download = page.waitForEvent('download');
    await page.getByRole('button', { name: '📤 Export All Memory' }).click();
    const file = await download;
    expect(file.suggestedFilename()).toBe('corvanta-memory-export.md');
    const text = readFileSync(await file.path(), 'utf8');
    const order = [...text.matchAll(/^## FILE: (.+)$/gm)].map((m) => m[1]);
    expect(order).toEqual(['MEMORY.md', 'SOUL.md', 'A.md', 'B.md']);
    expect(text).toMatch(/^# Corvanta Memory Export\n# Date: \d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z\n\n/);
    await expect(page.getByRole('alertdialog')).toHaveCount(0);
  });
});
