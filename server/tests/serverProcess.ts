// Starts the built corvanta-server on 127.0.0.1 (ephemeral port) with a
// configuration and data folder of its own, and stops it after.
import { execFile, execFileSync, spawn, type ChildProcess } from 'node:child_process';
import { request as httpRequest } from 'node:http';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { promisify } from 'node:util';

export const SERVER_BIN = resolve(process.env.CORVANTA_SERVER_BIN ?? 'build/test/server/corvanta-server');

export interface RunningServer {
  url: string;
  pid: number;
  dataDir: string;
  configFile: string;
  /** Everything the server logged so far. */
  logs(): string;
  /** Everything stored: the SQLite files' bytes, or a dump of the PostgreSQL database. */
  storedBytes(): string;
  /** Runs an admin command against the same database. */
  admin(...args: string[]): Promise<{ stdout: string; stderr: string }>;
  stop(): Promise<void>;
}

let databases = 0;

/**
 * Under server/tests/with-postgres: a new, empty database on the test cluster
 * for each server, as its connection string. Otherwise null (SQLite).
 */
async function freshPostgresDatabase(): Promise<string | null> {
  const host = process.env.CORVANTA_TEST_POSTGRES_HOST;
  const bin = process.env.CORVANTA_TEST_POSTGRES_BIN;
  if (!host || !bin) return null;
  databases += 1;
  const name = `corvanta_test_${process.pid}_${databases}`;
  await promisify(execFile)(join(bin, 'createdb'), ['-h', host, '-U', 'postgres', name]);
  return `host=${host} user=postgres dbname=${name}`;
}

export async function startServer(config: Record<string, unknown> = {}): Promise<RunningServer> {
  const dataDir = mkdtempSync(join(tmpdir(), 'corvanta-server-test-'));
  const configFile = join(dataDir, 'config.json');
  const postgres = await freshPostgresDatabase();
  writeFileSync(configFile, JSON.stringify({ dataDir, ...(postgres ? { database: { url: postgres } } : {}), ...config }));
  const child: ChildProcess = spawn(SERVER_BIN, ['--config', configFile, '--port', '0'], { stdio: ['ignore', 'pipe', 'pipe'] });
  let logs = '';
  child.stderr?.on('data', (chunk: Buffer) => (logs += chunk.toString('utf8')));
  const url = await new Promise<string>((resolveUrl, reject) => {
    let out = '';
    child.stdout?.on('data', (chunk: Buffer) => {
      out += chunk.toString('utf8');
      const line = /^(http:\/\/\S+)\n/.exec(out);
      if (line) resolveUrl(line[1]!);
    });
    child.once('exit', (code) => reject(new Error(`corvanta-server exited with ${code}: ${logs}`)));
  });
  return {
    url,
    pid: child.pid ?? 0,
    dataDir,
    configFile,
    logs: () => logs,
    storedBytes: () =>
      postgres
        ? execFileSync(join(process.env.CORVANTA_TEST_POSTGRES_BIN!, 'pg_dump'), ['-d', postgres], { encoding: 'latin1' })
        : readdirSync(dataDir)
        .filter((name) => name.startsWith('corvanta.sqlite3'))
        .map((name) => readFileSync(join(dataDir, name)).toString('latin1'))
        .join('\n'),
    admin: (...args) => promisify(execFile)(SERVER_BIN, ['--config', configFile, ...args]),
    stop: async () => {
      if (child.exitCode === null) {
        const exited = new Promise((done) => child.once('exit', done));
        child.kill('SIGTERM');
        await exited;
      }
      rmSync(dataDir, { recursive: true, force: true });
    },
  };
}

/**
 * POSTs a JSON body (or a raw text) with node:http, which sends the path
 * exactly as given (fetch would resolve dot segments first), and gives the
 * status and the parsed answer.
 */
export function post(url: string, body: unknown): Promise<{ status: number; json: unknown }> {
  const target = new URL(url);
  const path = url.slice(target.origin.length);
  const payload = typeof body === 'string' ? body : JSON.stringify(body);
  return new Promise((resolvePost, reject) => {
    const request = httpRequest(
      { host: target.hostname, port: target.port, path, method: 'POST', headers: { 'Content-Type': 'application/json', 'Content-Length': Buffer.byteLength(payload) } },
      (response) => {
        let text = '';
        response.on('data', (chunk: Buffer) => (text += chunk.toString('utf8')));
        response.on('end', () => {
          let json: unknown = text;
          try {
            json = JSON.parse(text);
          } catch {
            // left as text
          }
          resolvePost({ status: response.statusCode ?? 0, json });
        });
      },
    );
    // A server that refuses a body early may close while it is still being
    // sent; its answer, once in, is what counts.
    let answered = false;
    request.on('response', () => (answered = true));
    request.on('error', (error) => {
      if (!answered) reject(error);
    });
    request.end(payload);
  });
}
