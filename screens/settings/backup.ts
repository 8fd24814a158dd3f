// The backup file and the chat export: what leaves the device when the user
// asks for it, field by field, and the restore of a backup. No credential is
// ever written to a backup; a restore adds and replaces, it never deletes.
import { isoNow, localDate, localDateTime } from '../../platform/clock';
import { listMemoryFiles, readFile, writeFile } from '../../services/memory/memory';
import {
  getCustomPersonas,
  getMessages,
  getSetting,
  isCredentialSetting,
  saveCustomPersona,
  setSetting,
  type MessageRecord,
  type PersonaRecord,
} from '../../storage/sqlite';

export const BACKUP_FILE_NAME = 'corvanta-backup.json';
export const BACKUP_FILE_TYPE = 'application/json';
export const CHAT_EXPORT_FILE_NAME = 'chat-export.md';
export const CHAT_EXPORT_FILE_TYPE = 'text/markdown';
export const EXPORT_LIMIT = 500;

/** The settings a backup carries, in this order. */
export const EXPORTED_SETTINGS = [
  'ai_name',
  'ai_tone',
  'ai_creativity',
  'ai_length',
  'ai_custom_instructions',
  'ai_active_persona',
  'active_model',
  'profile_name',
  'profile_location',
  'profile_language',
  'profile_birthday',
  'profile_role',
  'profile_company',
  'profile_industry',
  'profile_family',
  'profile_hobbies',
  'profile_goals',
  'profile_tone',
  'profile_response_length',
  'profile_topics',
  'profile_custom_notes',
  // Choices the user made that the assistant uses; without them a restore
  // would silently lose the language, the avatar and the chosen model.
  'ai_language',
  'ai_avatar',
  'selected_model',
] as const;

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
    // None of them is a credential; the check keeps it so if the list ever grows.
    if (isCredentialSetting(key)) continue;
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
  | { ok: true; backup: Record<string, unknown>; question: string }
  | { ok: false; title: string; message: string };

/** Parses a picked file and, for a backup of this application, the question to confirm its restore. Throws on text that is not JSON. */
export function checkBackupFile(text: string): BackupCheck {
  const parsed: unknown = JSON.parse(text);
  const backup = typeof parsed === 'object' && parsed !== null && !Array.isArray(parsed) ? (parsed as Record<string, unknown>) : null;
  if (!backup || backup._app !== 'Corvanta') return { ok: false, title: 'Invalid file', message: 'This is not a Corvanta backup file.' };
  const exported = typeof backup._exported === 'string' ? new Date(backup._exported) : null;
  const date = exported && !Number.isNaN(exported.getTime()) ? localDate(exported) : 'backup';
  return { ok: true, backup, question: `Restore from ${date}?\n\nThis will overwrite current settings, memory, and personas.` };
}

function textEntries(value: unknown): [string, string][] {
  if (typeof value !== 'object' || value === null || Array.isArray(value)) return [];
  return Object.entries(value).filter((entry): entry is [string, string] => typeof entry[1] === 'string');
}

/**
 * Writes a checked backup: every text setting (a credential in an older
 * backup goes to the credential store), every text memory file, every
 * persona. Messages are never restored. What was written before a failure
 * stays written.
 */
export async function restoreBackup(backup: Record<string, unknown>): Promise<void> {
  for (const [key, value] of textEntries(backup.settings)) await setSetting(key, value);
  for (const [name, text] of textEntries(backup.memory)) await writeFile(name, text);
  if (Array.isArray(backup.personas)) {
    for (const persona of backup.personas as PersonaRecord[]) await saveCustomPersona(persona);
  }
}
