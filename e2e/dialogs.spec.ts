// The shared dialogs as accessible modals, driven by keyboard and mouse.
import { expect, test, type Page } from '@playwright/test';
import { seriousViolations } from '../testing/axeCheck';
import { dialogLog, openDialogHarness } from '../testing/dialogHarness';
import { collectPageErrors } from '../testing/pageErrors';

let errors: string[];

test.beforeEach(async ({ page }) => {
  errors = collectPageErrors(page);
  await openDialogHarness(page);
});

test.afterEach(() => {
  expect(errors).toEqual([]);
});

async function openWithKeyboard(page: Page, name: string): Promise<void> {
  await page.getByRole('button', { name }).focus();
  await page.keyboard.press('Enter');
  // Focus moves into the dialog once it is drawn; keys pressed before then go to the page.
  await expect(page.locator('.cv-dialog-panel :focus')).toHaveCount(1);
}

test.describe('alert', () => {
  test('is a labelled modal with one "OK"; Escape and Enter both close it and focus returns to the opener', async ({ page }) => {
    for (const key of ['Escape', 'Enter']) {
      await openWithKeyboard(page, 'Plain alert');
      const dialog = page.getByRole('alertdialog', { name: 'Saved' });
      await expect(dialog).toHaveAttribute('aria-modal', 'true');
      await expect(dialog).toHaveAccessibleDescription('Your note was saved.');
      await expect(dialog.getByRole('button')).toHaveText(['OK']);
      await expect(dialog.getByRole('button', { name: 'OK' })).toBeFocused();
      await page.keyboard.press(key);
      await expect(dialog).toHaveCount(0);
      await expect(page.getByRole('button', { name: 'Plain alert' })).toBeFocused();
    }
  });

  test('alerts asked for together are shown one after the other', async ({ page }) => {
    await page.getByRole('button', { name: 'Two alerts' }).click();
    await page.getByRole('alertdialog', { name: 'First' }).getByRole('button', { name: 'OK' }).click();
    await page.getByRole('alertdialog', { name: 'Second' }).getByRole('button', { name: 'OK' }).click();
    await expect(page.getByRole('alertdialog')).toHaveCount(0);
  });
});

test.describe('confirmation', () => {
  test('starts on the cancel button, traps Tab inside, and Escape runs the cancel action after closing', async ({ page }) => {
    await openWithKeyboard(page, 'Confirm');
    const dialog = page.getByRole('alertdialog', { name: 'Delete note?' });
    await expect(dialog.getByRole('button')).toHaveText(['Cancel', 'Keep a copy', 'Delete']);
    await expect(dialog.getByRole('button', { name: 'Cancel' })).toBeFocused();
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    await expect(dialog.getByRole('button', { name: 'Delete' })).toBeFocused();
    await page.keyboard.press('Tab');
    await expect(dialog.getByRole('button', { name: 'Cancel' })).toBeFocused();
    await page.keyboard.press('Shift+Tab');
    await expect(dialog.getByRole('button', { name: 'Delete' })).toBeFocused();
    await page.keyboard.press('Escape');
    await expect(dialog).toHaveCount(0);
    expect(await dialogLog(page)).toEqual(['cancel open=false focus=confirm']);
  });

  for (const [button, action] of [
    ['Delete', 'delete'],
    ['Keep a copy', 'copy'],
  ]) {
    test(`pressing "${button}" runs only its action, after closing`, async ({ page }) => {
      await page.getByRole('button', { name: 'Confirm' }).click();
      await page.getByRole('alertdialog').getByRole('button', { name: button }).click();
      await expect(page.getByRole('alertdialog')).toHaveCount(0);
      expect(await dialogLog(page)).toEqual([`${action} open=false focus=confirm`]);
    });
  }

  test('the destructive button is drawn as a warning', async ({ page }) => {
    await page.getByRole('button', { name: 'Confirm' }).click();
    await expect(page.getByRole('button', { name: 'Delete' })).toHaveCSS('color', 'rgb(248, 113, 113)');
    await expect(page.getByRole('button', { name: 'Keep a copy' })).toHaveCSS('background-color', 'rgb(34, 211, 238)');
  });
});

test.describe('askText', () => {
  test('Enter confirms and the answer arrives exactly as typed', async ({ page }) => {
    await openWithKeyboard(page, 'Prompt');
    const dialog = page.getByRole('dialog', { name: 'Add Memory' });
    await expect(dialog).toHaveAccessibleDescription('What should I remember?');
    const field = dialog.getByRole('textbox', { name: 'Add Memory' });
    await expect(field).toBeFocused();
    await page.keyboard.type('  likes tea  ');
    await page.keyboard.press('Enter');
    await expect(dialog).toHaveCount(0);
    expect(await dialogLog(page)).toEqual(['answer=[  likes tea  ] open=false focus=prompt']);
  });

  const dismissals: [string, (page: Page) => Promise<void>][] = [
    [
      'Escape with text typed',
      async (page) => {
        await page.keyboard.type('half a thought');
        await page.keyboard.press('Escape');
      },
    ],
    ['Enter on an empty field', (page) => page.keyboard.press('Enter')],
    ['the Cancel button', (page) => page.getByRole('button', { name: 'Cancel' }).click()],
  ];
  for (const [label, act] of dismissals) {
    test(`${label} closes it with nothing done`, async ({ page }) => {
      await openWithKeyboard(page, 'Prompt');
      await act(page);
      await expect(page.getByRole('dialog')).toHaveCount(0);
      await expect(page.getByRole('button', { name: 'Prompt' })).toBeFocused();
      expect(await dialogLog(page)).toEqual([]);
    });
  }

  test('a prompt opened from an answer follows at once, and focus ends on the first opener', async ({ page }) => {
    await openWithKeyboard(page, 'Chain');
    await page.keyboard.type(' Travel ');
    await page.keyboard.press('Enter');
    const details = page.getByRole('dialog', { name: 'Details' });
    await expect(details).toHaveAccessibleDescription('Details for "Travel"');
    await expect(details.getByRole('textbox')).toBeFocused();
    await page.keyboard.type('window seat');
    await page.keyboard.press('Enter');
    await expect(page.getByRole('dialog')).toHaveCount(0);
    expect(await dialogLog(page)).toEqual(['note=[ Travel |window seat] open=false focus=chain']);
    await expect(page.getByRole('button', { name: 'Chain' })).toBeFocused();
  });
});

test('open dialogs have no serious or critical accessibility violation', async ({ page }) => {
  for (const name of ['Confirm', 'Prompt']) {
    await page.getByRole('button', { name }).click();
    expect(await seriousViolations(page, '.cv-dialog-overlay')).toEqual([]);
    await page.keyboard.press('Escape');
  }
});
