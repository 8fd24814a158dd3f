import { defineConfig } from 'vite';
import preact from '@preact/preset-vite';

export default defineConfig({
  plugins: [preact()],
  server: { port: 8081, strictPort: true },
  build: { outDir: 'dist', emptyOutDir: true },
});
