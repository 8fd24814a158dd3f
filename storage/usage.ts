// Today's count of online answers, one decimal counter per UTC day under
// cv_settings_usage_<YYYY-MM-DD>. Counters are never deleted.
// Asynchronous by contract, these operations finish their work over local storage before returning.
/* eslint-disable @typescript-eslint/require-await */
import { dayKey } from '../platform/clock';
import { readKey, writeKey } from './backend';
import { SETTINGS_PREFIX } from './settings';

function todayKey(): string {
  return `${SETTINGS_PREFIX}usage_${dayKey()}`;
}

function readCount(key: string): number {
  const count = Number.parseInt(readKey(key) ?? '', 10);
  // A damaged counter counts as none rather than poisoning the sum with NaN.
  return Number.isFinite(count) ? count : 0;
}

export async function getOnlineUsageToday(): Promise<number> {
  return readCount(todayKey());
}

/** Adds one to today's count. The token count is accepted but not kept. */
export async function incrementOnlineUsage(_tokensUsed = 0): Promise<void> {
  const key = todayKey();
  writeKey(key, String(readCount(key) + 1));
}
