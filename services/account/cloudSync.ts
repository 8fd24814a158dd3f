// Cloud copies of memory files, settings and recent messages in the account
// service's tables. Uploads replace rows by key; downloads only fill what is
// missing on the device, so a device's own text is never overwritten.
import { isoNow } from '../../platform/clock';
import { getMemoryFile, getMessages, getSetting, listMemoryStoreFiles, setMemoryFile, setSetting } from '../../storage/sqlite';
import { getSupabase } from './accountClient';
import { PRIVATE_MARK } from '../memory/memoryEdits';

type CloudTable = 'user_memory' | 'user_settings' | 'user_messages';

async function table(name: CloudTable) {
  return (await getSupabase()).from(name);
}

/** The settings copied to the cloud, in this order. */
export const SYNCED_SETTINGS = [
  'selected_model',
  'selected_provider',
  'theme',
  'language',
  'auto_sync',
  'onboarding_done',
  'profile_name',
  'profile_age',
  'profile_location',
  'profile_occupation',
  'profile_interests',
  'profile_languages',
  'profile_bio',
] as const;

interface ServiceError {
  message: string;
}

function requireUser(operation: string, userId: unknown): void {
  if (typeof userId !== 'string' || userId === '') throw new Error(`${operation}: no signed-in user id`);
}

function check(operation: string, error: ServiceError | null): void {
  if (error) throw new Error(`${operation}: ${error.message}`);
}

/** A service reply's rows; anything but a list of records reads as no rows. */
function rowsOf(data: unknown): Record<string, unknown>[] {
  if (!Array.isArray(data)) return [];
  return data.filter((row): row is Record<string, unknown> => typeof row === 'object' && row !== null);
}

/** The text without the lines marked private. */
export function withoutPrivateLines(text: string): string {
  if (!text.includes(PRIVATE_MARK)) return text;
  return text
    .split('\n')
    .filter((line) => !line.includes(PRIVATE_MARK))
    .join('\n');
}

export async function syncMemoryToCloud(userId: string): Promise<void> {
  requireUser('syncMemoryToCloud', userId);
  const files = await listMemoryStoreFiles();
  if (files.length === 0) return;
  const updatedAt = isoNow();
  const rows = [];
  for (const key of files) {
    rows.push({
      user_id: userId,
      key,
      content: withoutPrivateLines(await getMemoryFile(key)),
      category: 'general',
      updated_at: updatedAt,
    });
  }
  const { error } = await (await table('user_memory')).upsert(rows, { onConflict: 'user_id,key' });
  check('syncMemoryToCloud', error);
}

/** Writes cloud files that are missing (empty) on the device; returns how many it wrote. */
export async function syncMemoryFromCloud(userId: string): Promise<number> {
  requireUser('syncMemoryFromCloud', userId);
  const { data, error } = await (await table('user_memory'))
    .select('key, content, category, updated_at')
    .eq('user_id', userId)
    .is('deleted_at', null);
  check('syncMemoryFromCloud', error);
  let written = 0;
  for (const row of rowsOf(data)) {
    const { key, content } = row;
    if (typeof key !== 'string' || key === '' || typeof content !== 'string') continue;
    if ((await getMemoryFile(key)) !== '') continue;
    await setMemoryFile(key, content);
    written++;
  }
  return written;
}

export async function syncSettingsToCloud(userId: string): Promise<void> {
  requireUser('syncSettingsToCloud', userId);
  const updatedAt = isoNow();
  const rows = [];
  for (const key of SYNCED_SETTINGS) {
    const value = await getSetting(key);
    if (value) rows.push({ user_id: userId, key, value, updated_at: updatedAt });
  }
  if (rows.length === 0) return;
  const { error } = await (await table('user_settings')).upsert(rows, { onConflict: 'user_id,key' });
  check('syncSettingsToCloud', error);
}

function isSyncedSetting(key: string): boolean {
  return (SYNCED_SETTINGS as readonly string[]).includes(key);
}

/**
 * Stores cloud settings that are absent or empty on the device; returns how
 * many it wrote. Only the keys that the upload sends are taken: anything else
 * in the table (a provider key, the private server's address) could only
 * have been put there by someone else.
 */
export async function syncSettingsFromCloud(userId: string): Promise<number> {
  requireUser('syncSettingsFromCloud', userId);
  const { data, error } = await (await table('user_settings')).select('key, value').eq('user_id', userId);
  check('syncSettingsFromCloud', error);
  let written = 0;
  for (const row of rowsOf(data)) {
    const { key, value } = row;
    if (typeof key !== 'string' || !isSyncedSetting(key) || typeof value !== 'string' || value === '') continue;
    if (await getSetting(key)) continue;
    await setSetting(key, value);
    written++;
  }
  return written;
}

/**
 * Uploads the 50 newest messages. A message is identified by its user, role
 * and time; rows the service already holds are skipped by the service
 * itself, so a repeated upload adds only the new ones and never fails the
 * whole batch for one known row.
 */
export async function syncMessagesToCloud(userId: string): Promise<void> {
  requireUser('syncMessagesToCloud', userId);
  // Stored records may be damaged; one without text has nothing to copy.
  const records = (await getMessages(50)).filter((record) => typeof record.content === 'string');
  if (records.length === 0) return;
  const now = isoNow();
  const rows = records.map((record) => ({
    user_id: userId,
    role: record.role,
    content: record.content,
    model: typeof record.model === 'string' ? record.model : null,
    // Message records carry no provider.
    provider: '',
    timestamp: typeof record.created_at === 'string' && record.created_at ? record.created_at : now,
  }));
  const { error } = await (await table('user_messages')).upsert(rows, { onConflict: MESSAGE_IDENTITY, ignoreDuplicates: true });
  check('syncMessagesToCloud', error);
}

/** The columns that identify a cloud message row (a unique key on the service's table). */
export const MESSAGE_IDENTITY = 'user_id,role,timestamp';

/** Deletes every cloud row of the user, table by table. The first failure ends it. */
export async function deleteCloudData(userId: string): Promise<void> {
  requireUser('deleteCloudData', userId);
  for (const name of ['user_memory', 'user_settings', 'user_messages'] as const) {
    const { error } = await (await table(name)).delete().eq('user_id', userId);
    check('deleteCloudData', error);
  }
}

function lastSyncKey(userId: string): string {
  return `last_sync_${userId}`;
}

export async function getLastSyncTime(userId: string): Promise<string | null> {
  return (await getSetting(lastSyncKey(userId))) ?? null;
}

export async function setLastSyncTime(userId: string): Promise<void> {
  await setSetting(lastSyncKey(userId), isoNow());
}

export interface FullSyncResult {
  memorySynced: number;
  settingsSynced: number;
}

/** Uploads, then downloads, then notes the time. The first failure ends it; what was copied stays. */
export async function fullSync(userId: string): Promise<FullSyncResult> {
  await syncMemoryToCloud(userId);
  await syncSettingsToCloud(userId);
  const memorySynced = await syncMemoryFromCloud(userId);
  const settingsSynced = await syncSettingsFromCloud(userId);
  await setLastSyncTime(userId);
  return { memorySynced, settingsSynced };
}
