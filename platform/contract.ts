// What the page and the native shell agree on, read from
// config/contract.json, which the shell reads too: the credential keys, the
// local servers a scan probes, the command groups no window is granted, and
// the shell's answers to bad calls. The stand-ins build their error texts
// here, so a bad call reads the same with or without the shell.
import contract from '../config/contract.json' with { type: 'json' };
import { truncateUtf8 } from './bodyText';

export type CredentialSetting = keyof typeof contract.credentialSettings;
export type AccountSessionKey = keyof typeof contract.accountSessionKeys;

export const CREDENTIAL_SETTINGS = Object.keys(contract.credentialSettings) as readonly CredentialSetting[];
export const ACCOUNT_SESSION_KEYS = Object.keys(contract.accountSessionKeys) as readonly AccountSessionKey[];

export interface ProbeTarget {
  name: string;
  port: number;
}

/** The well-known local servers, probed in this order. */
export const LOCAL_SERVER_PROBES: readonly ProbeTarget[] = contract.localServerProbes;

export interface CommandGroup {
  name: string;
  /** How the page would name the group's calls: "plugin:window|". */
  callPrefix: string;
}

export const COMMAND_GROUPS: readonly CommandGroup[] = contract.commandGroups;

/**
 * The configured group a call names, or undefined. The group part of a call
 * is what comes before its first "|": "plugin:shell|open" names the group
 * "shell-opener" by its call prefix, "window|close" the group "window" by its
 * name.
 */
export function commandGroupOf(call: string): CommandGroup | undefined {
  const bar = call.indexOf('|');
  if (bar < 0) return undefined;
  const group = call.slice(0, bar);
  return COMMAND_GROUPS.find((candidate) => candidate.name === group || candidate.callPrefix === `${group}|`);
}

/** `text` with each {name} replaced by its value; inserted values are not searched again. */
export function fillText(text: string, values: Readonly<Record<string, string>>): string {
  return text.replace(/\{(\w+)\}/g, (whole, name: string) => (Object.hasOwn(values, name) ? (values[name] ?? whole) : whole));
}

/** Text from outside quoted in an error, as the shell quotes it: at most 100 bytes of UTF-8, "…" when cut. */
function shown(text: string): string {
  const cut = truncateUtf8(text, 100);
  return cut === text ? text : `${cut}…`;
}

const types = contract.valueTypes;

/** How a value's JSON type reads in an error text: "a string", "null". */
export function describedType(value: unknown): string {
  if (value === null) return types.null;
  if (Array.isArray(value)) return types.array;
  switch (typeof value) {
    case 'boolean':
      return types.boolean;
    case 'number':
      return types.number;
    case 'string':
      return types.string;
    case 'object':
      return types.object;
    default:
      return types.other;
  }
}

export type JsonType = 'string' | 'array' | 'boolean';

/** How an expected type reads: "a string", or "a string or null". */
export function expectedType(type: JsonType, nullable = false): string {
  return nullable ? fillText(types.nullable, { type: types[type] }) : types[type];
}

const texts = contract.errorTexts;

export const errorTexts = {
  unknownCommand: (command: string) => fillText(texts.unknownCommand, { command: shown(command) }),
  commandNotAllowed: (command: string) => fillText(texts.commandNotAllowed, { command: shown(command) }),
  commandArgumentsNotAnObject: (command: string, args: unknown) =>
    fillText(texts.commandArgumentsNotAnObject, { command, found: describedType(args) }),
  commandArgumentMissing: (command: string, argument: string) =>
    fillText(texts.commandArgumentMissing, { argument, command }),
  commandArgumentWrongType: (command: string, argument: string, expected: string, found: unknown) =>
    fillText(texts.commandArgumentWrongType, { argument, command, expected, found: describedType(found) }),
  serverAddressQueryOrFragment: (command: string) => fillText(texts.serverAddressQueryOrFragment, { command }),
  credentialArgumentMissing: (operation: string, argument: string) =>
    fillText(texts.credentialArgumentMissing, { argument, operation }),
  credentialArgumentWrongType: (operation: string, argument: string, expected: string, found: unknown) =>
    fillText(texts.credentialArgumentWrongType, { argument, operation, expected, found: describedType(found) }),
  notACredentialKey: (key: string) => fillText(texts.notACredentialKey, { key: shown(key) }),
};
