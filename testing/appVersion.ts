// The app's version as the build takes it (package.json), for tests that
// look for the texts that show it.
import { readFileSync } from 'node:fs';

export const appVersion = (JSON.parse(readFileSync(new URL('../package.json', import.meta.url), 'utf8')) as { version: string }).version;
