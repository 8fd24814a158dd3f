import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { defineConfig } from 'vite';
import preact from '@preact/preset-vite';
import { ggufRuntime } from './scripts/gguf-runtime/vitePlugin';

// The app's version, from package.json, for the texts that show it.
const { version } = JSON.parse(readFileSync(new URL('./package.json', import.meta.url), 'utf8')) as { version: string };

// The shell embeds dist/ and serves it from its own scheme; development
// builds of the shell load the dev server on this fixed port instead.
export default defineConfig({
  // The in-app model's runtime is built from source by scripts/gguf-runtime/build (npm's prebuild step).
  plugins: [preact(), ggufRuntime(fileURLToPath(new URL('./build/gguf-runtime', import.meta.url)))],
  define: { __APP_VERSION__: JSON.stringify(version) },
  server: { port: 8081, strictPort: true },
  build: {
    outDir: 'dist',
    emptyOutDir: true,
    // No <link rel="modulepreload"> ahead of a lazy chunk: the shell's web context keeps no
    // finished resources in memory, so WebKit fetched each preloaded script again when it was
    // imported, and a chunk's first showing waited on the second fetch.
    modulePreload: false,
  },
});
