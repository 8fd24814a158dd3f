// A real HTTP server on a loopback address (127.0.0.1 unless told) with an
// ephemeral port, standing in for an outside service (local AI server,
// provider, hosted proxy, the IPC scheme, an outside page). It sends no CORS
// headers and records every request so tests can check what was sent.
import { createServer, type IncomingHttpHeaders, type ServerResponse } from 'node:http';
import type { AddressInfo, Server as NetServer } from 'node:net';

export interface RecordedRequest {
  method: string;
  /** Path and query as received, e.g. "/v1/models". */
  path: string;
  headers: IncomingHttpHeaders;
  body: string;
}

export type FakeHandler = (request: RecordedRequest, response: ServerResponse) => void | Promise<void>;

export interface FakeServer {
  /** "http://{host}:{port}", without a trailing slash. */
  url: string;
  port: number;
  requests: RecordedRequest[];
  close(): Promise<void>;
}

export function sendJson(response: ServerResponse, status: number, body: unknown): void {
  response.writeHead(status, { 'Content-Type': 'application/json' });
  response.end(JSON.stringify(body));
}

export function sendText(response: ServerResponse, status: number, text: string | Uint8Array, contentType = 'text/plain'): void {
  response.writeHead(status, { 'Content-Type': contentType });
  response.end(text);
}

export interface FakeServerOptions {
  /**
   * Answer as a service that allows any origin (CORS): preflights get 204
   * and every answer carries Access-Control-Allow-Origin. For tests of the
   * page in a browser, where the page's origin differs from the fake's.
   */
  cors?: boolean;
  /** A fixed port (a well-known server's own); fails when it is taken. Ephemeral when not given. */
  port?: number;
  /** A socket already listening (in a network namespace, say) to serve on instead; `host` must be its address. */
  listening?: NetServer;
}

function allowAnyOrigin(response: ServerResponse): void {
  response.setHeader('Access-Control-Allow-Origin', '*');
  response.setHeader('Access-Control-Allow-Headers', '*');
  response.setHeader('Access-Control-Allow-Methods', 'GET, POST, PATCH, PUT, DELETE, OPTIONS');
  response.setHeader('Access-Control-Expose-Headers', '*');
}

export async function startFakeServer(handler: FakeHandler, host = '127.0.0.1', options: FakeServerOptions = {}): Promise<FakeServer> {
  const requests: RecordedRequest[] = [];
  const server = createServer((incoming, response) => {
    if (options.cors) {
      allowAnyOrigin(response);
      if (incoming.method === 'OPTIONS') {
        response.writeHead(204).end();
        incoming.resume();
        return;
      }
    }
    const chunks: Buffer[] = [];
    incoming.on('data', (chunk: Buffer) => chunks.push(chunk));
    incoming.on('end', () => {
      const request: RecordedRequest = {
        method: incoming.method ?? '',
        path: incoming.url ?? '',
        headers: incoming.headers,
        body: Buffer.concat(chunks).toString('utf8'),
      };
      requests.push(request);
      Promise.resolve(handler(request, response)).catch((error: unknown) => {
        if (!response.headersSent) sendText(response, 500, `fake server handler failed: ${String(error)}`);
      });
    });
  });
  await new Promise<void>((resolve, reject) => {
    server.once('error', reject);
    const ready = () => {
      server.off('error', reject);
      resolve();
    };
    if (options.listening) server.listen(options.listening, ready);
    else server.listen(options.port ?? 0, host, ready);
  });
  const { port } = server.address() as AddressInfo;
  return {
    url: `http://${host}:${port}`,
    port,
    requests,
    close: () =>
      new Promise<void>((resolve) => {
        // Requests a test left hanging on purpose must not keep the server open.
        server.closeAllConnections();
        server.close(() => resolve());
      }),
  };
}

/** A port on 127.0.0.1 that nothing listens on (bound, then released). */
export async function closedPort(): Promise<number> {
  const server = await startFakeServer(() => undefined);
  await server.close();
  return server.port;
}
