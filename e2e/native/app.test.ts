// The real app in a virtual display, driven through WebKitWebDriver: the
// window, the page served from the app's own scheme, the native bridge and
// its refusals (through the interface's own platform client), frames,
// downloads, navigation rules, cross-origin reach and private, persistent
// storage. Every test starts on the entry page, so each also runs alone.
import { existsSync, mkdirSync, readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { afterAll, beforeAll, beforeEach, describe, expect, test } from 'vitest';
import { bundleForPage } from '../../testing/bundleForPage.mjs';
import { startFakeServer, type FakeServer } from '../../testing/fakeHttpServer';
import { Session, startDriver, type Driver } from '../../testing/webdriver';
import { installFakeSystemBrowser } from '../../testing/fakeSystemBrowser';
import { filesHolding, pollUntil, privateHome } from '../../testing/appHome';

const app = process.env.CORVANTA_APP ?? '';
const { home, env } = privateHome('corvanta-app-');
const dataDir = join(env.XDG_DATA_HOME, 'corvanta');
const cacheDir = join(env.XDG_CACHE_HOME, 'corvanta');
const entryPage = 'corvanta://localhost/index.html';

// A stand-in "system browser": the desktop's default handler for web and mail
// addresses, which only writes down what it was asked to open.
const opened = join(home, 'opened.txt');

async function openedAddresses(expected: number): Promise<string[]> {
  for (let attempt = 0; attempt < 50; attempt += 1) {
    const lines = existsSync(opened) ? readFileSync(opened, 'utf8').split('\n').filter(Boolean) : [];
    if (lines.length >= expected) return lines;
    await new Promise((r) => setTimeout(r, 100));
  }
  return existsSync(opened) ? readFileSync(opened, 'utf8').split('\n').filter(Boolean) : [];
}

// Files the window might have written outside its own folders.
function filesOutsideAppFolders(): string[] {
  const own = new Set(['data', 'cache', 'config', 'opened.txt', 'fake-browser.sh']);
  const found: string[] = [];
  const walk = (dir: string): void => {
    for (const entry of readdirSync(dir, { withFileTypes: true })) {
      if (dir === home && own.has(entry.name)) continue;
      const path = join(dir, entry.name);
      if (entry.isDirectory()) walk(path);
      else found.push(path);
    }
  };
  walk(home);
  return found;
}

const modeOf = (path: string): number => statSync(path).mode & 0o777;


let driver: Driver;
let session: Session;
let peer: FakeServer;

const platformClient = bundleForPage(fileURLToPath(new URL('../../testing/platformClientPage.ts', import.meta.url)));

type Outcome<T> = { ok: true; value: T } | { ok: false; error: string };

// Runs the interface's own platform client in the window: `body` is the body
// of an async function of (client, args); its result or error text comes back.
async function withClient<T>(body: string, args: unknown[] = []): Promise<Outcome<T>> {
  await session.execute<void>(`if (!window.corvantaPlatform) { ${await platformClient} }`);
  return session.executeAsync<Outcome<T>>(
    `const done = arguments[arguments.length - 1];
     const args = Array.from(arguments).slice(0, -1);
     (async (client, args) => { ${body} })(window.corvantaPlatform, args)
       .then((value) => done({ ok: true, value }), (e) => done({ ok: false, error: e instanceof Error ? e.message : String(e) }));`,
    args,
  );
}

// Runs `script` in the page and waits for what the window refused because of
// it: test builds print "corvanta: refused <stage> <address>".
async function refusalAfter(script: string, args: unknown[], address: string): Promise<string> {
  const mark = driver.mark();
  await session.execute<void>(script, args);
  return driver.waitForLine(new RegExp(`^corvanta: refused [a-z ]+ ${address.replace(/[.*+?^${}()|[\]\\/]/g, '\\$&')}`), mark);
}

// Runs `script` and waits until the load it starts is refused, by the shell
// (its "refused" line) or already by the document's Content-Security-Policy
// (a violation of `directive`), which stops it before the shell is asked.
async function refusedByShellOrPolicy(script: string, args: unknown[], address: string, directive: string): Promise<string> {
  const mark = driver.mark();
  await session.execute<void>(
    `window.policyViolations = [];
     document.addEventListener('securitypolicyviolation', (event) => window.policyViolations.push(event.effectiveDirective));`,
  );
  await session.execute<void>(script, args);
  const line = new RegExp(`^corvanta: refused [a-z ]+ ${address.replace(/[.*+?^${}()|[\]\\/]/g, '\\$&')}`);
  for (let waited = 0; waited < 20000; waited += 50) {
    const shell = driver.lines(mark).find((text) => line.test(text));
    if (shell) return shell;
    const violations = await session.execute<string[]>(`return window.policyViolations;`);
    if (violations.includes(directive)) return `policy refused ${directive}`;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error(`neither the shell nor the policy refused ${address}`);
}

beforeAll(async () => {
  expect(app, 'CORVANTA_APP names the app binary').not.toBe('');
  peer = await startFakeServer((request, response) => {
    if (request.path === '/v1/chat/completions') {
      response.writeHead(200, { 'Content-Type': 'application/json' });
      response.end(JSON.stringify({ choices: [{ message: { content: 'hello from loopback' } }], echo: JSON.parse(request.body) as unknown }));
    } else if (request.path === '/plain.json') {
      response.writeHead(200, { 'Content-Type': 'application/json' });
      response.end('{"answer":42}');
    } else if (request.path === '/attachment') {
      response.writeHead(200, { 'Content-Type': 'application/octet-stream', 'Content-Disposition': 'attachment; filename="dropped.bin"' });
      response.end('dropped');
    } else {
      // Any page: if it ever loads in a frame, it says so.
      response.writeHead(200, { 'Content-Type': 'text/html' });
      response.end('<script>parent.postMessage("loaded", "*")</script>');
    }
  });
  installFakeSystemBrowser({ home, XDG_DATA_HOME: env.XDG_DATA_HOME, XDG_CONFIG_HOME: env.XDG_CONFIG_HOME });
  // An earlier run (or another program) left the data folder open to others.
  mkdirSync(dataDir, { recursive: true, mode: 0o755 });
  process.umask(0o022);
  driver = await startDriver(env);
  session = await Session.create(driver, app);
  await session.setScriptTimeout(20000);
}, 60000);

afterAll(async () => {
  await session?.close().catch(() => undefined);
  await driver?.stop();
  await peer?.close();
});

beforeEach(async () => {
  await session.navigate(entryPage);
});

describe('window and page', () => {
  test('opens at 420 x 780 on the page served from the app scheme', async () => {
    expect(await session.title()).toBe('Corvanta');
    expect(await session.currentUrl()).toBe(entryPage);
    const page = await session.execute<{ w: number; h: number; root: boolean; lang: string }>(
      'return { w: innerWidth, h: innerHeight, root: !!document.getElementById("root"), lang: document.documentElement.lang };',
    );
    expect(page).toEqual({ w: 420, h: 780, root: true, lang: 'en' });
  });

  test('cannot be made smaller than 380 x 600', async () => {
    await session.setWindowRect({ width: 200, height: 300 });
    const size = await session.execute<{ w: number; h: number }>('return { w: innerWidth, h: innerHeight };');
    expect(size.w).toBeGreaterThanOrEqual(380);
    expect(size.h).toBeGreaterThanOrEqual(600);
    await session.setWindowRect({ width: 420, height: 780 });
  });

  test('unknown paths fall back to the entry page', async () => {
    await session.navigate('corvanta://localhost/settings/');
    expect(await session.execute<boolean>('return !!document.getElementById("root");')).toBe(true);
  });
});

// Process name and parent id from /proc/<pid>/stat ("pid (name) state ppid ...").
function processInfo(pid: string): { name: string; parent: string } | null {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
    const close = stat.lastIndexOf(')');
    return { name: stat.slice(stat.indexOf('(') + 1, close), parent: stat.slice(close + 2).split(' ')[1] ?? '' };
  } catch {
    return null;
  }
}

describe('web process', () => {
  test('runs inside the sandbox (bubblewrap)', () => {
    const webProcesses = readdirSync('/proc')
      .filter((entry) => /^\d+$/.test(entry))
      .map((pid) => processInfo(pid))
      .filter((info) => info?.name.startsWith('WebKitWebProces'));
    expect(webProcesses.length).toBeGreaterThan(0);
    for (const info of webProcesses) expect(processInfo(info!.parent)?.name).toBe('bwrap');
  });
});

describe('private data', () => {
  test('the data, web data and cache folders are owner-only, a folder left open is narrowed', () => {
    for (const dir of [dataDir, join(dataDir, 'web'), cacheDir, join(cacheDir, 'web')]) {
      expect([dir, modeOf(dir).toString(8)]).toEqual([dir, '700']);
    }
  });
});

describe('native bridge, through the interface platform client', () => {
  test('scan_local_ai answers a list', async () => {
    const reply = await withClient<unknown>(`return client.invoke('scan_local_ai');`);
    expect(reply.ok && Array.isArray(reply.value)).toBe(true);
  });

  test('chat_local reaches a loopback server and hands back its reply', async () => {
    const messages = [{ role: 'user', content: 'hi' }];
    const reply = await withClient<{ choices: unknown }>(`return client.invoke('chat_local', args[0]);`, [
      { url: peer.url, model: 'tiny', messages, apiKey: 'k' },
    ]);
    expect(reply).toMatchObject({ ok: true, value: { choices: [{ message: { content: 'hello from loopback' } }] } });
    const sent = peer.requests.find((r) => r.path === '/v1/chat/completions');
    expect(sent?.headers.authorization).toBe('Bearer k');
    expect(sent?.body).toBe('{"max_tokens":4096,"messages":[{"content":"hi","role":"user"}],"model":"tiny","temperature":0.7}');
  });

  test.each([
    ['Scan_local_ai', {}, 'unknown command `Scan_local_ai`: the native side offers only `chat_local`, `list_local_models` and `scan_local_ai`'],
    ['chat_local ', {}, 'unknown command `chat_local `: the native side offers only `chat_local`, `list_local_models` and `scan_local_ai`'],
    ['plugin:shell|open', { path: 'https://example.com' }, 'command `plugin:shell|open` not allowed: no permission is granted to this window'],
    ['chat_local', { model: 'm', messages: [] }, 'invalid args `url` for command `chat_local`: missing required key'],
    ['chat_local', { url: 'http://127.0.0.1:9', model: 'm', messages: [], apiKey: 5 }, 'invalid args `apiKey` for command `chat_local`: expected a string or null, found a number'],
  ])('%j with %j is refused with the shell’s text', async (name, args, text) => {
    expect(await withClient(`return client.invoke(args[0], args[1]);`, [name, args])).toEqual({ ok: false, error: text });
  });

  test('each credential operation, with the file fallback where there is no keyring', async () => {
    const secret = 'sk-test-' + 'x'.repeat(20);
    const steps = await withClient<unknown[]>(
      `const c = client.credentials;
       const status = await c.credentialStatus();
       await c.setCredential('openai_api_key', args[0]);
       const read = await c.getCredential('openai_api_key');
       const stored = JSON.stringify(Object.assign({}, localStorage));
       await c.removeCredential('openai_api_key');
       return [status, read, stored.includes(args[0]), await c.getCredential('openai_api_key')];`,
      [secret],
    );
    expect(steps.ok).toBe(true);
    const [status, read, inLocalStorage, afterDelete] = steps.ok ? steps.value : [];
    expect(status).toMatchObject({ backend: 'file', fallback: true });
    expect(String((status as { notice: string }).notice)).toContain('owner-only file');
    expect([read, inLocalStorage, afterDelete]).toEqual([secret, false, null]);
  });

  test('a key that is not a credential setting is refused by the client and by the shell, in the same words', async () => {
    const refusal = '`selected_model` is not a credential key';
    expect(await withClient(`return client.credentials.setCredential('selected_model', 'x');`)).toEqual({
      ok: false,
      error: refusal,
    });
    const direct = await session.executeAsync<{ status: number; body: unknown }>(
      `const done = arguments[0];
       fetch(window.__CORVANTA__.ipcBase + 'credential/set', { method: 'POST', body: '{"key":"selected_model","value":"x"}',
         headers: { 'X-Corvanta-Bridge': window.__CORVANTA__.token } })
         .then(async (r) => done({ status: r.status, body: await r.json() }), (e) => done({ status: 0, body: String(e) }));`,
    );
    expect(direct).toEqual({ status: 400, body: { error: refusal } });
  });

  test('a request without the main frame token is refused', async () => {
    const reply = await session.executeAsync<{ status: number; body: unknown }>(
      `const done = arguments[0];
       fetch('ipc://localhost/cmd/scan_local_ai', { method: 'POST', body: '{}', headers: { 'X-Corvanta-Bridge': 'a0' } })
         .then(async (r) => done({ status: r.status, body: await r.json() }), (e) => done({ status: 0, body: String(e) }));`,
    );
    expect(reply).toEqual({ status: 403, body: { error: 'request refused: missing or wrong bridge token' } });
  });

  test('a document of another origin is refused even with the right token', async () => {
    const token = await session.execute<string>('return window.__CORVANTA__.token;');
    // A document the app did not serve: its origin is opaque ("null").
    await session.navigate('about:blank');
    const mark = driver.mark();
    const outcome = await session.executeAsync<{ status: number; error?: string }>(
      `const [token, done] = arguments;
       fetch('ipc://localhost/cmd/scan_local_ai', { method: 'POST', body: '{}', headers: { 'X-Corvanta-Bridge': token } })
         .then((r) => done({ status: r.status }), (e) => done({ status: 0, error: String(e) }));`,
      [token],
    );
    // The shell refuses its preflight (the page's console says with which
    // status), so the call itself never goes out.
    expect(outcome.status).toBe(0);
    await driver.waitForLine(/Origin null is not allowed by Access-Control-Allow-Origin\. Status code: 403/, mark);
  });

  test('the bridge object is given to the main frame only', async () => {
    const seen = await session.execute<{ top: boolean; child: boolean }>(
      `const frame = document.createElement('iframe');
       document.body.appendChild(frame);
       return { top: !!window.__CORVANTA__, child: !!frame.contentWindow.__CORVANTA__ };`,
    );
    expect(seen).toEqual({ top: true, child: false });
  });
});

describe('frames load nothing', () => {
  // Each frame would call the bridge if it ever ran, srcdoc with the token it
  // could read from its parent, the outside page with the token in its address.
  const probe = `<script>const b = parent.__CORVANTA__; fetch('ipc://localhost/cmd/scan_local_ai', { method: 'POST', body: '{}',
    headers: { 'X-Corvanta-Bridge': b ? b.token : '' } }).then((r) => parent.postMessage('status ' + r.status, '*'));
    parent.postMessage('loaded', '*');</script>`;
  test.each([
    ['srcdoc', `frame.srcdoc = probe;`, 'about:srcdoc'],
    ['data:', `frame.src = 'data:text/html,' + encodeURIComponent(probe);`, 'data:text/html'],
    ['blob:', `frame.src = URL.createObjectURL(new Blob([probe], { type: 'text/html' }));`, 'blob:corvanta://localhost/'],
    ['an outside page carrying the token', `frame.src = peer + '/frame.html?token=' + window.__CORVANTA__.token;`, 'http://127.0.0.1:'],
    ['the app origin', `frame.src = 'corvanta://localhost/index.html';`, 'corvanta://localhost/index.html'],
  ])('%s', async (_label, setSource, address) => {
    const before = peer.requests.length;
    await refusedByShellOrPolicy(
      `const [probe, peer] = arguments;
       window.frameMessages = [];
       window.addEventListener('message', (e) => window.frameMessages.push(e.data));
       const frame = document.createElement('iframe');
       frame.id = 'probe-frame';
       ${setSource}
       document.body.appendChild(frame);`,
      [probe, peer.url],
      address,
      'frame-src',
    );
    const state = await session.execute<{ url: string; messages: unknown[] }>(
      `return { url: document.getElementById('probe-frame').contentDocument.URL, messages: window.frameMessages };`,
    );
    expect(state).toEqual({ url: 'about:blank', messages: [] });
    expect(peer.requests.length).toBe(before);
  });
});

describe('downloads', () => {
  test('a download link of the app is cancelled and writes nothing', async () => {
    await session.execute<void>(
      `const link = document.createElement('a');
       link.id = 'download-link';
       link.href = '/index.html';
       link.download = 'saved.html';
       link.textContent = 'save';
       document.body.prepend(link);`,
    );
    const mark = driver.mark();
    await session.click('#download-link');
    await driver.waitForLine(/a download the app did not ask for was cancelled/, mark);
    expect(filesOutsideAppFolders()).toEqual([]);
  });

  test('an attachment from outside is never even requested', async () => {
    await refusalAfter(`location.href = arguments[0] + '/attachment';`, [peer.url], `${peer.url}/attachment`);
    expect(peer.requests.filter((r) => r.path === '/attachment')).toEqual([]);
    expect(filesOutsideAppFolders()).toEqual([]);
  });
});

describe('navigation', () => {
  test.each([
    ['a script', `location.href = arguments[0] + '/scripted';`, '/scripted'],
    [
      'a form POST',
      `const form = document.createElement('form');
       form.method = 'POST';
       form.action = arguments[0] + '/form-post';
       const field = document.createElement('input');
       field.name = 'secret';
       field.value = 'kept';
       form.append(field);
       document.body.append(form);
       form.submit();`,
      '/form-post',
    ],
    [
      'a meta refresh',
      `const meta = document.createElement('meta');
       meta.httpEquiv = 'refresh';
       meta.content = '0;url=' + arguments[0] + '/refresh';
       document.head.append(meta);`,
      '/refresh',
    ],
  ])('%s cannot take the main frame off the app origin, and sends no request', async (_label, script, path) => {
    await refusedByShellOrPolicy(script, [peer.url], `${peer.url}${path}`, 'form-action');
    expect(peer.requests.filter((r) => r.path === path)).toEqual([]);
    expect(await session.currentUrl()).toBe(entryPage);
  });

  test('permission requests are denied', async () => {
    const outcome = await session.executeAsync<string>(
      `const done = arguments[0];
       navigator.geolocation.getCurrentPosition(() => done('granted'), (e) => done('denied:' + e.code), { timeout: 5000 });`,
    );
    expect(outcome).toBe('denied:1');
  });

  test('a link or window.open to a web address goes to the system browser, and the page stays', async () => {
    await session.execute<void>(
      `const link = document.createElement('a');
       link.id = 'outside-link';
       link.href = 'https://example.com/from-link';
       link.textContent = 'outside';
       const button = document.createElement('button');
       button.id = 'outside-window';
       button.textContent = 'open';
       button.onclick = () => window.open('https://example.com/from-window-open');
       document.body.prepend(link, button);`,
    );
    await session.click('#outside-link');
    await session.click('#outside-window');
    const addresses = await openedAddresses(2);
    expect(addresses.sort()).toEqual(['https://example.com/from-link', 'https://example.com/from-window-open']);
    expect(await session.currentUrl()).toBe(entryPage);
  });

  test('window.open makes no new web view', async () => {
    const opened = await session.execute<boolean>(`return window.open('file:///etc/passwd') !== null;`);
    expect(opened).toBe(false);
  });
});

describe('cross-origin reach', () => {
  test('the page can read a loopback server that sends no CORS headers', async () => {
    const result = await session.executeAsync<unknown>(
      `const [url, done] = arguments;
       fetch(url).then((r) => r.json()).then(done, (e) => done(String(e)));`,
      [`${peer.url}/plain.json`],
    );
    expect(result).toEqual({ answer: 42 });
  });

  test('an address outside the allowlist stays blocked without CORS headers', async () => {
    const other = await startFakeServer((_request, response) => {
      response.writeHead(200, { 'Content-Type': 'application/json' });
      response.end('{"answer":42}');
    }, '127.0.0.2');
    try {
      const result = await session.executeAsync<unknown>(
        `const [url, done] = arguments;
         fetch(url).then((r) => r.json()).then(done, (e) => done('blocked: ' + e));`,
        [`${other.url}/plain.json`],
      );
      expect(String(result)).toMatch(/^blocked/);
      // The document's policy stops it before any request is made.
      expect(other.requests).toEqual([]);
    } finally {
      await other.close();
    }
  });

  test.each([
    ['an image from a server that is not the app', 'img-src', `const image = new Image(); image.src = url;`],
    ['a fetch to an address the policy does not list', 'connect-src', `fetch(url).catch(() => undefined);`],
  ])('the app document\'s Content-Security-Policy refuses %s before it is requested', async (_label, directive, load) => {
    const other = await startFakeServer((_request, response) => {
      response.writeHead(200, { 'Content-Type': 'image/png', 'Access-Control-Allow-Origin': '*' });
      response.end();
    }, '127.0.0.2');
    try {
      const violated = await session.executeAsync<string>(
        `const [url, done] = arguments;
         document.addEventListener('securitypolicyviolation', (event) => done(event.effectiveDirective), { once: true });
         ${load}`,
        [`${other.url}/x.png`],
      );
      expect(violated).toBe(directive);
      expect(other.requests).toEqual([]);
    } finally {
      await other.close();
    }
  });
});

describe('persistent web data', () => {
  test('local storage survives a restart, in files only the owner can reach', async () => {
    const value = `kept-${Date.now()}`;
    await session.execute<void>(`localStorage.setItem('cv_restart_probe', arguments[0]);`, [value]);
    // WebKit writes local storage in batches: wait until the value is on disk.
    const databases = await pollUntil('the value in a file on disk', () => {
      const found = filesHolding(dataDir, value);
      return found.length > 0 && found;
    });
    expect(databases).not.toEqual([]);
    expect(modeOf(dataDir)).toBe(0o700);

    await session.close();
    session = await Session.create(driver, app);
    await session.setScriptTimeout(20000);
    await session.navigate(entryPage);
    expect(await session.execute<string | null>(`return localStorage.getItem('cv_restart_probe');`)).toBe(value);
  });
});
