import { describe, expect, test } from 'vitest';
import { currentNetworkState, readNetworkState, watchNetworkState, type NetworkPage, type NetworkState } from './network';

/** A page with an online flag, events and optionally a connection object, as the web view offers them. */
class FakePage extends EventTarget implements NetworkPage {
  navigator: { onLine?: boolean; connection?: (EventTarget & { type?: unknown }) | null };
  constructor(onLine?: boolean, connectionType?: unknown) {
    super();
    const connection = connectionType === undefined ? null : Object.assign(new EventTarget(), { type: connectionType });
    this.navigator = { onLine, connection };
  }
  go(online: boolean): void {
    this.navigator.onLine = online;
    this.dispatchEvent(new Event(online ? 'online' : 'offline'));
  }
  setType(type: string): void {
    const connection = this.navigator.connection;
    if (!connection) throw new Error('no connection object');
    connection.type = type;
    connection.dispatchEvent(new Event('change'));
  }
}

describe('network state', () => {
  test.each([
    ['online flag up, no connection information', new FakePage(true), true],
    ['online flag down, no connection information', new FakePage(false), false],
    ['connection type none, even with the flag up', new FakePage(true, 'none'), false],
    ['connection type unknown follows the flag (down)', new FakePage(false, 'unknown'), false],
    ['connection type unknown follows the flag (up)', new FakePage(true, 'unknown'), true],
    ['any other connection type, even with the flag down', new FakePage(false, 'wifi'), true],
    ['a connection without a type follows the flag', new FakePage(false, 42), false],
    ['no online flag at all', new FakePage(undefined), true],
  ])('%s', async (_name, page, isConnected) => {
    expect(readNetworkState(page)).toEqual({ isConnected });
    await expect(currentNetworkState(page)).resolves.toEqual({ isConnected });
  });

  test('is taken at each use', async () => {
    const page = new FakePage(true);
    await expect(currentNetworkState(page)).resolves.toEqual({ isConnected: true });
    page.navigator.onLine = false;
    await expect(currentNetworkState(page)).resolves.toEqual({ isConnected: false });
  });
});

describe('watchNetworkState', () => {
  test('calls once on subscribe, then on each change, and stops when unsubscribed', () => {
    const page = new FakePage(true);
    const seen: NetworkState[] = [];
    const stop = watchNetworkState((state) => seen.push(state), page);
    expect(seen).toEqual([{ isConnected: true }]);

    page.go(false);
    page.go(true);
    stop();
    page.go(false);
    expect(seen).toEqual([{ isConnected: true }, { isConnected: false }, { isConnected: true }]);
  });

  test('follows the connection change event and reports only real changes', () => {
    const page = new FakePage(true, 'wifi');
    const seen: boolean[] = [];
    const stop = watchNetworkState((state) => seen.push(state.isConnected), page);
    page.setType('ethernet');
    page.setType('none');
    page.setType('none');
    page.setType('cellular');
    stop();
    page.setType('none');
    expect(seen).toEqual([true, false, true]);
  });

  test('each subscriber gets its own first call and its own unsubscribe', () => {
    const page = new FakePage(false);
    const a: boolean[] = [];
    const b: boolean[] = [];
    const stopA = watchNetworkState((s) => a.push(s.isConnected), page);
    const stopB = watchNetworkState((s) => b.push(s.isConnected), page);
    stopA();
    page.go(true);
    stopB();
    expect(a).toEqual([false]);
    expect(b).toEqual([false, true]);
  });
});
