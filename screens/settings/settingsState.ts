// The settings screen's state: what it read once when it was created, and
// what the user has typed since. Nothing here is stored until a button says so.
import { signal, type Signal } from '@preact/signals';
import { credentialStatus } from '../../platform/credentials';
import { getSession } from '../../services/account/account';
import { getSyncConfig, saveSyncConfig } from '../../services/account/syncConfig';
import { getGraphStats, type GraphStats } from '../../services/knowledge/knowledgeGraph';
import { listMemoryFiles } from '../../services/memory/memory';
import { getTodayStats } from '../../services/memory/rawLog';
import { getOnlineUsageToday, getSetting, type RawLogStats } from '../../storage/sqlite';
import { localDateTime } from '../../platform/clock';
import { EMPTY_KEY_FIELDS, type KeyFields } from './modelOptions';

export function createSettingsState() {
  return {
    keys: signal<KeyFields>(EMPTY_KEY_FIELDS),
    preferOnline: signal(false),
    chosenModel: signal('auto'),
    onlineCount: signal(0),
    stats: signal<RawLogStats | null>(null),
    memoryFiles: signal<string[]>([]),
    graph: signal<GraphStats | null>(null),
    /** The keyring fallback notice from the credential store; empty when keys are in the system keyring. */
    credentialNotice: signal(''),
    signedInEmail: signal<string | null>(null),
    syncEnabled: signal(false),
    syncEndpoint: signal(''),
    syncKey: signal(''),
    syncStatus: signal(''),
    /** True until the stored values are read; sections above others grow when they arrive. */
    loading: signal(true),
    /** Settles once the stored values are read (or failed to be). */
    loaded: Promise.resolve() as Promise<unknown>,
  };
}

export type SettingsState = ReturnType<typeof createSettingsState>;

const ignore = () => undefined;

/**
 * Watches a field from the start of the loads: a stored value goes into it
 * only when the user has not changed it in the meantime, even back to where
 * it was (a switch turned on and off again stays off). What they typed or
 * switched is never overwritten.
 */
function watch<T>(field: Signal<T>, watching: (() => void)[]): (stored: T) => void {
  let changed = false;
  let first = true;
  const stop = field.subscribe(() => {
    if (!first) changed = true;
    first = false;
  });
  watching.push(stop);
  return (stored) => {
    stop();
    if (!changed) field.value = stored;
  };
}

/** Stores the cloud switch; while the stored values are still being read it waits for them, so it never stores empty fields over them. */
export async function storeSyncSwitch(state: SettingsState, next: boolean): Promise<void> {
  state.syncEnabled.value = next;
  await state.loaded;
  await saveSyncConfig({ enabled: state.syncEnabled.value, endpoint: state.syncEndpoint.value, apiKey: state.syncKey.value, lastSyncTs: '', syncInterval: 0 });
}

/** The loads of the screen's creation, all at once; each fills its part when done, a failure leaves it as it was. */
export function loadSettings(state: SettingsState): Promise<unknown> {
  const watching: (() => void)[] = [];
  const fillPreferOnline = watch(state.preferOnline, watching);
  const fillModel = watch(state.chosenModel, watching);
  const fillSync = { endpoint: watch(state.syncEndpoint, watching), key: watch(state.syncKey, watching), enabled: watch(state.syncEnabled, watching) };
  const keysAndChoices = (async () => {
    const [claudeToken, anthropicKey, sessionToken, openaiKey, googleKey, prefer, model, count, files] = await Promise.all([
      getSetting('anthropic_oauth_token'),
      getSetting('anthropic_api_key'),
      getSetting('openai_session_token'),
      getSetting('openai_api_key'),
      getSetting('google_api_key'),
      getSetting('prefer_online'),
      getSetting('selected_model'),
      getOnlineUsageToday(),
      listMemoryFiles(),
    ]);
    const stored: KeyFields = {
      claudeToken: claudeToken ?? '',
      anthropicKey: anthropicKey ?? '',
      sessionToken: sessionToken ?? '',
      openaiKey: openaiKey ?? '',
      googleKey: googleKey ?? '',
    };
    const typed = state.keys.value;
    const merged = { ...stored };
    for (const field of Object.keys(stored) as (keyof KeyFields)[]) {
      if (typed[field] !== EMPTY_KEY_FIELDS[field]) merged[field] = typed[field];
    }
    state.keys.value = merged;
    fillPreferOnline(prefer === 'true');
    fillModel(model || state.chosenModel.value);
    state.onlineCount.value = count;
    state.memoryFiles.value = files;
  })();
  const stats = getTodayStats().then((value) => (state.stats.value = value));
  const sync = getSyncConfig().then((config) => {
    fillSync.endpoint(config.endpoint);
    fillSync.key(config.apiKey);
    fillSync.enabled(config.enabled);
    if (config.lastSyncTs) state.syncStatus.value = `Last sync: ${localDateTime(new Date(config.lastSyncTs))}`;
  });
  const graph = getGraphStats().then((value) => (state.graph.value = value));
  // A session comes only from the sign-in this app started; the page address is never read for one.
  const session = getSession().then((current) => {
    if (current?.user) state.signedInEmail.value = current.user.email ?? '';
  });
  const notice = credentialStatus().then((status) => {
    state.credentialNotice.value = status.fallback ? status.notice : '';
  });
  state.loaded = Promise.all([keysAndChoices, stats, sync, graph, session, notice].map((load) => load.catch(ignore))).finally(() => {
    for (const stop of watching) stop();
    state.loading.value = false;
  });
  return state.loaded;
}

/** Reads today's statistics again, as chatting elsewhere changes them; a failure keeps the numbers shown. */
export async function refreshStats(state: SettingsState): Promise<void> {
  try {
    state.stats.value = await getTodayStats();
  } catch (error) {
    console.warn('[Settings] Could not read the statistics:', error);
  }
}
