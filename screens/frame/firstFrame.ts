// Marks the first frame that shows the app (onboarding or the tabbed frame,
// not the empty start-up container) once it has been painted: the second
// animation frame after the content appears comes after that paint. Test and
// benchmark builds print console lines, which is how start-up is timed.
export const FIRST_FRAME_LINE = 'corvanta: first frame';

export function reportFirstFrame(root: HTMLElement): void {
  const shown = () => root.querySelector('.cv-app > *') !== null;
  const report = () =>
    requestAnimationFrame(() =>
      requestAnimationFrame(() => {
        performance.mark('first-frame');
        console.info(FIRST_FRAME_LINE);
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
