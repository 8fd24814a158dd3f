import { readFileSync } from 'node:fs';
import { defineConfig } from 'vite';
import preact from '@preact/preset-vite';

// The app's version, from package.json, for the texts that show it.
const { version } = JSON.parse(readFileSync(new URL('./package.json', import.meta.url), 'utf8')) as { version: string };

// The shell embeds dist/ and serves it from its own scheme; development
// builds of the shell load the dev server on this fixed port instead.
export default defineConfig({
  plugins: [preact()],
  define: { __APP_VERSION__: JSON.stringify(version) },
  server: { port: 8081, strictPort: true },
  build: { outDir: 'dist', emptyOutDir: true },
});
