import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

// The end-to-end tests look at the page's test build; say so plainly instead
// of letting every test fail on a blank preview.
export default function requireBuild(): void {
  const entry = fileURLToPath(new URL('../dist-test/index.html', import.meta.url));
  if (!existsSync(entry)) {
    throw new Error('dist-test/index.html is missing: run `npm run build:test` before `npx playwright test`.');
  }
}
