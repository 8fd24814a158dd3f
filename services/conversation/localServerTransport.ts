// Requests to the user's own OpenAI-compatible servers (Ollama, LM Studio,
// or any address the user types). Inside the native shell they go through
// its commands: the shell's requests carry no page origin, so a server that
// refuses unknown origins (Ollama by default) still answers, and a plain-http
// server on the local network is not blocked as mixed content. In a plain
// browser the page's own fetch makes them.
import { hasNativeShell } from '../../platform/bridge';
import { LOCAL_SERVER_PROBES, type ProbeTarget } from '../../platform/contract';
import { failureText } from '../../platform/failure';
import { invoke } from '../../platform/invoke';
import { fetchText } from '../http/outsideFetch';

/** The model listing's time-out of the connection test; the native command uses the same. */
export const MODEL_LIST_TIMEOUT_MS = 10_000;
/** Each local probe's time-out; the native scan uses the same. */
export const PROBE_TIMEOUT_MS = 3_000;

interface LocalProbes {
  targets: readonly ProbeTarget[];
  /** Host of the probe addresses and of the found server's address. */
  host: string;
  timeoutMs: number;
}

const DEFAULT_LOCAL_PROBES: LocalProbes = { targets: LOCAL_SERVER_PROBES, host: 'localhost', timeoutMs: PROBE_TIMEOUT_MS };
let localProbes = DEFAULT_LOCAL_PROBES;

/** Points the page's own probes elsewhere (tests, whose fake servers sit on free ports); nothing given restores the defaults. */
export function configureLocalProbes(overrides: Partial<LocalProbes> = {}): void {
  localProbes = { ...DEFAULT_LOCAL_PROBES, ...overrides };
}

export interface FoundServer {
  name: string;
  port: number;
  /** "http://localhost:{port}" */
  url: string;
  models: string[];
}

/** The model names of a `/v1/models` reply: `id`, else `name`, else "unknown"; no `data` lists none. */
export function listedModelNames(reply: unknown): string[] {
  const data = typeof reply === 'object' && reply !== null ? (reply as Record<string, unknown>).data : undefined;
  if (!Array.isArray(data)) return [];
  return data.map((model: unknown) => {
    const record = typeof model === 'object' && model !== null ? (model as Record<string, unknown>) : {};
    const name = record.id ?? record.name;
    return typeof name === 'string' && name ? name : 'unknown';
  });
}

/** The address without one trailing "/". */
export function withoutTrailingSlash(address: string): string {
  return address.endsWith('/') ? address.slice(0, -1) : address;
}

/** Rejections of the platform layer are texts; callers here want errors with that message. */
async function native<T>(call: () => Promise<T>): Promise<T> {
  try {
    return await call();
  } catch (reason) {
    throw new Error(failureText(reason));
  }
}

/**
 * The models a server lists at `{address}/v1/models`, the address taken
 * without one trailing "/", with the bearer key only when one is given.
 * Fails with "HTTP {status}" on an error status and with the transport's own
 * error otherwise (refused, timed out, not JSON).
 */
export async function listServerModels(address: string, apiKey?: string): Promise<string[]> {
  const base = withoutTrailingSlash(address);
  if (hasNativeShell()) {
    const args = apiKey ? { url: base, apiKey } : { url: base };
    return listedModelNames(await native(() => invoke('list_local_models', args)));
  }
  const headers: Record<string, string> = { 'Content-Type': 'application/json' };
  if (apiKey) headers.Authorization = `Bearer ${apiKey}`;
  // A redirect is not followed: the user connects to the address they typed.
  const { ok, status, text } = await fetchText(`${base}/v1/models`, { headers, redirect: 'error' }, MODEL_LIST_TIMEOUT_MS);
  if (!ok) throw new Error(`HTTP ${status}`);
  return listedModelNames(JSON.parse(text));
}

/** The models a well-known local port lists; none when it is refused, slow, failing or not JSON. */
async function probeCandidate(url: string): Promise<string[]> {
  try {
    if (hasNativeShell()) return listedModelNames(await invoke('list_local_models', { url, probe: true }));
    const { ok, text } = await fetchText(`${url}/v1/models`, {}, localProbes.timeoutMs);
    return ok ? listedModelNames(JSON.parse(text)) : [];
  } catch {
    // This candidate simply does not count.
    return [];
  }
}

/**
 * The first well-known local server that lists at least one model, or null.
 * The candidates are asked one at a time, in order, and the first with
 * models ends the search; in the shell each probe goes through its command
 * (no page origin, the scan's own time-out).
 */
export async function findLocalServer(): Promise<FoundServer | null> {
  for (const { name, port } of localProbes.targets) {
    const url = `http://${localProbes.host}:${port}`;
    const models = await probeCandidate(url);
    if (models.length > 0) return { name, port, url, models };
  }
  return null;
}
