// "☁️ Cloud Backup & Sync": the switch, "Sync Now" and "Delete All Cloud
// Data" on the account's real cloud copy, and the self-hosted panel, whose
// endpoint is stored but not used by any sync yet.
import { useState } from 'preact/hooks';
import { failureText } from '../../platform/failure';
import { saveSyncConfig } from '../../services/account/syncConfig';
import { showAlert } from '../ui/dialogs';
import { deleteAllCloudData, syncNow } from './cloudActions';
import { Field, Hint, Section, Switch } from './parts';
import { storeSyncSwitch, type SettingsState } from './settingsState';

export const SYNC_LINE = '✅ Syncing via Corvanta Cloud (Supabase). Automatic & encrypted.';
/** Without an account nothing is copied, automatically or otherwise. */
export const SYNC_NEEDS_ACCOUNT = 'Sign in with Google above to sync: without your account nothing is copied.';

export function CloudSection({ state }: { state: SettingsState }) {
  const [syncing, setSyncing] = useState(false);
  const [customOpen, setCustomOpen] = useState(false);
  const enabled = state.syncEnabled.value;

  const store = (update: { enabled: boolean; endpoint: string; apiKey: string; syncInterval: number }) =>
    saveSyncConfig({ ...update, lastSyncTs: '' });

  const toggle = (next: boolean) => {
    storeSyncSwitch(state, next).catch((error: unknown) => showAlert('Error', failureText(error)));
  };

  const runSync = async () => {
    setSyncing(true);
    state.syncStatus.value = 'Syncing...';
    state.syncStatus.value = await syncNow();
    setSyncing(false);
  };

  const confirmDelete = () =>
    showAlert('Delete All Cloud Data', 'Delete ALL your data from our servers? Local data stays untouched.', [
      { text: 'Cancel', style: 'cancel' },
      {
        text: 'Delete',
        style: 'destructive',
        onPress: () =>
          void deleteAllCloudData({ endpoint: state.syncEndpoint.value, apiKey: state.syncKey.value }).then((result) => {
            if (result.deleted) state.syncEnabled.value = false;
            showAlert(result.title, result.message);
          }),
      },
    ]);

  const saveCustom = async () => {
    try {
      state.syncEndpoint.value = state.syncEndpoint.value.trim();
      state.syncKey.value = state.syncKey.value.trim();
      await store({ enabled, endpoint: state.syncEndpoint.value, apiKey: state.syncKey.value, syncInterval: 30 });
      showAlert('✅ Saved', 'Sync configuration saved.');
    } catch (error) {
      showAlert('Error', failureText(error));
    }
  };

  return (
    <Section title="☁️ Cloud Backup & Sync">
      <Hint>Sync memory, settings & chat across your devices. Your data — your rules.</Hint>
      <Switch label="Enable Cloud Sync" checked={enabled} onChange={toggle} />
      {enabled ? (
        <>
          <p class="cv-sync-line">{state.signedInEmail.value === null ? SYNC_NEEDS_ACCOUNT : SYNC_LINE}</p>
          <button type="button" class="cv-button cv-button-blue" disabled={syncing} onClick={() => void runSync()}>
            {syncing ? '🔄 Syncing...' : '🔄 Sync Now'}
          </button>
        </>
      ) : null}
      {state.syncStatus.value ? (
        <p class="cv-hint" role="status">
          {state.syncStatus.value}
        </p>
      ) : null}
      <button type="button" class="cv-button cv-button-danger" style={{ marginTop: 10 }} onClick={confirmDelete}>
        🗑 Delete All Cloud Data
      </button>
      <button type="button" class="cv-link" aria-expanded={customOpen} onClick={() => setCustomOpen(!customOpen)}>
        {customOpen ? '▼ Hide Custom Sync' : '⚙️ Custom Sync (self-hosted)'}
      </button>
      {customOpen ? (
        <div class="cv-custom-sync">
          <Hint>Advanced: sync to your own server instead of Corvanta Cloud. Full control over your data.</Hint>
          <Hint>Not used yet: Sync Now always copies to Corvanta Cloud; this endpoint is only stored.</Hint>
          <Field
            id="cv-sync-endpoint"
            label="Sync Endpoint"
            placeholder="https://your-server.example.com/sync"
            value={state.syncEndpoint.value}
            masked={false}
            onInput={(value) => (state.syncEndpoint.value = value)}
          />
          <Field id="cv-sync-key" label="API Key" placeholder="your-api-key" value={state.syncKey.value} onInput={(value) => (state.syncKey.value = value)} />
          <button type="button" class="cv-button cv-button-accent" style={{ marginTop: 12 }} onClick={() => void saveCustom()}>
            💾 Save Custom Config
          </button>
        </div>
      ) : null}
    </Section>
  );
}
