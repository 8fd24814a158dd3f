// Automatic cloud sync: while "Enable Cloud Sync" is on and an account is
// signed in, a change to a memory file, a copied setting or the chat history
// is followed, after a quiet moment, by the same full copy "Sync Now" makes,
// plus the newest messages. A burst of changes (a streamed answer stored, a
// file saved twice) makes one copy. Failures are left for the next change or
// "Sync Now"; they are logged, never shown.
import { failureText } from '../../platform/failure';
import { getSetting, onStoreChange, type StoreChange } from '../../storage/sqlite';
import { SYNCED_SETTINGS } from './cloudSync';

/** How long the store must be quiet before a copy starts. */
export const AUTO_SYNC_DELAY_MS = 5_000;

export interface AutoSync {
  /** Starts a copy that is waiting for the quiet moment now, and resolves when no copy runs. */
  flush(): Promise<void>;
  stop(): void;
}

function worthCopying(change: StoreChange): boolean {
  if (change.kind !== 'setting') return true;
  return (SYNCED_SETTINGS as readonly string[]).includes(change.key);
}

async function copyNow(): Promise<void> {
  if ((await getSetting('sync_enabled')) !== 'true') return;
  const { fullSync, getSession, syncMessagesToCloud } = await import('./account');
  const userId = (await getSession())?.user.id;
  if (!userId) return;
  await fullSync(userId);
  await syncMessagesToCloud(userId);
}

export function startAutoSync(delayMs: number = AUTO_SYNC_DELAY_MS): AutoSync {
  let timer: ReturnType<typeof setTimeout> | null = null;
  let running: Promise<void> | null = null;

  function run(): Promise<void> {
    timer = null;
    running ??= copyNow()
      .catch((error: unknown) => console.warn('[Cloud Sync] Automatic sync failed:', failureText(error)))
      .finally(() => {
        running = null;
      });
    return running;
  }

  const unsubscribe = onStoreChange((change) => {
    // The copy's own writes (downloaded files, the time of the copy) are not changes to copy back.
    if (running || !worthCopying(change)) return;
    if (timer !== null) clearTimeout(timer);
    timer = setTimeout(() => void run(), delayMs);
  });

  return {
    async flush() {
      if (timer !== null) {
        clearTimeout(timer);
        await run();
      } else if (running) {
        await running;
      }
    },
    stop() {
      unsubscribe();
      if (timer !== null) clearTimeout(timer);
      timer = null;
    },
  };
}
