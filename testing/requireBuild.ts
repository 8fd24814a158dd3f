import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

// The end-to-end tests look at the built page; say so plainly instead of
// letting every test fail on a blank preview.
export default function requireBuild(): void {
  const entry = fileURLToPath(new URL('../dist/index.html', import.meta.url));
  if (!existsSync(entry)) {
    throw new Error('dist/index.html is missing: run `npm run build` before `npx playwright test`.');
  }
}
