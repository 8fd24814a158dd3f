// The settings screen's state: what it read once when it was created, and
// what the user has typed since. Nothing here is stored until a button says so.
import { signal } from '@preact/signals';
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
  };
}

export type SettingsState = ReturnType<typeof createSettingsState>;

const ignore = () => undefined;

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
    state.keys.value = {
      claudeToken: claudeToken ?? '',
      anthropicKey: anthropicKey ?? '',
      sessionToken: sessionToken ?? '',
      openaiKey: openaiKey ?? '',
      googleKey: googleKey ?? '',
    };
    state.preferOnline.value = prefer === 'true';
    if (model) state.chosenModel.value = model;
    state.onlineCount.value = count;
    state.memoryFiles.value = files;
  })();
  const stats = getTodayStats().then((value) => (state.stats.value = value));
  const sync = getSyncConfig().then((config) => {
    state.syncEndpoint.value = config.endpoint;
    state.syncKey.value = config.apiKey;
    state.syncEnabled.value = config.enabled;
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
  return Promise.all([keysAndChoices, stats, sync, graph, session, notice].map((load) => load.catch(ignore)));
}
