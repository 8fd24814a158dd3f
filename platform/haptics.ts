// Haptic feedback where a phone would buzz. A desktop has no vibration motor:
// the calls vibrate only where the page offers it (never in the desktop web
// view) and otherwise do nothing.

export type ImpactStyle = 'light' | 'medium' | 'heavy';
export type NotificationKind = 'success' | 'warning' | 'error';

const IMPACT_MS: Record<ImpactStyle, number> = { light: 10, medium: 20, heavy: 30 };
const NOTIFICATION_PATTERN: Record<NotificationKind, number[]> = { success: [10, 40, 10], warning: [20, 40, 20], error: [30, 40, 30] };

export function vibrate(pattern: number | number[]): void {
  const nav = globalThis.navigator as (Navigator & { vibrate?: (pattern: number | number[]) => boolean }) | undefined;
  try {
    nav?.vibrate?.(pattern);
  } catch {
    // Feedback is a courtesy; a refusal changes nothing.
  }
}

export function impact(style: ImpactStyle): void {
  vibrate(IMPACT_MS[style]);
}

export function notify(kind: NotificationKind): void {
  vibrate(NOTIFICATION_PATTERN[kind]);
}

/** A light tap: 40 ms. */
export function lightTap(): void {
  vibrate(40);
}

/** Success: 40 ms, a 100 ms pause, 40 ms. */
export function successPattern(): void {
  vibrate([40, 100, 40]);
}
