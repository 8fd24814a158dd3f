// Lets the page draw and answer input between the steps of a long run of
// work. Without it the steps after an answer arrives (drawing it, storing it,
// the log, the cache, the indexes) run as one task of tens of milliseconds.
// A posted message comes back as a task of its own, without the clamp that
// nested timers get.

let channel: MessageChannel | null = null;
const waiting: (() => void)[] = [];

/** Resolves in a later task, after whatever the page had waiting (a redraw, input). */
export function yieldToPage(): Promise<void> {
  return new Promise((resolve) => {
    if (!channel) {
      channel = new MessageChannel();
      channel.port1.onmessage = () => waiting.shift()?.();
    }
    waiting.push(resolve);
    channel.port2.postMessage(null);
  });
}
