// A small account service for tests: a real HTTP server on 127.0.0.1 that
// answers the authentication endpoints (sign-up, password sign-in, user,
// sign-out, the Google sign-in with PKCE) and the table endpoints (select
// with eq./is.null filters, insert, upsert, delete) the way the hosted
// service does, with the tables' unique keys, recording every request.
import { createHash, randomBytes } from 'node:crypto';
import type { ServerResponse } from 'node:http';
import { sendJson, startFakeServer, type FakeServer, type FakeServerOptions, type RecordedRequest } from './fakeHttpServer';

export const FAKE_ANON_KEY = 'fake-anon-key';

export interface FakeUser {
  id: string;
  email: string;
  password: string;
}

export type Row = Record<string, unknown>;

export type TableName = 'user_memory' | 'user_settings' | 'user_messages';

export interface FakeFailure {
  status: number;
  message: string;
  code?: string;
}

export interface FakeAccountService extends FakeServer {
  users: FakeUser[];
  /** Rows per table, as stored. */
  tables: Record<TableName, Row[]>;
  /** The next requests to a table (or "logout") fail with this until cleared. */
  failures: Record<string, FakeFailure | undefined>;
  /** Requests to the table endpoints only, in order. */
  tableRequests(): RecordedRequest[];
  /** Who signs in through the provider's page next (the Google sign-in); the first user when unset. */
  providerUser: FakeUser | null;
}

/** The columns that identify a row of each table: a second row with the same values is refused. */
export const UNIQUE_KEYS: Record<TableName, readonly string[]> = {
  user_memory: ['user_id', 'key'],
  user_settings: ['user_id', 'key'],
  user_messages: ['user_id', 'role', 'timestamp'],
};

function base64url(value: unknown): string {
  return Buffer.from(JSON.stringify(value)).toString('base64url');
}

function sessionFor(user: FakeUser): Row {
  const expiresAt = Math.floor(Date.now() / 1000) + 3600;
  const claims = { sub: user.id, email: user.email, role: 'authenticated', aud: 'authenticated', exp: expiresAt };
  return {
    access_token: `${base64url({ alg: 'HS256', typ: 'JWT' })}.${base64url(claims)}.c2lnbmF0dXJl`,
    token_type: 'bearer',
    expires_in: 3600,
    expires_at: expiresAt,
    refresh_token: `refresh-${user.id}`,
    user: userJson(user),
  };
}

function userJson(user: FakeUser): Row {
  return { id: user.id, aud: 'authenticated', role: 'authenticated', email: user.email, app_metadata: {}, user_metadata: {}, created_at: '2025-01-01T00:00:00Z' };
}

function authError(response: ServerResponse, status: number, code: string, message: string): void {
  sendJson(response, status, { code, error_code: code, msg: message, message });
}

/** Applies "column=eq.value" and "column=is.null" filters of a table query. */
function filterRows(rows: Row[], query: URLSearchParams): Row[] {
  let result = rows;
  for (const [column, condition] of query) {
    if (column === 'select' || column === 'columns' || column === 'on_conflict') continue;
    if (condition.startsWith('eq.')) result = result.filter((row) => String(row[column]) === condition.slice(3));
    else if (condition === 'is.null') result = result.filter((row) => row[column] === null || row[column] === undefined);
  }
  return result;
}

function sameRow(a: Row, b: Row, columns: readonly string[]): boolean {
  return columns.every((c) => a[c] === b[c]);
}

function pick(rows: Row[], select: string | null): Row[] {
  if (!select || select === '*') return rows;
  const columns = select.split(',').map((c) => c.trim());
  return rows.map((row) => Object.fromEntries(columns.filter((c) => c in row).map((c) => [c, row[c]])));
}

export async function startFakeAccountService(options: FakeServerOptions = {}): Promise<FakeAccountService> {
  const users: FakeUser[] = [];
  const tables: Record<TableName, Row[]> = { user_memory: [], user_settings: [], user_messages: [] };
  const failures: Record<string, FakeFailure | undefined> = {};
  const codes = new Map<string, { challenge: string; method: string; user: FakeUser }>();
  let providerUser: FakeUser | null = null;

  const server = await startFakeServer((request, response) => {
    const url = new URL(request.path, 'http://fake');
    const body: unknown = request.body ? JSON.parse(request.body) : null;

    if (url.pathname === '/auth/v1/signup' && request.method === 'POST') {
      const { email, password } = body as { email: string; password: string };
      if (users.some((u) => u.email === email.toLowerCase())) return authError(response, 422, 'user_already_exists', 'User already registered');
      const user = { id: `user-${users.length + 1}`, email: email.toLowerCase(), password };
      users.push(user);
      return sendJson(response, 200, sessionFor(user));
    }
    if (url.pathname === '/auth/v1/token' && url.searchParams.get('grant_type') === 'password') {
      const { email, password } = body as { email: string; password: string };
      const user = users.find((u) => u.email === email.toLowerCase() && u.password === password);
      if (!user) return authError(response, 400, 'invalid_credentials', 'Invalid login credentials');
      return sendJson(response, 200, sessionFor(user));
    }
    if (url.pathname === '/auth/v1/authorize' && request.method === 'GET') {
      // The provider's page, already answered by the user: straight back to
      // the app's return address with a one-time code bound to the challenge.
      const redirectTo = url.searchParams.get('redirect_to');
      const challenge = url.searchParams.get('code_challenge');
      const user = providerUser ?? users[0];
      if (!redirectTo || !challenge || !user) return authError(response, 400, 'validation_failed', 'missing redirect_to, code_challenge or user');
      const code = randomBytes(16).toString('hex');
      codes.set(code, { challenge, method: url.searchParams.get('code_challenge_method') ?? 'plain', user });
      const back = new URL(redirectTo);
      back.searchParams.set('code', code);
      response.writeHead(302, { Location: back.toString() }).end();
      return;
    }
    if (url.pathname === '/auth/v1/token' && url.searchParams.get('grant_type') === 'pkce') {
      const { auth_code: code, code_verifier: verifier } = body as { auth_code?: string; code_verifier?: string };
      const grant = code ? codes.get(code) : undefined;
      if (!grant || !verifier) return authError(response, 400, 'flow_state_not_found', 'invalid flow state, no valid flow state found');
      codes.delete(code!);
      const derived = grant.method.toLowerCase() === 's256' ? createHash('sha256').update(verifier).digest('base64url') : verifier;
      if (derived !== grant.challenge) return authError(response, 400, 'bad_code_verifier', 'code challenge does not match previously saved code verifier');
      return sendJson(response, 200, sessionFor(grant.user));
    }
    if (url.pathname === '/auth/v1/user' && request.method === 'GET') {
      const token = String(request.headers.authorization ?? '').replace(/^Bearer /, '');
      const claims = JSON.parse(Buffer.from(token.split('.')[1] ?? '', 'base64url').toString() || '{}') as { sub?: string };
      const user = users.find((u) => u.id === claims.sub);
      return user ? sendJson(response, 200, userJson(user)) : authError(response, 401, 'bad_jwt', 'invalid JWT');
    }
    if (url.pathname === '/auth/v1/logout') {
      const failure = failures.logout;
      if (failure) return authError(response, failure.status, failure.code ?? 'unexpected_failure', failure.message);
      response.writeHead(204).end();
      return;
    }

    const table = /^\/rest\/v1\/(\w+)$/.exec(url.pathname)?.[1];
    if (table && Object.hasOwn(tables, table)) {
      const failure = failures[table];
      if (failure) return sendJson(response, failure.status, { code: failure.code ?? 'XX000', message: failure.message, details: null, hint: null });
      const rows = tables[table as TableName];
      if (request.method === 'GET') return sendJson(response, 200, pick(filterRows(rows, url.searchParams), url.searchParams.get('select')));
      if (request.method === 'POST') {
        const incoming = (Array.isArray(body) ? body : [body]) as Row[];
        const conflict = url.searchParams.get('on_conflict')?.split(',');
        const ignore = String(request.headers.prefer ?? '').includes('resolution=ignore-duplicates');
        const unique = UNIQUE_KEYS[table as TableName];
        // Like the database: one statement, so one refused row writes none.
        const next = [...rows];
        for (const row of incoming) {
          const existing = next.findIndex((r) => sameRow(r, row, conflict ?? unique));
          if (existing < 0) next.push({ ...row });
          else if (!conflict) return sendJson(response, 409, { code: '23505', message: `duplicate key value violates unique constraint "${table}_key"`, details: null, hint: null });
          else if (!ignore) next[existing] = { ...next[existing], ...row };
        }
        rows.splice(0, rows.length, ...next);
        response.writeHead(201).end();
        return;
      }
      if (request.method === 'DELETE') {
        const doomed = new Set(filterRows(rows, url.searchParams));
        rows.splice(0, rows.length, ...rows.filter((row) => !doomed.has(row)));
        response.writeHead(204).end();
        return;
      }
    }
    sendJson(response, 404, { message: `fake account service: no route for ${request.method} ${request.path}` });
  }, '127.0.0.1', options);

  return {
    ...server,
    users,
    tables,
    failures,
    tableRequests: () => server.requests.filter((r) => r.path.startsWith('/rest/v1/')),
    get providerUser() {
      return providerUser;
    },
    set providerUser(user: FakeUser | null) {
      providerUser = user;
    },
  };
}
