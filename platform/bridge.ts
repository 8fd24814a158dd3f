// The native shell announces itself by injecting a frozen object into the
// app's main frame before any page script runs. Its absence means a plain
// browser, the development server in a browser, or unit tests under Node;
// the platform layer then uses stand-ins.

export interface NativeBridge {
  /** Base of the IPC scheme, ending in "/" (for example "ipc://localhost/"). */
  readonly ipcBase: string;
  /** Per-launch secret that proves a request comes from the main frame. */
  readonly token: string;
  /** Cores this computer lets the app run on, when the shell says (the page's own count is not the machine's). */
  readonly cores?: number;
}

declare global {
  // Written by the shell; anything may be here, so it is validated on read.
  var __CORVANTA__: unknown;
}

// The object is read on every call; say once per object that it is unusable.
let lastWarned: unknown;

function validate(value: unknown): NativeBridge | string {
  if (typeof value !== 'object' || value === null) return 'it is not an object';
  const { ipcBase, token, cores } = value as Record<string, unknown>;
  if (typeof ipcBase !== 'string' || !ipcBase.endsWith('/')) return 'ipcBase must be a string ending in "/"';
  try {
    new URL(ipcBase);
  } catch {
    return 'ipcBase is not an absolute address';
  }
  // The token travels in a header, so only plain hex digits are acceptable.
  if (typeof token !== 'string' || !/^[0-9a-fA-F]+$/.test(token)) return 'token must be a non-empty hex string';
  // Only a fact for the thread count: a bad one is left out rather than costing the bridge.
  return Number.isSafeInteger(cores) && (cores as number) > 0 ? { ipcBase, token, cores: cores as number } : { ipcBase, token };
}

/**
 * The injected bridge, or null where there is no native shell. A malformed
 * object counts as absent: calling native code with it could only fail.
 */
export function getBridge(): NativeBridge | null {
  const value = globalThis.__CORVANTA__;
  if (value === undefined) return null;
  const result = validate(value);
  if (typeof result === 'string') {
    if (!Object.is(value, lastWarned)) {
      lastWarned = value;
      console.warn(`[Bridge] Ignoring malformed native bridge object (${result}); using stand-ins.`);
    }
    return null;
  }
  return result;
}

/** Whether the page runs inside the native shell. */
export function hasNativeShell(): boolean {
  return getBridge() !== null;
}
