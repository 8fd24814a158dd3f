// The native command table as the page sees it: names, argument shapes and
// result shapes, plus the argument checks of the stand-ins, which refuse bad
// calls with the shell's own texts (platform/contract.ts).
import { errorTexts, expectedType } from './contract';

/** One local AI server found by `scan_local_ai`. */
export interface LocalServerEntry {
  /** Model names in the server's order; never empty. */
  models: string[];
  /** Label of the probe, such as "Ollama". */
  name: string;
  port: number;
  /** "http://localhost:{port}", without a trailing slash. */
  url: string;
}

export interface ChatLocalArgs {
  /** Base address; "/v1/chat/completions" is appended as is. */
  url: string;
  model: string;
  /** The conversation, passed on unchanged. */
  messages: unknown[];
  /** Bearer key; absent or null sends no Authorization header. */
  apiKey?: string | null;
  /**
   * Ask the server for an event stream and pass its bytes on as they arrive
   * (see platform/nativeStream.ts); absent, null or false: one whole reply.
   */
  stream?: boolean | null;
  /** The page's name for a streamed call, so that its Stop reaches the shell before the answer begins. */
  callId?: string | null;
}

export interface ListLocalModelsArgs {
  /** Base address; one trailing "/" is dropped before "/v1/models" is appended. */
  url: string;
  /** Bearer key; absent or null sends no Authorization header. */
  apiKey?: string | null;
  /** A probe of a well-known local port: the scan's short time-out instead of the connection test's. */
  probe?: boolean | null;
}

export interface CommandMap {
  scan_local_ai: { args: Record<string, never>; result: LocalServerEntry[] };
  chat_local: { args: ChatLocalArgs; result: unknown };
  list_local_models: { args: ListLocalModelsArgs; result: unknown };
}

export type CommandName = keyof CommandMap;
export type CommandArgs<K extends CommandName> = CommandMap[K]['args'];
export type CommandResult<K extends CommandName> = CommandMap[K]['result'];

export const COMMAND_NAMES: readonly CommandName[] = ['scan_local_ai', 'chat_local', 'list_local_models'];

/** Byte-for-byte match, as the native dispatcher does. */
export function isCommandName(name: unknown): name is CommandName {
  return typeof name === 'string' && (COMMAND_NAMES as readonly string[]).includes(name);
}

/** Named arguments of `command`: an object, where null (or nothing) counts as none; or the error text. */
export function checkNamedArguments(command: CommandName, args: unknown): Readonly<Record<string, unknown>> | string {
  if (args === null || args === undefined) return {};
  if (typeof args !== 'object' || Array.isArray(args)) return errorTexts.commandArgumentsNotAnObject(command, args);
  return args as Record<string, unknown>;
}

/** Checked arguments of `chat_local`, or the error text naming the bad one. */
export function checkChatLocalArgs(args: unknown): ChatLocalArgs | string {
  const command = 'chat_local';
  const given = checkNamedArguments(command, args);
  if (typeof given === 'string') return given;
  const required = [
    ['url', 'string'],
    ['model', 'string'],
    ['messages', 'array'],
  ] as const;
  for (const [name, type] of required) {
    const value = given[name];
    if (value === undefined) return errorTexts.commandArgumentMissing(command, name);
    const ok = type === 'array' ? Array.isArray(value) : typeof value === type;
    if (!ok) return errorTexts.commandArgumentWrongType(command, name, expectedType(type), value);
    // The command appends its own path, which would land inside a query or fragment.
    if (name === 'url' && /[?#]/.test(value as string)) return errorTexts.serverAddressQueryOrFragment(command);
  }
  const apiKey = given.apiKey;
  if (apiKey !== undefined && apiKey !== null && typeof apiKey !== 'string') {
    return errorTexts.commandArgumentWrongType(command, 'apiKey', expectedType('string', true), apiKey);
  }
  const stream = given.stream;
  if (stream !== undefined && stream !== null && typeof stream !== 'boolean') {
    return errorTexts.commandArgumentWrongType(command, 'stream', expectedType('boolean', true), stream);
  }
  const callId = given.callId;
  if (callId !== undefined && callId !== null && typeof callId !== 'string') {
    return errorTexts.commandArgumentWrongType(command, 'callId', expectedType('string', true), callId);
  }
  return {
    url: given.url as string,
    model: given.model as string,
    messages: given.messages as unknown[],
    apiKey: apiKey ?? null,
    stream: stream ?? false,
    callId: callId ?? null,
  };
}

/** Checked arguments of `list_local_models`, or the error text naming the bad one. */
export function checkListLocalModelsArgs(args: unknown): ListLocalModelsArgs | string {
  const command = 'list_local_models';
  const given = checkNamedArguments(command, args);
  if (typeof given === 'string') return given;
  if (given.url === undefined) return errorTexts.commandArgumentMissing(command, 'url');
  if (typeof given.url !== 'string') return errorTexts.commandArgumentWrongType(command, 'url', expectedType('string'), given.url);
  if (/[?#]/.test(given.url)) return errorTexts.serverAddressQueryOrFragment(command);
  const apiKey = given.apiKey;
  if (apiKey !== undefined && apiKey !== null && typeof apiKey !== 'string') {
    return errorTexts.commandArgumentWrongType(command, 'apiKey', expectedType('string', true), apiKey);
  }
  const probe = given.probe;
  if (probe !== undefined && probe !== null && typeof probe !== 'boolean') {
    return errorTexts.commandArgumentWrongType(command, 'probe', expectedType('boolean', true), probe);
  }
  return { url: given.url, apiKey: apiKey ?? null, probe: probe ?? false };
}

function isLocalServerEntry(value: unknown): value is LocalServerEntry {
  if (typeof value !== 'object' || value === null) return false;
  const entry = value as Record<string, unknown>;
  return (
    Array.isArray(entry.models) &&
    entry.models.length > 0 &&
    entry.models.every((model) => typeof model === 'string') &&
    typeof entry.name === 'string' &&
    Number.isInteger(entry.port) &&
    typeof entry.url === 'string'
  );
}

/**
 * Whether a native result has the promised shape. Results are typed for the
 * caller, so a damaged reply must be refused here rather than passed on.
 */
export function isValidResult<K extends CommandName>(name: K, result: unknown): result is CommandResult<K> {
  if (name === 'scan_local_ai') return Array.isArray(result) && result.every(isLocalServerEntry);
  return true;
}
