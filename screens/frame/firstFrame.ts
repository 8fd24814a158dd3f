// Marks the first frame that shows the app (onboarding or the tabbed frame,
// not the empty start-up container) once it has been painted: the second
// animation frame after the content appears comes after that paint. Test and
// benchmark builds of the shell listen on a trace channel and print
// "corvanta: first frame" at once, which is how start-up is timed; elsewhere
// the channel does not exist and only the performance mark is left.

interface TraceChannel {
  postMessage(message: string): void;
}

function traceChannel(): TraceChannel | undefined {
  const handlers = (globalThis as { webkit?: { messageHandlers?: Record<string, TraceChannel | undefined> } }).webkit?.messageHandlers;
  return handlers?.corvantaTrace;
}

export function reportFirstFrame(root: HTMLElement): void {
  const shown = () => root.querySelector('.cv-app > *') !== null;
  const report = () =>
    requestAnimationFrame(() =>
      requestAnimationFrame(() => {
        performance.mark('first-frame');
        traceChannel()?.postMessage('first frame');
      }),
    );
  if (shown()) {
    report();
    return;
  }
  const watcher = new MutationObserver(() => {
    if (!shown()) return;
    watcher.disconnect();
    report();
  });
  watcher.observe(root, { childList: true, subtree: true });
}
