// The backup file and the chat export: what leaves the device when the user
// asks for it, field by field, and the restore of a backup. No credential is
// ever written to a backup; a restore adds and replaces, it never deletes.
import { isoNow, localDate, localDateTime } from '../../platform/clock';
import { listMemoryFiles, readFile, writeFile } from '../../services/memory/memory';
import { getCustomPersonas, getMessages, getSetting, saveCustomPersona, setSetting, type MessageRecord, type PersonaRecord } from '../../storage/sqlite';
import { EXPORTED_SETTINGS, planRestore, skippedText, type RestorePlan } from './backupContents';

export { EXPORTED_SETTINGS };

export const BACKUP_FILE_NAME = 'corvanta-backup.json';
export const BACKUP_FILE_TYPE = 'application/json';
export const CHAT_EXPORT_FILE_NAME = 'chat-export.md';
export const CHAT_EXPORT_FILE_TYPE = 'text/markdown';
export const EXPORT_LIMIT = 500;

export interface Backup {
  _version: 1;
  _exported: string;
  _app: 'Corvanta';
  settings: Record<string, string>;
  memory: Record<string, string>;
  personas: PersonaRecord[];
  messages: MessageRecord[];
}

export async function buildBackup(): Promise<Backup> {
  const backup: Backup = { _version: 1, _exported: isoNow(), _app: 'Corvanta', settings: {}, memory: {}, personas: [], messages: [] };
  for (const key of EXPORTED_SETTINGS) {
    const value = await getSetting(key);
    if (value) backup.settings[key] = value;
  }
  for (const name of await listMemoryFiles()) {
    const text = await readFile(name);
    if (text) backup.memory[name] = text;
  }
  backup.personas = await getCustomPersonas();
  backup.messages = await getMessages(EXPORT_LIMIT);
  return backup;
}

export function backupText(backup: Backup): string {
  return JSON.stringify(backup, null, 2);
}

/** The Markdown export of `newestFirst` messages, written oldest first. */
export function chatExportText(newestFirst: readonly MessageRecord[]): string {
  const blocks = [...newestFirst].reverse().map((message) => {
    const speaker = message.role === 'user' ? '👤 You' : '🤖 Corvanta';
    const at = typeof message.created_at === 'string' && message.created_at ? localDateTime(new Date(message.created_at)) : '';
    return `${speaker} (${at}):\n${message.content}\n`;
  });
  return `# Corvanta Chat Export\n\n${blocks.join('\n---\n\n')}`;
}

export type BackupCheck =
  | { ok: true; plan: RestorePlan; question: string }
  | { ok: false; title: string; message: string };

/** Parses a picked file and, for a backup of this application, the question to confirm its restore. Throws on text that is not JSON. */
export function checkBackupFile(text: string): BackupCheck {
  const parsed: unknown = JSON.parse(text);
  const backup = typeof parsed === 'object' && parsed !== null && !Array.isArray(parsed) ? (parsed as Record<string, unknown>) : null;
  if (!backup || backup._app !== 'Corvanta') return { ok: false, title: 'Invalid file', message: 'This is not a Corvanta backup file.' };
  const exported = typeof backup._exported === 'string' ? new Date(backup._exported) : null;
  const date = exported && !Number.isNaN(exported.getTime()) ? localDate(exported) : 'backup';
  const plan = planRestore(backup);
  return { ok: true, plan, question: `Restore from ${date}?\n\nThis will overwrite current settings, memory, and personas.${skippedText(plan.skipped)}` };
}

/**
 * Writes what a checked backup may restore: the settings a backup of ours
 * carries, the memory files the app keeps, the personas. Messages are never
 * restored. What was written before a failure stays written.
 */
export async function restoreBackup(plan: RestorePlan): Promise<void> {
  for (const [key, value] of plan.settings) await setSetting(key, value);
  for (const [name, text] of plan.memory) await writeFile(name, text);
  for (const persona of plan.personas) await saveCustomPersona(persona);
}
