import { expect, test } from '@playwright/test';
import { collectPageErrors } from '../testing/pageErrors';

test.describe('page shell', () => {
  test('loads the built page with its title, language, icon and dark root', async ({ page }) => {
    const errors = collectPageErrors(page);
    await page.goto('/');

    await expect(page).toHaveTitle('Corvanta');
    await expect(page.locator('html')).toHaveAttribute('lang', 'en');

    const root = page.locator('#root');
    await expect(root).toHaveCount(1);
    const app = root.locator('> div');
    await expect(app).toHaveCSS('background-color', 'rgb(3, 7, 18)');

    // The app fills the window and the page itself does not scroll.
    const viewport = page.viewportSize();
    expect(await app.boundingBox()).toEqual({ x: 0, y: 0, width: viewport?.width, height: viewport?.height });
    await expect(page.locator('body')).toHaveCSS('overflow', 'hidden');

    const icon = await page.request.get('/favicon.ico');
    expect(icon.status()).toBe(200);
    expect((await icon.body()).subarray(0, 4)).toEqual(Buffer.from([0, 0, 1, 0]));

    expect(errors).toEqual([]);
  });
});
