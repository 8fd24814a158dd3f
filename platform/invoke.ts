// Calling a native command whose answer comes whole: by name, with one object
// of named arguments. Inside the native shell the call goes over the IPC
// scheme; elsewhere the page-side stand-ins answer. Rejections carry an error
// text. The IPC scheme has other doors beside this one: the streamed
// `chat_local` (nativeStream.ts), the credential store (credentials.ts),
// files (files.ts) and the system browser's sign-in (systemBrowserSignIn.ts).
import { getBridge } from './bridge';
import { createCommandStandIns, type CommandStandIns } from './commandStandIns';
import { isValidResult, type CommandArgs, type CommandName, type CommandResult } from './commands';
import { fail } from './failure';
import { callNative } from './ipc';

export type { ChatLocalArgs, CommandName, ListLocalModelsArgs, LocalServerEntry } from './commands';

let standIns: CommandStandIns | null = null;

function getStandIns(): CommandStandIns {
  if (!standIns) {
    console.info('[Bridge] No native shell: native commands are answered by page-side stand-ins.');
    standIns = createCommandStandIns();
  }
  return standIns;
}

// Commands without arguments may be called without an argument object.
type ArgsParameter<K extends CommandName> =
  Record<string, never> extends CommandArgs<K> ? [args?: CommandArgs<K>] : [args: CommandArgs<K>];

export async function invoke<K extends CommandName>(name: K, ...rest: ArgsParameter<K>): Promise<CommandResult<K>> {
  const args: unknown = rest[0] ?? {};
  const bridge = getBridge();
  if (!bridge) return getStandIns().run(name, args);

  // The name is percent-encoded: an address would drop a trailing blank, and
  // the native side matches the decoded name byte for byte.
  const result = await callNative(bridge, `cmd/${encodeURIComponent(name)}`, args);
  if (!isValidResult(name, result)) return fail(`Malformed reply to ${name} from the native shell`);
  return result;
}
