// Haptic feedback where a phone would buzz: one vocabulary for every screen.
// A desktop has no vibration motor: the feedback vibrates only where the page
// offers it (never in the desktop web view) and otherwise does nothing.

/** "light" for taps, "medium" for a swipe that reveals actions, "success" when something was done. */
export type HapticKind = 'light' | 'medium' | 'success';

// A light tap vibrates 40 ms; success 40 ms, a 100 ms pause, 40 ms. Medium
// sits between the tap and the success pattern.
const PATTERNS: Readonly<Record<HapticKind, number | readonly number[]>> = {
  light: 40,
  medium: 60,
  success: [40, 100, 40],
};

function vibrate(pattern: number | readonly number[]): void {
  const nav = globalThis.navigator as (Navigator & { vibrate?: (pattern: number | number[]) => boolean }) | undefined;
  try {
    nav?.vibrate?.(typeof pattern === 'number' ? pattern : [...pattern]);
  } catch {
    // Feedback is a courtesy; a refusal changes nothing.
  }
}

export function haptic(kind: HapticKind): void {
  vibrate(PATTERNS[kind]);
}
