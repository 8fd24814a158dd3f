// The personality editor and the profile card in Chromium on the built
// interface, opened from the Memory screen.
import { expect, test, type Page } from '@playwright/test';
import { expectAccessible, keepScreenshot, openMemoryTab, storedValue } from '../testing/memoryPage';

const SET = 'cv_settings_';

async function answerPrompt(page: Page, title: string, answer: string): Promise<void> {
  const dialog = page.getByRole('dialog', { name: title });
  await dialog.getByRole('textbox').fill(answer);
  await dialog.getByRole('button', { name: 'OK' }).click();
}

async function cancelPrompt(page: Page, title: string): Promise<void> {
  await page.getByRole('dialog', { name: title }).getByRole('button', { name: 'Cancel' }).click();
}

async function pressIn(page: Page, title: string, button: string): Promise<void> {
  await page.getByRole('alertdialog', { name: title }).getByRole('button', { name: button, exact: true }).click();
}

async function openPersonality(page: Page, seed: Parameters<typeof openMemoryTab>[1] = {}): Promise<void> {
  await openMemoryTab(page, seed);
  await page.getByRole('button', { name: /Personality How I behave/ }).click();
  await expect(page.getByRole('dialog', { name: 'Personality' })).toBeVisible();
}

async function createPersona(page: Page, name: string, desc: string, icon: string, instructions: string): Promise<void> {
  await page.getByRole('button', { name: '➕ Create Custom Persona' }).click();
  await answerPrompt(page, 'New Persona', name);
  await answerPrompt(page, 'Description', desc);
  await answerPrompt(page, 'Icon', icon);
  await answerPrompt(page, 'Instructions', instructions);
}

/** Drags a card sideways with the mouse and releases it. */
async function swipe(page: Page, name: string, dx: number): Promise<void> {
  const card = page.getByRole('button', { name: new RegExp(`^${name} `) });
  const box = await card.boundingBox();
  if (!box) throw new Error('card not on screen');
  const x = box.x + box.width / 2;
  const y = box.y + box.height / 2;
  await page.mouse.move(x, y);
  await page.mouse.down();
  for (let step = 1; step <= 5; step += 1) await page.mouse.move(x + (dx * step) / 5, y);
  await page.mouse.up();
}

test.describe('personality editor', () => {
  test.describe.configure({ timeout: 90_000 });

  test('a fresh store: Corvanta, Friendly, Medium, Balanced, Auto-detect, default active; every tab accessible', async ({ page }) => {
    await openPersonality(page);
    const editor = page.getByRole('dialog', { name: 'Personality' });
    await expect(editor.getByRole('textbox', { name: '🏷 AI Name' })).toHaveValue('Corvanta');
    await expect(editor.getByRole('button', { name: 'Save', exact: true })).toBeDisabled();
    await expectAccessible(page);
    await keepScreenshot(page, 'personality-avatar');

    await editor.getByRole('tab', { name: '🎭 Style' }).click();
    for (const chip of ['😊 Friendly', '📝 Medium', '⚖️ Balanced', '🔄 Auto-detect']) {
      await expect(editor.getByRole('button', { name: chip })).toHaveAttribute('aria-pressed', 'true');
    }
    await expectAccessible(page);
    await keepScreenshot(page, 'personality-style');

    await editor.getByRole('tab', { name: '👥 Personas' }).click();
    await expect(editor.getByRole('button', { name: /Corvanta ● ACTIVE/ })).toHaveAttribute('aria-pressed', 'true');
    await expectAccessible(page);
    await keepScreenshot(page, 'personality-personas');

    await editor.getByRole('tab', { name: '⚙️ Custom' }).click();
    const instructions = editor.getByRole('textbox');
    await expect(instructions).toHaveValue('');
    await expect(instructions).toHaveAttribute('placeholder', /^Examples:\n• Always respond in bullet points\n(.+\n){3}• Speak like a pirate$/);
    await expectAccessible(page);
    await keepScreenshot(page, 'personality-custom');
  });

  test('activating writes the active persona at once; Back leaves the rest unsaved', async ({ page }) => {
    await openPersonality(page);
    await page.getByRole('tab', { name: '👥 Personas' }).click();
    await page.getByRole('button', { name: /Code Wizard/ }).click();
    expect(await storedValue(page, `${SET}ai_active_persona`)).toBe('coder');
    await expect(page.getByRole('button', { name: '💾 Save Personality' })).toBeVisible();
    await page.getByRole('button', { name: '← Back' }).click();
    await expect(page.getByRole('dialog', { name: 'Personality' })).toHaveCount(0);
    expect(await storedValue(page, `${SET}ai_name`)).toBeNull();
    expect(await storedValue(page, `${SET}ai_tone`)).toBeNull();
  });

  test('save writes the settings and SOUL.md, "(none)" for empty instructions', async ({ page }) => {
    await openPersonality(page);
    await page.getByRole('textbox', { name: '🏷 AI Name' }).fill('Ada');
    await page.getByRole('tab', { name: '🎭 Style' }).click();
    await page.getByRole('button', { name: '🇩🇪 Deutsch' }).click();
    await page.getByRole('button', { name: '💾 Save Personality' }).click();
    await expect(page.getByRole('alertdialog', { name: '✅ Saved!' })).toContainText("Ada's personality updated.");
    await pressIn(page, '✅ Saved!', 'OK');
    expect(await storedValue(page, `${SET}mem_SOUL.md`)).toBe(
      '# Ada\n\n## Style\n- Tone: friendly\n- Response length: medium\n- Creativity: balanced\n- Language: de\n\n## Custom Instructions\n(none)\n',
    );
    expect(await storedValue(page, `${SET}ai_custom_instructions`)).toBe('');
    expect(await storedValue(page, `${SET}ai_avatar`)).toBeNull();
    await expect(page.getByRole('button', { name: '💾 Save Personality' })).toHaveCount(0);
    await expect(page.getByRole('button', { name: 'Save', exact: true })).toBeDisabled();
  });

  test('custom personas: create with a blank icon, cancel creates nothing, edit, swipe and delete', async ({ page }) => {
    await openPersonality(page);
    await page.getByRole('tab', { name: '👥 Personas' }).click();

    await page.getByRole('button', { name: '➕ Create Custom Persona' }).click();
    await answerPrompt(page, 'New Persona', 'Nobody');
    await cancelPrompt(page, 'Description');
    expect(await storedValue(page, 'cv_personas')).toBeNull();

    await createPersona(page, ' Snarky ', 'Sarcastic friend', '  ', 'Be dry.');
    const card = page.getByRole('button', { name: /Snarky ● ACTIVE custom/ });
    await expect(card).toContainText('🎭');
    const stored = JSON.parse((await storedValue(page, 'cv_personas')) ?? '[]') as Record<string, string>[];
    expect(stored).toEqual([
      expect.objectContaining({ icon: '🎭', name: 'Snarky', description: 'Sarcastic friend', instructions: 'Be dry.', tone: 'friendly', length: 'medium', creativity: 'balanced' }),
    ]);
    expect(stored[0]?.key).toMatch(/^custom_\d+$/);
    expect(await storedValue(page, `${SET}ai_active_persona`)).toBe(stored[0]?.key);
    await keepScreenshot(page, 'personality-personas-custom');

    // Edit from the keyboard: the active persona's new name reaches the editor.
    await page.getByRole('button', { name: 'Edit Snarky' }).press('Enter');
    await answerPrompt(page, 'Edit Name', 'Dry');
    await answerPrompt(page, 'Edit Description', '   ');
    await answerPrompt(page, 'Edit Instructions', 'Be very dry.');
    await expect(page.getByRole('button', { name: /Dry ● ACTIVE/ })).toContainText('Sarcastic friend');
    await page.getByRole('tab', { name: '🤖 Avatar' }).click();
    await expect(page.getByRole('textbox', { name: '🏷 AI Name' })).toHaveValue('Dry');
    await expect(page.getByRole('button', { name: 'Save', exact: true })).toBeEnabled();
    await page.getByRole('tab', { name: '👥 Personas' }).click();

    // A short drag springs back without asking; a long one to the left asks, Cancel keeps it.
    await swipe(page, 'Dry', -60);
    await expect(page.getByRole('alertdialog')).toHaveCount(0);
    await swipe(page, 'Dry', -120);
    await expect(page.getByRole('alertdialog', { name: 'Delete Persona?' })).toContainText('This cannot be undone.');
    await pressIn(page, 'Delete Persona?', 'Cancel');
    await expect(page.getByRole('button', { name: /Dry ● ACTIVE/ })).toBeVisible();
    // A long drag to the right edits.
    await swipe(page, 'Dry', 120);
    await expect(page.getByRole('dialog', { name: 'Edit Name' })).toBeVisible();
    await cancelPrompt(page, 'Edit Name');

    await swipe(page, 'Dry', -120);
    await pressIn(page, 'Delete Persona?', 'Delete');
    await expect(page.getByRole('button', { name: /Dry/ })).toHaveCount(0);
    await expect(page.getByRole('button', { name: /Corvanta ● ACTIVE/ })).toBeVisible();
    expect(await storedValue(page, `${SET}ai_active_persona`)).toBe('default');
    expect(await storedValue(page, 'cv_personas')).toBe('[]');
  });

  test('avatar: a picked image becomes a 256 × 256 JPEG data address; a non-image changes nothing', async ({ page }) => {
    await openPersonality(page);
    const picker = page.locator('input[type="file"]');
    await expect(picker).toHaveAttribute('accept', 'image/*');
    await picker.setInputFiles({ name: 'notes.png', mimeType: 'image/png', buffer: Buffer.from('not a picture') });
    await expect(page.getByRole('alertdialog', { name: 'Error' })).toContainText('Could not open image picker');
    await pressIn(page, 'Error', 'OK');
    await expect(page.getByRole('button', { name: 'Save', exact: true })).toBeDisabled();

    // A 300 × 150 picture: left half red, right half blue; the centred square is half of each.
    const png = await page.evaluate(async () => {
      const canvas = new OffscreenCanvas(300, 150);
      const ctx = canvas.getContext('2d')!;
      ctx.fillStyle = '#ff0000';
      ctx.fillRect(0, 0, 150, 150);
      ctx.fillStyle = '#0000ff';
      ctx.fillRect(150, 0, 150, 150);
      const blob = await canvas.convertToBlob({ type: 'image/png' });
      return Array.from(new Uint8Array(await blob.arrayBuffer()));
    });
    await picker.setInputFiles({ name: 'wide.png', mimeType: 'image/png', buffer: Buffer.from(png) });
    const image = page.getByRole('img', { name: 'Avatar' });
    await expect(image).toHaveAttribute('src', /^data:image\/jpeg;base64,/);
    const look = await image.evaluate(async (img: HTMLImageElement) => {
      await img.decode();
      const canvas = document.createElement('canvas');
      canvas.width = img.naturalWidth;
      canvas.height = img.naturalHeight;
      const ctx = canvas.getContext('2d')!;
      ctx.drawImage(img, 0, 0);
      const at = (x: number) => Array.from(ctx.getImageData(x, 128, 1, 1).data.slice(0, 3));
      return { w: img.naturalWidth, h: img.naturalHeight, left: at(20), right: at(236) };
    });
    expect(look.w).toBe(256);
    expect(look.h).toBe(256);
    expect(look.left[0]).toBeGreaterThan(200);
    expect(look.right[2]).toBeGreaterThan(200);
    await page.getByRole('button', { name: '💾 Save Personality' }).click();
    await pressIn(page, '✅ Saved!', 'OK');
    expect(await storedValue(page, `${SET}ai_avatar`)).toMatch(/^data:image\/jpeg;base64,/);
    await keepScreenshot(page, 'personality-avatar-picked');
  });
});

test.describe('profile card', () => {
  test.describe.configure({ timeout: 90_000 });

  test('counter, fields, notes, and a blank field keeping its stored value', async ({ page }) => {
    await openMemoryTab(page, { settings: { profile_city: 'x', profile_location: 'Porto', profile_custom_notes: 'not json' } });
    await page.getByRole('button', { name: '👤 My Profile Card — tap to view & edit' }).click();
    const card = page.getByRole('dialog', { name: 'My Profile' });
    await expect(card.getByText('1/13 fields')).toBeVisible();
    await expect(card.getByRole('textbox', { name: '📍 Location' })).toHaveValue('Porto');
    await expectAccessible(page);

    await card.getByRole('textbox', { name: '📛 Name' }).fill('Sam');
    await expect(card.getByText('2/13 fields')).toBeVisible();
    await card.getByRole('textbox', { name: '📍 Location' }).fill('  ');
    await expect(card.getByText('1/13 fields')).toBeVisible();

    await card.getByRole('button', { name: '➕ Add Note' }).click();
    await answerPrompt(page, 'New Note', ' Travel ');
    await expect(page.getByRole('dialog', { name: 'Details' })).toContainText('Details for "Travel"');
    await answerPrompt(page, 'Details', 'Loves Japan');
    await card.getByRole('button', { name: '➕ Add Note' }).click();
    await answerPrompt(page, 'New Note', 'Health');
    await answerPrompt(page, 'Details', 'Runs');
    await card.getByRole('button', { name: 'Edit note Health' }).click();
    await answerPrompt(page, 'Edit Topic', ' ');
    await answerPrompt(page, 'Edit Details', 'Runs daily');
    await card.getByRole('button', { name: 'Delete note Health' }).click();
    await pressIn(page, 'Delete note?', 'Cancel');
    await expect(card.getByText('Runs daily')).toBeVisible();
    await expectAccessible(page);
    await keepScreenshot(page, 'profile-card');
    await card.getByRole('button', { name: 'Delete note Health' }).click();
    await pressIn(page, 'Delete note?', 'Delete');
    await expect(card.getByText('Runs daily')).toHaveCount(0);

    await card.getByRole('button', { name: '💾 Save Profile' }).click();
    await expect(page.getByRole('alertdialog', { name: '✅ Profile Saved!' })).toContainText('Your AI will use this in every conversation.');
    await pressIn(page, '✅ Profile Saved!', 'OK');
    expect(await storedValue(page, `${SET}profile_name`)).toBe('Sam');
    expect(await storedValue(page, `${SET}profile_location`)).toBe('Porto');
    const notes = JSON.parse((await storedValue(page, `${SET}profile_custom_notes`)) ?? '') as unknown[];
    expect(notes).toEqual([{ id: expect.stringMatching(/^\d+$/), topic: 'Travel', details: 'Loves Japan' }]);

    await card.getByRole('button', { name: '← Back' }).click();
    await page.getByRole('button', { name: '👤 My Profile Card — tap to view & edit' }).click();
    await expect(page.getByRole('textbox', { name: '📍 Location' })).toHaveValue('Porto');
    await expect(page.getByText('2/13 fields')).toBeVisible();
  });

  test('a fresh card counts 0 of 13 and saves an empty note list as []', async ({ page }) => {
    await openMemoryTab(page);
    await page.getByRole('button', { name: '👤 My Profile Card — tap to view & edit' }).click();
    await expect(page.getByText('0/13 fields')).toBeVisible();
    await expect(page.getByRole('button', { name: 'Save', exact: true })).toBeDisabled();
    // The keyboard stays inside the card: Shift+Tab from its first control wraps to its last.
    const back = page.getByRole('button', { name: '← Back' });
    await expect(back).toBeFocused();
    await page.keyboard.press('Shift+Tab');
    await expect(page.getByRole('button', { name: '➕ Add Note' })).toBeFocused();
    await page.getByRole('textbox', { name: '🎮 Hobbies' }).fill('chess');
    await page.getByRole('button', { name: 'Save', exact: true }).click();
    await pressIn(page, '✅ Profile Saved!', 'OK');
    expect(await storedValue(page, `${SET}profile_custom_notes`)).toBe('[]');
    expect(await storedValue(page, `${SET}profile_hobbies`)).toBe('chess');
    await page.keyboard.press('Escape');
    await expect(page.getByRole('dialog', { name: 'My Profile' })).toHaveCount(0);
    await expect(page.getByRole('button', { name: '👤 My Profile Card — tap to view & edit' })).toBeFocused();
  });

  test('Escape with unsaved changes asks before discarding them, in the profile card and the personality editor', async ({ page }) => {
    await openMemoryTab(page);
    await page.getByRole('button', { name: '👤 My Profile Card — tap to view & edit' }).click();
    const hobbies = page.getByRole('textbox', { name: '🎮 Hobbies' });
    await hobbies.fill('chess');
    await page.keyboard.press('Escape');
    const question = page.getByRole('alertdialog', { name: 'Unsaved changes' });
    await expect(question).toContainText('Discard changes?');
    // Escape in the question (once it has the focus) keeps editing, like its cancel button.
    await expect(question.getByRole('button', { name: 'Keep editing' })).toBeFocused();
    await page.keyboard.press('Escape');
    await expect(page.getByRole('alertdialog', { name: 'Unsaved changes' })).toHaveCount(0);
    await expect(hobbies).toHaveValue('chess');
    await page.keyboard.press('Escape');
    await pressIn(page, 'Unsaved changes', 'Keep editing');
    await expect(hobbies).toHaveValue('chess');
    await page.keyboard.press('Escape');
    await pressIn(page, 'Unsaved changes', 'Discard');
    await expect(page.getByRole('dialog', { name: 'My Profile' })).toHaveCount(0);
    expect(await storedValue(page, `${SET}profile_hobbies`)).toBeNull();

    await page.getByRole('button', { name: /Personality How I behave/ }).click();
    const name = page.getByRole('dialog', { name: 'Personality' }).getByRole('textbox', { name: '🏷 AI Name' });
    await expect(name).toHaveValue('Corvanta');
    await name.fill('Nova');
    await page.keyboard.press('Escape');
    await pressIn(page, 'Unsaved changes', 'Discard');
    await expect(page.getByRole('dialog', { name: 'Personality' })).toHaveCount(0);
    expect(await storedValue(page, `${SET}ai_name`)).toBeNull();
  });
});
