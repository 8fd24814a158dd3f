// Bundles one TypeScript entry into a single classic script that a test or
// benchmark page can run, with Vite's own build (no config file, nothing
// written to disk, the app's dist/ untouched). Preact JSX is compiled, and
// style sheets the entry imports are put into the page by the script itself.
import { readFileSync } from 'node:fs';
import { build } from 'vite';

// The app's version, defined as the app's own build does (vite.config.ts).
const { version } = JSON.parse(readFileSync(new URL('../package.json', import.meta.url), 'utf8'));

/**
 * @param {string} entry absolute path of the entry module
 * @param {import('vite').PluginOption[]} [plugins] more of Vite's plugins, run before its own
 * @returns {Promise<string>} the script's text
 */
export async function bundleForPage(entry, plugins = []) {
  const result = await build({
    configFile: false,
    plugins,
    logLevel: 'silent',
    publicDir: false,
    esbuild: { jsx: 'automatic', jsxImportSource: 'preact' },
    define: { __APP_VERSION__: JSON.stringify(version) },
    build: {
      write: false,
      emptyOutDir: false,
      minify: false,
      lib: { entry, formats: ['iife'], name: '__bundle', fileName: 'bundle' },
    },
  });
  const outputs = Array.isArray(result) ? result : [result];
  for (const output of outputs) {
    if (!('output' in output)) continue;
    const chunk = output.output.find((item) => item.type === 'chunk' && item.isEntry);
    if (!chunk || chunk.type !== 'chunk') continue;
    const css = output.output
      .filter((item) => item.type === 'asset' && item.fileName.endsWith('.css'))
      .map((item) => (item.type === 'asset' ? String(item.source) : ''))
      .join('\n');
    if (!css) return chunk.code;
    const addStyle = `(() => { const style = document.createElement('style'); style.textContent = ${JSON.stringify(css)}; document.head.appendChild(style); })();\n`;
    return addStyle + chunk.code;
  }
  throw new Error(`Bundling ${entry} produced no script`);
}
