// Stopping a streamed native call before its answer began: WebKit tells the
// shell nothing then, so the page names the call and asks the shell to stop it.
import { afterEach, expect, test, vi } from 'vitest';
import { installFakeBridge, type FakeBridge } from '../testing/fakeBridge';
import { openNativeStream } from './nativeStream';

let bridge: FakeBridge | undefined;

afterEach(async () => {
  await bridge?.uninstall();
  bridge = undefined;
});

test('a stop before the head asks the shell to stop that very call', async () => {
  // The shell is still waiting for the server's head: it never answers here.
  bridge = await installFakeBridge(() => undefined);
  const requests = bridge.server.requests;
  const controller = new AbortController();
  const opened = openNativeStream({ url: 'http://127.0.0.1:9', model: 'm', messages: [] }, controller.signal);
  await vi.waitFor(() => expect(requests.map((request) => request.path)).toEqual(['/cmd/chat_local']));
  controller.abort();
  await expect(opened).rejects.toThrow();

  await vi.waitFor(() => expect(requests.map((request) => request.path)).toEqual(['/cmd/chat_local', '/call/cancel']));
  const [chat, cancel] = requests;
  const call = JSON.parse(chat?.body ?? '{}') as { stream?: unknown; callId?: unknown };
  expect(call.stream).toBe(true);
  expect(call.callId).toMatch(/^[0-9a-f]{32}$/);
  expect(JSON.parse(cancel?.body ?? '{}')).toEqual({ callId: call.callId });
});
