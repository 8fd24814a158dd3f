// A growing answer's bubble is drawn with a background, a border and round
// corners, and WebKit paints such a box again in full each time its height
// changes: one more line on every frame would repaint most of the window on
// every frame. So the bubble takes its height in steps of several lines and
// the new lines fill room it already has; only they are painted. Once the
// answer is whole the bubble fits its text again.

/** The height a growing bubble takes at a time: five lines of text. */
export const GROWTH_STEP_PX = 110;

/** The room for a bubble of `height` pixels: the next whole step at or above it. */
export function roomFor(height: number, step = GROWTH_STEP_PX): number {
  return Math.max(step, Math.ceil(height / step) * step);
}

/**
 * Gives a growing bubble its next step of room once its text needs more than
 * it has. Called once the frame is laid out (from a ResizeObserver), so the
 * height read costs no layout of its own, and the step shows in the same frame.
 */
export function takeRoomInSteps(bubble: HTMLElement): void {
  const height = bubble.getBoundingClientRect().height;
  const room = Number.parseFloat(bubble.style.minHeight) || 0;
  if (height > room) bubble.style.minHeight = `${roomFor(height)}px`;
}

/** The answer is whole: its bubble fits its text again. */
export function releaseRoom(bubble: HTMLElement | null | undefined): void {
  if (bubble) bubble.style.minHeight = '';
}
