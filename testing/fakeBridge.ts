// Pretends to be the native shell for code running under Node: a real HTTP
// server that speaks the IPC protocol, and the injected bridge object that
// points the page's platform layer at it.
import { startFakeServer, type FakeHandler, type FakeServer } from './fakeHttpServer';

export const FAKE_BRIDGE_TOKEN = '0123456789abcdef0123456789abcdef';

export interface FakeBridge {
  server: FakeServer;
  /** Removes the bridge object and stops the server. */
  uninstall(): Promise<void>;
}

export async function installFakeBridge(handler: FakeHandler): Promise<FakeBridge> {
  const server = await startFakeServer(handler);
  globalThis.__CORVANTA__ = Object.freeze({ ipcBase: `${server.url}/`, token: FAKE_BRIDGE_TOKEN });
  return {
    server,
    uninstall: async () => {
      delete globalThis.__CORVANTA__;
      await server.close();
    },
  };
}
