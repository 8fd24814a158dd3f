// "Save & Start": the typed key, trimmed, goes to the setting its prefix
// names. Through setSetting a credential lands in the system's credential
// store, never in local storage.
import { setSetting } from '../../storage/sqlite';
import { keySettingFor } from './keyKinds';

export type SaveKeyOutcome = 'blank' | 'saved' | 'refused';

export async function saveKey(typed: string, store: (key: string, value: string) => Promise<void> = setSetting): Promise<SaveKeyOutcome> {
  const key = typed.trim();
  if (key === '') return 'blank';
  try {
    await store(keySettingFor(key), key);
    return 'saved';
  } catch (error) {
    // The message names the setting, never the key itself.
    console.error('Could not save the key:', error instanceof Error ? error.message : String(error));
    return 'refused';
  }
}
