// The settings screen's state: what it read once when it was created, and
// what the user has typed since. Nothing here is stored until a button says so.
import { signal, type Signal } from '@preact/signals';
import { credentialStatus } from '../../platform/credentials';
import { getSession } from '../../services/account/account';
import { getSyncConfig } from '../../services/account/syncConfig';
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
  };
}

export type SettingsState = ReturnType<typeof createSettingsState>;

const ignore = () => undefined;

/**
 * Puts a stored value into a field unless the user changed the field while
 * the stores were still being read: what they typed is never overwritten.
 */
function fill<T>(field: Signal<T>, untouched: T, stored: T): void {
  if (field.value === untouched) field.value = stored;
}

/** The loads of the screen's creation, all at once; each fills its part when done, a failure leaves it as it was. */
export function loadSettings(state: SettingsState): Promise<unknown> {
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
    fill(state.preferOnline, false, prefer === 'true');
    if (model) fill(state.chosenModel, 'auto', model);
    state.onlineCount.value = count;
    state.memoryFiles.value = files;
  })();
  const stats = getTodayStats().then((value) => (state.stats.value = value));
  const sync = getSyncConfig().then((config) => {
    fill(state.syncEndpoint, '', config.endpoint);
    fill(state.syncKey, '', config.apiKey);
    fill(state.syncEnabled, false, config.enabled);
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
  return Promise.all([keysAndChoices, stats, sync, graph, session, notice].map((load) => load.catch(ignore))).finally(() => {
    state.loading.value = false;
  });
}
