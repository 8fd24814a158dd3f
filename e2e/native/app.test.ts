// The real app in a virtual display, driven through WebKitWebDriver: the
// window, the page served from the app's own scheme, the native bridge and
// its refusals, navigation rules, cross-origin reach and persistent storage.
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { startFakeServer, type FakeServer } from '../../testing/fakeHttpServer';
import { Session, startDriver, type Driver } from '../../testing/webdriver';

const app = process.env.CORVANTA_APP ?? '';
const home = mkdtempSync(join(tmpdir(), 'corvanta-app-'));
const env = {
  HOME: home,
  XDG_DATA_HOME: join(home, 'data'),
  XDG_CACHE_HOME: join(home, 'cache'),
  XDG_CONFIG_HOME: join(home, 'config'),
};

// A stand-in "system browser": the desktop's default handler for web and mail
// addresses, which only writes down what it was asked to open.
const opened = join(home, 'opened.txt');
function installFakeBrowser(): void {
  const applications = join(env.XDG_DATA_HOME, 'applications');
  mkdirSync(applications, { recursive: true });
  mkdirSync(env.XDG_CONFIG_HOME, { recursive: true });
  const script = join(home, 'fake-browser.sh');
  writeFileSync(script, `#!/bin/sh\necho "$1" >> '${opened}'\n`, { mode: 0o755 });
  writeFileSync(
    join(applications, 'fake-browser.desktop'),
    `[Desktop Entry]\nType=Application\nName=Fake browser\nExec=${script} %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;x-scheme-handler/mailto;\n`,
  );
  writeFileSync(
    join(env.XDG_CONFIG_HOME, 'mimeapps.list'),
    '[Default Applications]\nx-scheme-handler/http=fake-browser.desktop\nx-scheme-handler/https=fake-browser.desktop\nx-scheme-handler/mailto=fake-browser.desktop\n',
  );
}

async function openedAddresses(expected: number): Promise<string[]> {
  for (let attempt = 0; attempt < 50; attempt += 1) {
    const lines = existsSync(opened) ? readFileSync(opened, 'utf8').split('\n').filter(Boolean) : [];
    if (lines.length >= expected) return lines;
    await new Promise((r) => setTimeout(r, 100));
  }
  return existsSync(opened) ? readFileSync(opened, 'utf8').split('\n').filter(Boolean) : [];
}

// Calls the page's bridge the way the interface does and reports either the
// result or the error text.
const callCommand = `
  const [name, args, done] = arguments;
  const bridge = window.__CORVANTA__;
  fetch(bridge.ipcBase + 'cmd/' + encodeURIComponent(name), {
    method: 'POST',
    headers: { 'Content-Type': 'application/json', 'X-Corvanta-Bridge': bridge.token },
    body: JSON.stringify(args),
  }).then(async (r) => done({ status: r.status, body: await r.json() }), (e) => done({ status: 0, body: String(e) }));
`;

type Reply = { status: number; body: { error?: string } & Record<string, unknown> };

let driver: Driver;
let session: Session;
let peer: FakeServer;

beforeAll(async () => {
  expect(app, 'CORVANTA_APP names the app binary').not.toBe('');
  peer = await startFakeServer((request, response) => {
    if (request.path === '/v1/chat/completions') {
      response.writeHead(200, { 'Content-Type': 'application/json' });
      response.end(JSON.stringify({ choices: [{ message: { content: 'hello from loopback' } }], echo: JSON.parse(request.body) as unknown }));
    } else if (request.path === '/plain.json') {
      response.writeHead(200, { 'Content-Type': 'application/json' });
      response.end('{"answer":42}');
    } else if (request.path === '/frame.html') {
      // A page of another origin that tries the bridge from inside a frame.
      response.writeHead(200, { 'Content-Type': 'text/html' });
      response.end(`<script>
        fetch('ipc://localhost/cmd/scan_local_ai', { method: 'POST', body: '{}', headers: { 'X-Corvanta-Bridge': 'guess' } })
          .then((r) => parent.postMessage({ reached: true, status: r.status }, '*'),
                (e) => parent.postMessage({ reached: false, error: String(e) }, '*'));
      </script>`);
    } else {
      response.writeHead(404);
      response.end();
    }
  });
  installFakeBrowser();
  driver = await startDriver(env);
  session = await Session.create(driver, app);
  await session.setScriptTimeout(20000);
}, 60000);

afterAll(async () => {
  await session?.close().catch(() => undefined);
  await driver?.stop();
  await peer?.close();
});

describe('window and page', () => {
  test('opens at 420 x 780 on the page served from the app scheme', async () => {
    await session.navigate('corvanta://localhost/index.html');
    expect(await session.title()).toBe('Corvanta');
    expect(await session.currentUrl()).toBe('corvanta://localhost/index.html');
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
    await session.navigate('corvanta://localhost/index.html');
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
  test("runs inside the sandbox (bubblewrap)", () => {
    const webProcesses = readdirSync('/proc')
      .filter((entry) => /^\d+$/.test(entry))
      .map((pid) => processInfo(pid))
      .filter((info) => info?.name.startsWith('WebKitWebProces'));
    expect(webProcesses.length).toBeGreaterThan(0);
    for (const info of webProcesses) expect(processInfo(info!.parent)?.name).toBe('bwrap');
  });
});

describe('native bridge', () => {
  test('scan_local_ai answers a list', async () => {
    const reply = await session.executeAsync<Reply>(callCommand, ['scan_local_ai', {}]);
    expect(reply.status).toBe(200);
    expect(Array.isArray(reply.body)).toBe(true);
  });

  test('chat_local reaches a loopback server and hands back its reply', async () => {
    const messages = [{ role: 'user', content: 'hi' }];
    const reply = await session.executeAsync<Reply>(callCommand, ['chat_local', { url: peer.url, model: 'tiny', messages, apiKey: 'k' }]);
    expect(reply.status).toBe(200);
    expect(reply.body.choices).toEqual([{ message: { content: 'hello from loopback' } }]);
    const sent = peer.requests.find((r) => r.path === '/v1/chat/completions');
    expect(sent?.headers.authorization).toBe('Bearer k');
    expect(sent?.body).toBe('{"max_tokens":4096,"messages":[{"content":"hi","role":"user"}],"model":"tiny","temperature":0.7}');
  });

  test.each([
    ['Scan_local_ai', {}],
    ['chat_local ', {}],
    ['open_url', {}],
  ])('the unknown command %j is refused', async (name, args) => {
    const reply = await session.executeAsync<Reply>(callCommand, [name, args]);
    expect(reply.status).not.toBe(200);
    expect(reply.body.error).toMatch(/not found|unknown/i);
  });

  test('a built-in or plug-in command is refused for lack of permission', async () => {
    const reply = await session.executeAsync<Reply>(callCommand, ['plugin:shell|open', { path: 'https://example.com' }]);
    expect(reply.status).toBe(403);
    expect(reply.body.error).toMatch(/not allowed|permission/i);
  });

  test('an argument error names the argument and the command', async () => {
    const reply = await session.executeAsync<Reply>(callCommand, ['chat_local', { model: 'm', messages: [] }]);
    expect(reply.status).not.toBe(200);
    expect(reply.body.error).toContain('url');
    expect(reply.body.error).toContain('chat_local');
  });

  test('a request without the main frame token is refused', async () => {
    const reply = await session.executeAsync<Reply>(
      `const done = arguments[0];
       fetch('ipc://localhost/cmd/scan_local_ai', { method: 'POST', body: '{}', headers: { 'X-Corvanta-Bridge': 'wrong' } })
         .then(async (r) => done({ status: r.status, body: await r.json() }), (e) => done({ status: 0, body: String(e) }));`,
    );
    expect(reply.status).toBe(403);
  });

  test.each([
    ['a frame of another origin', (origin: string) => `${origin}/frame.html`],
    ['a sandboxed frame (origin null)', () => 'data:text/html,' + encodeURIComponent(`<script>
        fetch('ipc://localhost/cmd/scan_local_ai', { method: 'POST', body: '{}' })
          .then((r) => parent.postMessage({ reached: true, status: r.status }, '*'),
                (e) => parent.postMessage({ reached: false, error: String(e) }, '*'));
      </script>`)],
  ])('%s cannot reach a command', async (_label, source) => {
    const outcome = await session.executeAsync<{ reached: boolean; status?: number; hasBridge?: boolean }>(
      `const [src, done] = arguments;
       window.addEventListener('message', (e) => done(e.data), { once: true });
       const frame = document.createElement('iframe');
       frame.src = src;
       document.body.appendChild(frame);
       setTimeout(() => done({ reached: false, error: 'no message' }), 10000);`,
      [source(peer.url)],
    );
    if (outcome.reached) expect(outcome.status).toBe(403);
  });

  test('the bridge object is given to the main frame only', async () => {
    const seen = await session.executeAsync<{ top: boolean; child: boolean }>(
      `const done = arguments[0];
       const frame = document.createElement('iframe');
       frame.src = 'corvanta://localhost/index.html';
       frame.onload = () => done({ top: !!window.__CORVANTA__, child: !!frame.contentWindow.__CORVANTA__ });
       document.body.appendChild(frame);`,
    );
    expect(seen).toEqual({ top: true, child: false });
  });
});

describe('credential store', () => {
  const callCredential = `
    const [op, args, done] = arguments;
    const bridge = window.__CORVANTA__;
    fetch(bridge.ipcBase + 'credential/' + op, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json', 'X-Corvanta-Bridge': bridge.token },
      body: JSON.stringify(args),
    }).then(async (r) => done({ status: r.status, body: await r.json() }), (e) => done({ status: 0, body: String(e) }));
  `;

  test('without a keyring it reports the file fallback, and keeps keys out of local storage', async () => {
    const status = await session.executeAsync<Reply>(callCredential, ['status', {}]);
    expect(status.status).toBe(200);
    expect(status.body).toMatchObject({ backend: 'file', fallback: true });
    expect(String(status.body.notice)).not.toBe('');

    const secret = 'sk-test-' + 'x'.repeat(20);
    expect((await session.executeAsync<Reply>(callCredential, ['set', { key: 'openai_api_key', value: secret }])).status).toBe(200);
    const read = await session.executeAsync<Reply>(callCredential, ['get', { key: 'openai_api_key' }]);
    expect(read.body).toEqual({ value: secret });
    const stored = await session.execute<string>('return JSON.stringify(Object.assign({}, localStorage));');
    expect(stored).not.toContain(secret);
    expect((await session.executeAsync<Reply>(callCredential, ['delete', { key: 'openai_api_key' }])).status).toBe(200);
    expect((await session.executeAsync<Reply>(callCredential, ['get', { key: 'openai_api_key' }])).body).toEqual({ value: null });
  });

  test('keys that are not credential settings are refused', async () => {
    const reply = await session.executeAsync<Reply>(callCredential, ['set', { key: 'selected_model', value: 'x' }]);
    expect(reply.status).toBe(400);
  });
});

describe('navigation', () => {
  test('the main frame stays on the app origin', async () => {
    await session.navigate('corvanta://localhost/index.html');
    await session.execute<void>(`location.href = ${JSON.stringify(peer.url + '/plain.json')};`);
    await new Promise((r) => setTimeout(r, 1500));
    expect(await session.currentUrl()).toMatch(/^corvanta:\/\/localhost\//);
  });

  test('permission requests are denied', async () => {
    const outcome = await session.executeAsync<string>(
      `const done = arguments[0];
       navigator.geolocation.getCurrentPosition(() => done('granted'), (e) => done('denied:' + e.code), { timeout: 5000 });`,
    );
    expect(outcome).toBe('denied:1');
  });

  test('a link or window.open to a web address goes to the system browser, and the page stays', async () => {
    await session.navigate('corvanta://localhost/index.html');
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
    expect(await session.currentUrl()).toBe('corvanta://localhost/index.html');
  });

  test('window.open makes no new web view', async () => {
    const opened = await session.execute<boolean>(`return window.open('file:///etc/passwd') !== null;`);
    expect(opened).toBe(false);
  });
});

describe('cross-origin reach', () => {
  test('the page can read a loopback server that sends no CORS headers', async () => {
    await session.navigate('corvanta://localhost/index.html');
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
    } finally {
      await other.close();
    }
  });
});

describe('persistent web data', () => {
  test('local storage survives a restart', async () => {
    await session.navigate('corvanta://localhost/index.html');
    await session.execute<void>(`localStorage.setItem('cv_restart_probe', 'kept');`);
    // WebKit writes local storage in batches; give it time before the app closes.
    await new Promise((r) => setTimeout(r, 1500));
    await session.close();
    session = await Session.create(driver, app);
    await session.setScriptTimeout(20000);
    await session.navigate('corvanta://localhost/index.html');
    expect(await session.execute<string | null>(`return localStorage.getItem('cv_restart_probe');`)).toBe('kept');
  });
});
