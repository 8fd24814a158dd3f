// A small W3C WebDriver client for WebKitWebDriver, which drives the real app
// (a test build that allows automation) inside the virtual display.
import { execFileSync, spawn, type ChildProcess } from 'node:child_process';
import { createServer } from 'node:net';

export async function freePort(): Promise<number> {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.listen(0, '127.0.0.1', () => {
      const address = server.address();
      server.close(() => (typeof address === 'object' && address ? resolve(address.port) : reject(new Error('no port'))));
    });
  });
}

export interface Driver {
  url: string;
  process: ChildProcess;
  /** Where the next line of the app's output will be; pass it to waitForLine. */
  mark(): number;
  /**
   * The first line of the app's output (standard output and error of the
   * driver and the app it runs) after `mark` that matches `pattern`. Test
   * builds print the page's console and what the window refused there.
   */
  waitForLine(pattern: RegExp, mark: number, timeoutMs?: number): Promise<string>;
  /** Every line of the app's output after `mark` so far. */
  lines(mark: number): string[];
  stop(): Promise<void>;
}

// Starts WebKitWebDriver; the app it launches inherits `env`. With a
// `wrapper` (a command that runs its arguments, such as the private-keyring
// script), the driver runs inside it, with `env` set again inside, since a
// wrapper may reset the environment.
export async function startDriver(env: Record<string, string>, wrapper: string[] = [], echo = true): Promise<Driver> {
  const port = await freePort();
  const driverCommand = ['WebKitWebDriver', `--port=${port}`];
  const [program, ...args] = wrapper.length
    ? [...wrapper, 'env', ...Object.entries(env).map(([k, v]) => `${k}=${v}`), ...driverCommand]
    : driverCommand;
  // Its own process group, so stopping it also stops what a wrapper started.
  const child = spawn(program!, args, {
    env: { ...process.env, ...env },
    stdio: ['ignore', 'pipe', 'pipe'],
    detached: wrapper.length > 0,
  });
  const lines: string[] = [];
  const waiters = new Set<() => void>();
  for (const [stream, out] of [
    [child.stdout, process.stdout],
    [child.stderr, process.stderr],
  ] as const) {
    let partial = '';
    stream.setEncoding('utf8');
    stream.on('data', (chunk: string) => {
      if (echo) out.write(chunk);
      const parts = (partial + chunk).split('\n');
      partial = parts.pop() ?? '';
      lines.push(...parts);
      for (const wake of waiters) wake();
    });
  }
  const url = `http://127.0.0.1:${port}`;
  for (let attempt = 0; attempt < 100; attempt += 1) {
    try {
      const reply = await fetch(`${url}/status`);
      if (reply.ok) break;
    } catch {
      await new Promise((r) => setTimeout(r, 100));
    }
  }
  return {
    url,
    process: child,
    mark: () => lines.length,
    lines: (mark) => lines.slice(mark),
    waitForLine: (pattern, mark, timeoutMs = 20000) =>
      new Promise((resolve, reject) => {
        const found = (): string | undefined => lines.slice(mark).find((line) => pattern.test(line));
        const early = found();
        if (early !== undefined) {
          resolve(early);
          return;
        }
        const wake = (): void => {
          const line = found();
          if (line === undefined) return;
          waiters.delete(wake);
          clearTimeout(timer);
          resolve(line);
        };
        const timer = setTimeout(() => {
          waiters.delete(wake);
          reject(new Error(`The app printed no line matching ${String(pattern)}`));
        }, timeoutMs);
        waiters.add(wake);
      }),
    stop: async () => {
      if (child.exitCode !== null) return;
      const exited = new Promise((r) => child.once('exit', r));
      if (wrapper.length && child.pid) process.kill(-child.pid, 'SIGTERM');
      else child.kill('SIGTERM');
      await exited;
    },
  };
}

async function call(method: string, url: string, body?: unknown): Promise<unknown> {
  const reply = await fetch(url, {
    method,
    headers: { 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const json = (await reply.json()) as { value: unknown };
  if (!reply.ok) throw new Error(`WebDriver ${method} ${url}: ${JSON.stringify(json.value)}`);
  return json.value;
}

/**
 * For `Session.executeAsync`: calls the app's credential route from the page
 * as the page itself would; arguments are the operation ("get", "set",
 * "status"…) and its arguments, and the result is the route's JSON answer.
 */
export const callCredential = `
  const [op, args, done] = arguments;
  const bridge = window.__CORVANTA__;
  fetch(bridge.ipcBase + 'credential/' + op, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json', 'X-Corvanta-Bridge': bridge.token },
    body: JSON.stringify(args),
  }).then((r) => r.json()).then(done, (e) => done({ error: String(e) }));
`;

export class Session {
  private constructor(
    private readonly base: string,
    readonly id: string,
  ) {}

  static async create(driver: Driver, binary: string): Promise<Session> {
    const value = (await call('POST', `${driver.url}/session`, {
      capabilities: {
        alwaysMatch: { 'webkitgtk:browserOptions': { binary, args: ['--automation'] } },
      },
    })) as { sessionId: string };
    return new Session(`${driver.url}/session/${value.sessionId}`, value.sessionId);
  }

  async close(): Promise<void> {
    await call('DELETE', this.base);
  }

  async navigate(url: string): Promise<void> {
    await call('POST', `${this.base}/url`, { url });
  }

  async currentUrl(): Promise<string> {
    return (await call('GET', `${this.base}/url`)) as string;
  }

  async title(): Promise<string> {
    return (await call('GET', `${this.base}/title`)) as string;
  }

  async windowRect(): Promise<{ x: number; y: number; width: number; height: number }> {
    return (await call('GET', `${this.base}/window/rect`)) as { x: number; y: number; width: number; height: number };
  }

  async setWindowRect(rect: { width: number; height: number }): Promise<void> {
    await call('POST', `${this.base}/window/rect`, rect);
  }

  async execute<T>(script: string, args: unknown[] = []): Promise<T> {
    return (await call('POST', `${this.base}/execute/sync`, { script, args })) as T;
  }

  // `script` gets its arguments and, last, the callback that ends it.
  async executeAsync<T>(script: string, args: unknown[] = []): Promise<T> {
    return (await call('POST', `${this.base}/execute/async`, { script, args })) as T;
  }

  // A real click, which counts as a user gesture (a script's click() does not).
  async click(cssSelector: string): Promise<void> {
    await call('POST', `${this.base}/element/${await this.find(cssSelector)}/click`, {});
  }

  private async find(cssSelector: string): Promise<string> {
    const element = (await call('POST', `${this.base}/element`, { using: 'css selector', value: cssSelector })) as Record<string, string>;
    return Object.values(element)[0] ?? '';
  }

  /** Types into an element as a user would, key by key. */
  async type(cssSelector: string, text: string): Promise<void> {
    await call('POST', `${this.base}/element/${await this.find(cssSelector)}/value`, { text });
  }

  /** The window's content as PNG bytes. */
  /**
   * The app's window as the X server shows it. WebKit's own snapshot, which
   * the driver's screenshot uses, never finishes while the view draws
   * without hardware acceleration (as it does on a machine without a GPU).
   */
  async screenshot(): Promise<Buffer> {
    // What the page last changed reaches the display a little after its frame: two frames and a moment more.
    await this.executeAsync<void>('requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(arguments[0], 150)));');
    const tree = execFileSync('xwininfo', ['-root', '-tree'], { encoding: 'utf8' });
    // GTK's group leader carries the same name; the window is the large one.
    const windows = [...tree.matchAll(/^\s*(0x[0-9a-f]+) "Corvanta": \("app\.corvanta\.Corvanta" "Corvanta"\).*?\s(\d+)x(\d+)\+/gm)]
      .map((match) => ({ id: match[1]!, area: Number(match[2]) * Number(match[3]) }))
      .filter((window) => window.area > 100 * 100);
    const newest = windows.at(-1);
    if (newest === undefined) throw new Error('no Corvanta window on the display to take a screenshot of');
    return execFileSync('import', ['-window', newest.id, 'png:-'], { maxBuffer: 64 * 1024 * 1024 });
  }

  /** Waits until the script (a function body returning a truthy value when ready) says so. */
  async waitFor(script: string, timeoutMs = 20000): Promise<void> {
    const until = Date.now() + timeoutMs;
    while (!(await this.execute<boolean>(script))) {
      if (Date.now() > until) throw new Error(`Timed out waiting for: ${script}`);
      await new Promise((r) => setTimeout(r, 100));
    }
  }

  async setScriptTimeout(ms: number): Promise<void> {
    await call('POST', `${this.base}/timeouts`, { script: ms });
  }
}
