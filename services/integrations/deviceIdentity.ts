// This installation's anonymous identity for the hosted integrations list:
// "u_", the creation time in milliseconds, "_" and six base-36 characters.
// It is created once, on first need, and kept in the settings.
import { nowMs } from '../../platform/clock';
import { getSetting, setSetting } from '../../storage/sqlite';

const RANDOM_DIGITS = 6;

function randomBase36(): string {
  const [value = 0] = crypto.getRandomValues(new Uint32Array(1));
  // 36^6 is below 2^32, so the remainder keeps all six digits in play.
  return (value % 36 ** RANDOM_DIGITS).toString(36).padStart(RANDOM_DIGITS, '0');
}

// Two first needs at once (a vote and a suggestion) must agree on one identity,
// and an identity the store refused to keep still holds for this run.
let pending: Promise<string> | null = null;
let unstored: string | null = null;

async function readOrCreate(): Promise<string> {
  const stored = await getSetting('device_user_id').catch(() => null);
  if (stored) return stored;
  const id = unstored ?? `u_${nowMs()}_${randomBase36()}`;
  try {
    await setSetting('device_user_id', id);
    unstored = null;
  } catch (error) {
    console.warn('[Integrations] Could not store the device identity:', error);
    unstored = id;
  }
  return id;
}

export function getDeviceUserId(): Promise<string> {
  pending ??= readOrCreate().finally(() => {
    pending = null;
  });
  return pending;
}
