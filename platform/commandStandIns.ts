// Page-side stand-ins for the native commands, used where there is no
// native shell (a plain browser, the development server, unit tests). They
// behave like the native commands, refuse bad calls with the shell's texts,
// and go through the page's own fetch, so servers without CORS headers stay
// out of reach from a browser.
import { decodeBody, truncateUtf8 } from './bodyText';
import {
  checkChatLocalArgs,
  checkListLocalModelsArgs,
  checkNamedArguments,
  isCommandName,
  type CommandName,
  type CommandResult,
  type LocalServerEntry,
} from './commands';
import { commandGroupOf, errorTexts, LOCAL_SERVER_PROBES, type ProbeTarget } from './contract';
import { failureText, fail } from './failure';

export type { ProbeTarget } from './contract';

export interface StandInOptions {
  probes?: readonly ProbeTarget[];
  /** Host of the probe addresses and of the reported `url`. */
  host?: string;
  scanTimeoutMs?: number;
  chatTimeoutMs?: number;
  modelListTimeoutMs?: number;
}

export interface CommandStandIns {
  run<K extends CommandName>(name: K, args: unknown): Promise<CommandResult<K>>;
  run(name: string, args: unknown): Promise<unknown>;
}

const ERROR_BODY_LIMIT = 200;

/** Model names of a `/v1/models` reply: `id`, else `name`, strings only. */
export function modelNamesOf(reply: unknown): string[] {
  if (typeof reply !== 'object' || reply === null) return [];
  const data = (reply as Record<string, unknown>).data;
  if (!Array.isArray(data)) return [];
  const names: string[] = [];
  for (const element of data as unknown[]) {
    if (typeof element !== 'object' || element === null) continue;
    // A present but non-string `id` is not replaced by `name`.
    const value: unknown = Object.hasOwn(element, 'id')
      ? (element as Record<string, unknown>).id
      : (element as Record<string, unknown>).name;
    if (typeof value === 'string') names.push(value);
  }
  return names;
}

async function probe(base: string, timeoutMs: number): Promise<string[]> {
  try {
    const response = await fetch(`${base}/v1/models`, { signal: AbortSignal.timeout(timeoutMs) });
    if (response.status < 200 || response.status > 299) {
      await response.body?.cancel();
      return [];
    }
    return modelNamesOf(JSON.parse(await response.text()));
  } catch {
    // Refused, timed out, not JSON: this server simply does not count.
    return [];
  }
}

async function readErrorBody(response: Response): Promise<string> {
  try {
    const bytes = new Uint8Array(await response.arrayBuffer());
    return decodeBody(bytes, response.headers.get('content-type'));
  } catch {
    return '';
  }
}

export function createCommandStandIns(options: StandInOptions = {}): CommandStandIns {
  const probes = options.probes ?? LOCAL_SERVER_PROBES;
  const host = options.host ?? 'localhost';
  const scanTimeoutMs = options.scanTimeoutMs ?? 3_000;
  const chatTimeoutMs = options.chatTimeoutMs ?? 120_000;
  const modelListTimeoutMs = options.modelListTimeoutMs ?? 10_000;

  async function scanLocalAi(): Promise<LocalServerEntry[]> {
    const entries: LocalServerEntry[] = [];
    // One probe at a time, as the native command does.
    for (const { name, port } of probes) {
      const url = `http://${host}:${port}`;
      const models = await probe(url, scanTimeoutMs);
      if (models.length > 0) entries.push({ models, name, port, url });
    }
    return entries;
  }

  async function chatLocal(rawArgs: unknown): Promise<unknown> {
    const args = checkChatLocalArgs(rawArgs);
    if (typeof args === 'string') return fail(args);

    let body: string;
    try {
      // Members in byte order of their names, like the native request body.
      body = JSON.stringify({ max_tokens: 4096, messages: args.messages, model: args.model, temperature: 0.7 });
    } catch (error) {
      return fail(`Cannot send messages: ${failureText(error)}`);
    }
    const headers: Record<string, string> = { 'Content-Type': 'application/json' };
    // An empty key still sends the header; fetch trims the value to "Bearer".
    if (typeof args.apiKey === 'string') headers.Authorization = `Bearer ${args.apiKey}`;

    let response: Response;
    try {
      response = await fetch(`${args.url}/v1/chat/completions`, {
        method: 'POST',
        headers,
        body,
        signal: AbortSignal.timeout(chatTimeoutMs),
      });
      if (response.status < 200 || response.status > 299) {
        const text = truncateUtf8(await readErrorBody(response), ERROR_BODY_LIMIT);
        return fail(`Server error (${response.status}): ${text}`);
      }
      const text = await response.text();
      try {
        return JSON.parse(text) as unknown;
      } catch (error) {
        return fail(`Error decoding response body: ${failureText(error)}`);
      }
    } catch (error) {
      return fail(failureText(error));
    }
  }

  async function listLocalModels(rawArgs: unknown): Promise<unknown> {
    const args = checkListLocalModelsArgs(rawArgs);
    if (typeof args === 'string') return fail(args);
    const base = args.url.endsWith('/') ? args.url.slice(0, -1) : args.url;
    const headers: Record<string, string> = { 'Content-Type': 'application/json' };
    if (typeof args.apiKey === 'string') headers.Authorization = `Bearer ${args.apiKey}`;
    try {
      const timeoutMs = args.probe ? scanTimeoutMs : modelListTimeoutMs;
      const response = await fetch(`${base}/v1/models`, { headers, redirect: 'error', signal: AbortSignal.timeout(timeoutMs) });
      if (response.status < 200 || response.status > 299) {
        await response.body?.cancel();
        return fail(`HTTP ${response.status}`);
      }
      const text = await response.text();
      try {
        return JSON.parse(text) as unknown;
      } catch (error) {
        return fail(`error decoding response body: ${failureText(error)}`);
      }
    } catch (error) {
      return fail(failureText(error));
    }
  }

  // Refused in the shell's order: a command group, an unknown name, then the arguments.
  function run(name: string, args: unknown): Promise<unknown> {
    if (commandGroupOf(name)) return fail(errorTexts.commandNotAllowed(name));
    if (!isCommandName(name)) return fail(errorTexts.unknownCommand(name));
    if (name === 'chat_local') return chatLocal(args);
    if (name === 'list_local_models') return listLocalModels(args);
    // Takes no arguments, but they must still be named ones.
    const given = checkNamedArguments(name, args);
    return typeof given === 'string' ? fail(given) : scanLocalAi();
  }

  return { run };
}
