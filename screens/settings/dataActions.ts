// The three buttons of "🔐 Data & Privacy" as plain flows: each gives the
// notice to show, or null where the flow ends silently (a save the user
// cancelled, a pick the user cancelled).
import { pickJsonFile, saveTextFile } from '../../platform/files';
import { failureText } from '../../platform/failure';
import { getMessages } from '../../storage/sqlite';
import {
  BACKUP_FILE_NAME,
  BACKUP_FILE_TYPE,
  CHAT_EXPORT_FILE_NAME,
  CHAT_EXPORT_FILE_TYPE,
  EXPORT_LIMIT,
  backupText,
  buildBackup,
  chatExportText,
  checkBackupFile,
  restoreBackup,
} from './backup';
import type { Notice } from './saveKeys';

export async function exportAllData(): Promise<Notice | null> {
  try {
    await saveTextFile(BACKUP_FILE_NAME, BACKUP_FILE_TYPE, backupText(await buildBackup()));
    return null;
  } catch (error) {
    return { title: 'Export failed', message: failureText(error) };
  }
}

export async function exportChatOnly(): Promise<Notice | null> {
  try {
    const messages = await getMessages(EXPORT_LIMIT);
    if (messages.length === 0) return { title: 'Nothing to export', message: 'Start chatting first!' };
    await saveTextFile(CHAT_EXPORT_FILE_NAME, CHAT_EXPORT_FILE_TYPE, chatExportText(messages));
    return null;
  } catch (error) {
    return { title: 'Error', message: failureText(error) };
  }
}

export type ImportStep =
  | { kind: 'cancelled' }
  | { kind: 'notice'; notice: Notice }
  | { kind: 'confirm'; title: string; message: string; restore: () => Promise<Notice> };

/** Picks and checks a backup file; a good one comes back with its confirmation and the restore to run on "Import". */
export async function startImport(pick: typeof pickJsonFile = pickJsonFile): Promise<ImportStep> {
  let picked;
  try {
    picked = await pick();
  } catch (error) {
    return { kind: 'notice', notice: { title: 'Import failed', message: failureText(error) } };
  }
  if (!picked) return { kind: 'cancelled' };
  let check;
  try {
    check = checkBackupFile(picked.text);
  } catch (error) {
    return { kind: 'notice', notice: { title: 'Import failed', message: failureText(error) } };
  }
  if (!check.ok) return { kind: 'notice', notice: { title: check.title, message: check.message } };
  const { plan } = check;
  return {
    kind: 'confirm',
    title: 'Import Data',
    message: check.question,
    restore: async () => {
      try {
        await restoreBackup(plan);
        return { title: '✅ Imported!', message: 'All data restored. Restart the app to see changes.' };
      } catch (error) {
        return { title: 'Import failed', message: failureText(error) };
      }
    },
  };
}
