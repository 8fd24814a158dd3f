// The sideways swipe of a custom persona card: when a drag starts, how
// strongly each action shows through, and what a release does.

/** Movement that must be exceeded, and be mostly sideways, before the card follows. */
export const DRAG_START = 15;
/** Distance past which a release acts. */
export const ACT_DISTANCE = 80;
/** Where a card slides to while its delete is being confirmed. */
export const DELETE_SLIDE = -120;
export const SLIDE_MS = 200;

export type SwipeOutcome = 'delete' | 'edit' | 'back';

export function dragStarts(dx: number, dy: number): boolean {
  return Math.abs(dx) > DRAG_START && Math.abs(dx) > Math.abs(dy);
}

/** 0 to 1: how far the edit (moving right) or delete (moving left) area has faded in. */
export function revealOf(dx: number): { edit: number; delete: number } {
  const clamp = (v: number) => Math.min(1, Math.max(0, v));
  return { edit: clamp(dx / ACT_DISTANCE), delete: clamp(-dx / ACT_DISTANCE) };
}

export function swipeOutcome(dx: number): SwipeOutcome {
  if (dx < -ACT_DISTANCE) return 'delete';
  if (dx > ACT_DISTANCE) return 'edit';
  return 'back';
}
