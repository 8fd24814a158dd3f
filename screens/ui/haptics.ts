// The editors' feedback kinds over the platform's one vibration call.
import { vibrate } from '../../platform/haptics';

export type HapticKind = 'success' | 'light' | 'medium';

const PATTERNS: Record<HapticKind, number | number[]> = { success: [10, 40, 10], light: 10, medium: 20 };

export function haptic(kind: HapticKind): void {
  vibrate(PATTERNS[kind]);
}
