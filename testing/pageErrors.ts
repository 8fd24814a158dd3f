import type { Page } from '@playwright/test';

/**
 * Collects console errors and uncaught exceptions of a page from now on.
 * A failed resource load (a missing icon, say) shows up here too.
 */
export function collectPageErrors(page: Page): string[] {
  const errors: string[] = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => errors.push(`uncaught: ${error.message}`));
  return errors;
}
