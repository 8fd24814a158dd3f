// The growing answer changes with every piece, and pieces can come a hundred
// times a second; the screen can show it only once per frame. Drawing it
// follows the pieces at most once per frame, with the newest text; its end
// (null) passes at once, in the same redraw that adds the finished entry.
import type { ReadonlySignal } from '@preact/signals';

/** Where frames come from: the page's animation frames, or a test's hand-turned clock. */
export interface FrameClock {
  request(run: () => void): number;
  cancel(id: number): void;
}

const animationFrames: FrameClock = {
  request: (run) => requestAnimationFrame(run),
  cancel: (id) => cancelAnimationFrame(id),
};

/**
 * Calls `draw` with `source`'s newest value at most once per frame while it
 * changes, and with null at once. Returns the function that stops following.
 */
export function followOncePerFrame<T>(source: ReadonlySignal<T | null>, draw: (value: T | null) => void, clock: FrameClock = animationFrames): () => void {
  let frame = 0;
  const stop = source.subscribe((value) => {
    if (value === null) {
      if (frame !== 0) clock.cancel(frame);
      frame = 0;
      draw(null);
    } else if (frame === 0) {
      frame = clock.request(() => {
        frame = 0;
        draw(source.peek());
      });
    }
  });
  return () => {
    stop();
    if (frame !== 0) clock.cancel(frame);
    frame = 0;
  };
}
