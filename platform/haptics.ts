// Haptic feedback through the page's vibration facility. Desktop web views
// offer none, and then nothing happens.

function vibrate(pattern: number | number[]): void {
  const nav = (globalThis as { navigator?: { vibrate?: (pattern: number | number[]) => boolean } }).navigator;
  if (typeof nav?.vibrate !== 'function') return;
  try {
    nav.vibrate(pattern);
  } catch {
    // A refused vibration is no failure of the action it accompanies.
  }
}

/** A light tap: 40 ms. */
export function lightTap(): void {
  vibrate(40);
}

/** Success: 40 ms, a 100 ms pause, 40 ms. */
export function successPattern(): void {
  vibrate([40, 100, 40]);
}
