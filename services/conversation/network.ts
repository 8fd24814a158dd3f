// Network status: whether the machine has a network connection, taken from
// the page at each use. It says nothing about whether a given server answers;
// callers still handle failed requests.

export interface NetworkState {
  isConnected: boolean;
}

export type NetworkListener = (state: NetworkState) => void;

/** The parts of the page this service reads; tests hand in their own. */
export interface NetworkPage {
  navigator?: {
    onLine?: boolean;
    connection?: (EventTarget & { type?: unknown }) | null;
  };
  addEventListener(type: 'online' | 'offline', listener: () => void): void;
  removeEventListener(type: 'online' | 'offline', listener: () => void): void;
}

function defaultPage(): NetworkPage | null {
  const page = globalThis as unknown as Partial<NetworkPage>;
  return typeof page.addEventListener === 'function' && typeof page.removeEventListener === 'function'
    ? (page as NetworkPage)
    : null;
}

/** The connection state of `page`; with no page at all (Node), connected. */
export function readNetworkState(page: NetworkPage | null = defaultPage()): NetworkState {
  const navigator = page?.navigator ?? (globalThis as { navigator?: NetworkPage['navigator'] }).navigator;
  // An absent or non-boolean flag must not read as "offline" and strand the user on the offline route.
  const online = typeof navigator?.onLine === 'boolean' ? navigator.onLine : true;
  const type = navigator?.connection?.type;
  if (typeof type !== 'string') return { isConnected: online };
  if (type === 'none') return { isConnected: false };
  if (type === 'unknown') return { isConnected: online };
  return { isConnected: true };
}

/** The current network state . */
export function currentNetworkState(page: NetworkPage | null = defaultPage()): Promise<NetworkState> {
  return Promise.resolve(readNetworkState(page));
}

/**
 * Calls `listener` with the current state now and again whenever it changes,
 * until the returned function is called.
 */
export function watchNetworkState(listener: NetworkListener, page: NetworkPage | null = defaultPage()): () => void {
  let last = readNetworkState(page);
  listener(last);
  if (!page) return () => undefined;

  const onChange = (): void => {
    const next = readNetworkState(page);
    // A connection change event also fires for speed changes; report only real changes.
    if (next.isConnected === last.isConnected) return;
    last = next;
    listener(next);
  };
  const connection = page.navigator?.connection ?? null;
  page.addEventListener('online', onChange);
  page.addEventListener('offline', onChange);
  connection?.addEventListener('change', onChange);
  return () => {
    page.removeEventListener('online', onChange);
    page.removeEventListener('offline', onChange);
    connection?.removeEventListener('change', onChange);
  };
}
