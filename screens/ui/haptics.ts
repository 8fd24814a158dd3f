// Haptic feedback where a phone would buzz. A desktop has no vibration motor:
// the call vibrates only where the page offers it and otherwise does nothing.

export type HapticKind = 'success' | 'light' | 'medium';

const PATTERNS: Record<HapticKind, number | number[]> = { success: [10, 40, 10], light: 10, medium: 20 };

export function haptic(kind: HapticKind): void {
  const nav = globalThis.navigator as (Navigator & { vibrate?: (pattern: number | number[]) => boolean }) | undefined;
  try {
    nav?.vibrate?.(PATTERNS[kind]);
  } catch {
    // Feedback is a courtesy; a refusal changes nothing.
  }
}
