// "🔄 Sync Now" and "🗑 Delete All Cloud Data": both act on the signed-in
// account's real cloud copy and report only what actually happened.
import { failureText } from '../../platform/failure';
import { deleteCloudData, fullSync, getSession } from '../../services/account/account';
import { saveSyncConfig } from '../../services/account/syncConfig';
import type { Notice } from './saveKeys';

export const SIGN_IN_TO_SYNC = '❌ Sign in with Google first: the cloud copy belongs to your account.';
export const CLOUD_DELETED = '✅ All cloud data deleted. Local data is safe.';

async function signedInUserId(): Promise<string | null> {
  try {
    return (await getSession())?.user.id ?? null;
  } catch {
    return null;
  }
}

/** Runs the full copy for the signed-in account; gives the status line to show. */
export async function syncNow(): Promise<string> {
  const userId = await signedInUserId();
  if (!userId) return SIGN_IN_TO_SYNC;
  try {
    const result = await fullSync(userId);
    return `✅ Pushed: yes, Pulled: ${result.memorySynced} files`;
  } catch (error) {
    return `❌ ${failureText(error)}`;
  }
}

export interface SyncFields {
  endpoint: string;
  apiKey: string;
}

/**
 * Deletes the account's cloud copies, then turns sync off. The success
 * message is given only when the service confirmed every delete.
 */
export async function deleteAllCloudData(fields: SyncFields): Promise<Notice & { deleted: boolean }> {
  const userId = await signedInUserId();
  if (!userId) {
    return { deleted: false, title: 'Not signed in', message: 'Sign in with Google to delete your cloud data: without your account nothing can be deleted.' };
  }
  try {
    await deleteCloudData(userId);
  } catch (error) {
    return { deleted: false, title: 'Delete failed', message: failureText(error) };
  }
  try {
    await saveSyncConfig({ enabled: false, endpoint: fields.endpoint, apiKey: fields.apiKey, lastSyncTs: '', syncInterval: 0 });
  } catch (error) {
    return { deleted: true, title: 'Cloud data deleted', message: `All cloud data was deleted, but turning sync off failed: ${failureText(error)}` };
  }
  return { deleted: true, title: 'Done', message: CLOUD_DELETED };
}
