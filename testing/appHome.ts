// What every app test starts from: a private home with its own data, cache
// and config folders (so no test sees another's store, keyring file or
// settings), and a wait that polls until something is there.
import { mkdtempSync, readdirSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export interface AppEnv extends Record<string, string> {
  HOME: string;
  XDG_DATA_HOME: string;
  XDG_CACHE_HOME: string;
  XDG_CONFIG_HOME: string;
}

/** A new private home below the system's temporary folder, named from `prefix`. */
export function privateHome(prefix: string): { home: string; env: AppEnv } {
  const home = mkdtempSync(join(tmpdir(), prefix));
  return {
    home,
    env: { HOME: home, XDG_DATA_HOME: join(home, 'data'), XDG_CACHE_HOME: join(home, 'cache'), XDG_CONFIG_HOME: join(home, 'config') },
  };
}

/** Calls `probe` until it gives something truthy and returns that; fails naming `what` once the attempts are used. */
export async function pollUntil<T>(
  what: string,
  probe: () => Promise<T | null | undefined | false> | T | null | undefined | false,
  { attempts = 200, intervalMs = 100 }: { attempts?: number; intervalMs?: number } = {},
): Promise<T> {
  for (let attempt = 0; attempt < attempts; attempt += 1) {
    const value = await probe();
    if (value) return value;
    await new Promise((r) => setTimeout(r, intervalMs));
  }
  throw new Error(`timed out waiting for ${what}`);
}

/**
 * Every file under the folder whose bytes hold the text, in UTF-8 or UTF-16
 * (WebKit's local storage). WebKit creates and deletes journals while it
 * writes, so a file that vanishes between listing and reading is skipped.
 */
export function filesHolding(folder: string, text: string): string[] {
  const needles = [Buffer.from(text, 'utf8'), Buffer.from(text, 'utf16le')];
  const found: string[] = [];
  for (const entry of readdirSync(folder, { withFileTypes: true, recursive: true })) {
    if (!entry.isFile()) continue;
    const path = join(entry.parentPath, entry.name);
    let bytes: Buffer;
    try {
      bytes = readFileSync(path);
    } catch (error) {
      if ((error as NodeJS.ErrnoException).code === 'ENOENT') continue;
      throw error;
    }
    if (needles.some((needle) => bytes.includes(needle))) found.push(path);
  }
  return found;
}
