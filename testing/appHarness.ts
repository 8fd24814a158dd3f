// The whole interface (frame, tabs, lazy screens) built by Vite for a test
// page that stands a controllable engine behind the on-device runtime and
// points the hosted service at the same loopback server that serves the
// page. The WebLLM kit is left out of this build: the stand-in replaces it.
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';
import preact from '@preact/preset-vite';
import { build } from 'vite';
import { appVersion } from './appVersion';
import { sendJson, sendText, startFakeServer, type FakeHandler, type RecordedRequest } from './fakeHttpServer';

const ROOT = fileURLToPath(new URL('..', import.meta.url));
const PAGE = 'testing/appHarness/index.html';
const TYPES: Record<string, string> = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm' };

export interface AppHarness {
  /** The page's address. */
  pageUrl: string;
  /** Requests to the hosted service's /api/ paths, oldest first. */
  apiRequests(): RecordedRequest[];
  /** How the hosted service answers from now on (status 503 until told). */
  answerApi(handler: FakeHandler): void;
  close(): Promise<void>;
}

export async function startAppHarness(): Promise<AppHarness> {
  const outDir = await mkdtemp(join(tmpdir(), 'corvanta-app-harness-'));
  await build({
    root: ROOT,
    configFile: false,
    publicDir: false,
    logLevel: 'silent',
    plugins: [preact()],
    // The same constants as the app's own build (vite.config.ts).
    define: { __APP_VERSION__: JSON.stringify(appVersion) },
    build: { outDir, emptyOutDir: true, minify: false, rollupOptions: { input: join(ROOT, PAGE), external: ['@mlc-ai/web-llm'] } },
  });
  let api: FakeHandler = (_request, response) => sendText(response, 503, 'no answer chosen');
  const server = await startFakeServer(async (request, response) => {
    const path = new URL(request.path, 'http://page').pathname;
    // The chat tab asks for the knowledge feed at start: nothing new.
    if (path === '/api/knowledge') return sendJson(response, 200, { articles: [], version: 0 });
    if (path.startsWith('/api/')) return api(request, response);
    const file = normalize(join(outDir, decodeURIComponent(path)));
    if (!file.startsWith(outDir)) return sendText(response, 404, 'not found');
    try {
      sendText(response, 200, await readFile(file), TYPES[extname(file)] ?? 'application/octet-stream');
    } catch {
      sendText(response, 404, 'not found');
    }
  });
  return {
    pageUrl: `${server.url}/${PAGE}`,
    apiRequests: () => server.requests.filter((request) => request.path.startsWith('/api/') && !request.path.startsWith('/api/knowledge')),
    answerApi(handler) {
      api = handler;
    },
    async close() {
      await server.close();
      await rm(outDir, { recursive: true, force: true });
    },
  };
}
