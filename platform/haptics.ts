// Haptic feedback. A desktop has no vibration motor, so on this platform the
// calls only vibrate where the page offers it (never in the desktop webview)
// and otherwise do nothing; screens call them where a phone would buzz.

export type ImpactStyle = 'light' | 'medium' | 'heavy';
export type NotificationKind = 'success' | 'warning' | 'error';

const IMPACT_MS: Record<ImpactStyle, number> = { light: 10, medium: 20, heavy: 30 };
const NOTIFICATION_PATTERN: Record<NotificationKind, number[]> = { success: [10, 40, 10], warning: [20, 40, 20], error: [30, 40, 30] };

function vibrate(pattern: number | number[]): void {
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
