// What a backup of ours holds, for both directions: the export writes these
// settings, and a restore writes back only these settings, the memory files
// the app itself keeps and persona records. A backup file is outside input:
// a hand-made one could otherwise point the private server at a stranger's
// address, replace provider keys or set a remote avatar, so whatever else it
// carries is named to the user and left out.
import { FORGET_LOG_FILE } from '../../services/memory/memoryEdits';
import { MEMORY_FILE, SOUL_FILE } from '../../services/memory/memory';
import { PATTERN_STATE_FILE } from '../../services/facts/patterns';
import { isCredentialSetting, type PersonaRecord } from '../../storage/sqlite';
import { MEMORY_AREAS, areaTarget } from '../memory/areas';

/** The settings a backup carries, in this order. None of them is a credential. */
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

export type ExportedSetting = (typeof EXPORTED_SETTINGS)[number];

// The avatar is shown as an image; the editor only ever stores a picture it
// drew itself as a data: address, so anything else (a remote address that
// would be fetched on every showing) did not come from this app.
const AVATAR_ADDRESS = /^data:image\/(?:jpeg|png|webp|gif);base64,[A-Za-z0-9+/]*={0,2}$/;

const VALUE_CHECKS: Partial<Record<ExportedSetting, { accepts: (value: string) => boolean; why: string }>> = {
  ai_avatar: { accepts: (value) => AVATAR_ADDRESS.test(value), why: 'not a picture kept in the app' },
};

/** Whether `key` is one a backup of ours carries; the export writes exactly these. */
export function isExportedSetting(key: string): key is ExportedSetting {
  return (EXPORTED_SETTINGS as readonly string[]).includes(key) && !isCredentialSetting(key);
}

// The files the app writes itself, and the ones the memory screen opens and edits.
const FIXED_MEMORY_FILES: ReadonlySet<string> = new Set([
  SOUL_FILE,
  MEMORY_FILE,
  'TASKS.md',
  'CONTACTS.md',
  FORGET_LOG_FILE,
  PATTERN_STATE_FILE,
  ...MEMORY_AREAS.flatMap((area) => {
    const target = areaTarget(area);
    return target.kind === 'file' ? [target.name] : [];
  }),
]);
const DAILY_LOG_FILE = /^\d{4}-\d{2}-\d{2}\.md$/;

/** Whether the app keeps a memory file of this name (the fixed ones and one log per day). */
export function isKnownMemoryFile(name: string): boolean {
  return FIXED_MEMORY_FILES.has(name) || DAILY_LOG_FILE.test(name);
}

function isPersona(value: unknown): value is PersonaRecord {
  return typeof value === 'object' && value !== null && !Array.isArray(value) && typeof (value as { key?: unknown }).key === 'string';
}

export interface RestorePlan {
  settings: [ExportedSetting, string][];
  memory: [string, string][];
  personas: PersonaRecord[];
  /** What the file holds that a restore leaves out, one line each, for the confirmation. */
  skipped: string[];
}

function objectEntries(value: unknown): [string, unknown][] {
  return typeof value === 'object' && value !== null && !Array.isArray(value) ? Object.entries(value) : [];
}

// A name from the file is shown as text; a very long one is cut for the dialog.
function shown(name: string): string {
  const characters = Array.from(name);
  return characters.length > 60 ? `${characters.slice(0, 60).join('')}…` : name;
}

/**
 * What a restore of `backup` writes and what it leaves out. Values that are
 * not texts under known names are dropped without a word, as before; names
 * and values a backup of ours never holds are listed in `skipped`.
 */
export function planRestore(backup: Record<string, unknown>): RestorePlan {
  const plan: RestorePlan = { settings: [], memory: [], personas: [], skipped: [] };
  for (const [key, value] of objectEntries(backup.settings)) {
    if (!isExportedSetting(key)) {
      plan.skipped.push(`setting ${shown(key)}`);
    } else if (typeof value === 'string') {
      const check = VALUE_CHECKS[key];
      if (check && !check.accepts(value)) plan.skipped.push(`setting ${key} (${check.why})`);
      else plan.settings.push([key, value]);
    }
  }
  for (const [name, text] of objectEntries(backup.memory)) {
    if (!isKnownMemoryFile(name)) plan.skipped.push(`memory file ${shown(name)}`);
    else if (typeof text === 'string') plan.memory.push([name, text]);
  }
  if (Array.isArray(backup.personas)) {
    for (const [index, persona] of (backup.personas as unknown[]).entries()) {
      if (isPersona(persona)) plan.personas.push(persona);
      else plan.skipped.push(`persona ${index + 1} (no text key)`);
    }
  }
  return plan;
}

/** How many skipped names the confirmation lists before it only counts the rest. */
export const SKIPPED_SHOWN = 10;

/** The lines the confirmation adds for what a restore leaves out; nothing when it takes everything. */
export function skippedText(skipped: readonly string[]): string {
  if (skipped.length === 0) return '';
  const listed = skipped.slice(0, SKIPPED_SHOWN).map((line) => `• ${line}`);
  if (skipped.length > SKIPPED_SHOWN) listed.push(`• and ${skipped.length - SKIPPED_SHOWN} more`);
  return `\n\nNot part of a Corvanta backup, so not restored:\n${listed.join('\n')}`;
}
