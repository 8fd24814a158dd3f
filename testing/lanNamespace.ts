// A stand-in for a machine on the local network that never leaves this one:
// a network namespace of the test's own, joined to this one by a veth pair,
// with an address of its own on a private /30. A server made with
// `listenInNamespace` answers only there, so the app reaches it as it would
// reach a server on the LAN, over a real interface, while nothing is sent
// to any address outside this machine. Making namespaces needs root (and
// iproute2); where that is not possible `createLanNamespace` gives null and
// the tests that need it are skipped, and reported as skipped.
import { execFile, spawn } from 'node:child_process';
import { randomInt } from 'node:crypto';
import type { Server } from 'node:net';
import { promisify } from 'node:util';
import { fileURLToPath } from 'node:url';

const run = promisify(execFile);
const listenerScript = fileURLToPath(new URL('./netnsListener.mjs', import.meta.url));

export interface LanNamespace {
  /** The namespace's own address, as a server on the LAN would have one. */
  address: string;
  /** A listening socket on `address`, inside the namespace, for a server here to serve on. */
  listen(): Promise<Server>;
  /** Removes the namespace; its end of the veth pair, and so the pair, goes with it. */
  remove(): Promise<void>;
}

async function ip(args: string[]): Promise<void> {
  await run('ip', args, { timeout: 10000 });
}

/** A fresh namespace with an address of its own, or null where namespaces cannot be made. */
export async function createLanNamespace(): Promise<LanNamespace | null> {
  if (process.platform !== 'linux' || process.getuid?.() !== 0) return null;
  const tag = randomInt(0x100000, 0xffffff).toString(16);
  const name = `corvanta-lan-${tag}`;
  const hostEnd = `cvh${tag}`;
  const spaceEnd = `cvn${tag}`;
  // A private /30 of its own: .1 on this side, .2 in the namespace.
  const prefix = `10.${200 + randomInt(0, 50)}.${randomInt(0, 256)}`;
  const base = 4 * randomInt(0, 64);
  const hostAddress = `${prefix}.${base + 1}`;
  const address = `${prefix}.${base + 2}`;
  try {
    await ip(['netns', 'add', name]);
  } catch {
    return null;
  }
  const remove = async () => {
    await ip(['netns', 'delete', name]).catch(() => undefined);
    await ip(['link', 'delete', hostEnd]).catch(() => undefined);
  };
  try {
    await ip(['link', 'add', hostEnd, 'type', 'veth', 'peer', 'name', spaceEnd, 'netns', name]);
    await ip(['address', 'add', `${hostAddress}/30`, 'dev', hostEnd]);
    await ip(['link', 'set', hostEnd, 'up']);
    await ip(['-n', name, 'address', 'add', `${address}/30`, 'dev', spaceEnd]);
    await ip(['-n', name, 'link', 'set', spaceEnd, 'up']);
    await ip(['-n', name, 'link', 'set', 'lo', 'up']);
  } catch {
    await remove();
    return null;
  }
  return {
    address,
    remove,
    listen: () =>
      new Promise<Server>((resolve, reject) => {
        const child = spawn('ip', ['netns', 'exec', name, process.execPath, listenerScript, address], {
          stdio: ['ignore', 'inherit', 'inherit', 'ipc'],
        });
        child.once('message', (message: { error?: string }, handle?: unknown) => {
          if (handle) resolve(handle as Server);
          else reject(new Error(`no socket from the namespace: ${message.error ?? 'unknown error'}`));
        });
        child.once('exit', (code) => reject(new Error(`the namespace's listener ended (${code}) without a socket`)));
        child.once('error', reject);
      }),
  };
}
