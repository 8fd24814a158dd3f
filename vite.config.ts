import { defineConfig } from 'vite';
import preact from '@preact/preset-vite';

// The shell embeds dist/ and serves it from its own scheme; development
// builds of the shell load the dev server on this fixed port instead.
export default defineConfig({
  plugins: [preact()],
  server: { port: 8081, strictPort: true },
  build: { outDir: 'dist', emptyOutDir: true },
});
