// The cloud sync configuration of the settings screen: the switch, the
// self-hosted endpoint and its key (a credential, kept in the credential
// store), and the sync interval. It is stored and survives restarts. The
// copy itself always goes to the account service (fullSync); no sync uses
// the self-hosted endpoint yet.
import { getSetting, setSetting } from '../../storage/sqlite';
import { getLastSyncTime } from './cloudSync';

export interface SyncConfig {
  enabled: boolean;
  endpoint: string;
  apiKey: string;
  /** When the signed-in account last completed a full copy. */
  lastSyncTs?: string;
}

export interface SyncConfigUpdate {
  enabled: boolean;
  endpoint: string;
  apiKey: string;
  lastSyncTs: string;
  /** Minutes between automatic copies; 0 for none. */
  syncInterval: number;
}

export async function getSyncConfig(): Promise<SyncConfig> {
  const [enabled, endpoint, apiKey, userId] = await Promise.all([
    getSetting('sync_enabled'),
    getSetting('sync_endpoint'),
    getSetting('sync_api_key'),
    getSetting('user_id'),
  ]);
  const config: SyncConfig = { enabled: enabled === 'true', endpoint: endpoint ?? '', apiKey: apiKey ?? '' };
  const last = userId ? await getLastSyncTime(userId) : null;
  if (last) config.lastSyncTs = last;
  return config;
}

/** Stores the configuration. The time of the last copy belongs to the copy itself and is not taken from here. */
export async function saveSyncConfig(update: SyncConfigUpdate): Promise<void> {
  await setSetting('sync_enabled', update.enabled ? 'true' : 'false');
  await setSetting('sync_endpoint', update.endpoint);
  await setSetting('sync_api_key', update.apiKey);
  await setSetting('sync_interval', String(update.syncInterval));
}
