// "Save & Verify Keys": stores each filled key field (the two that a small
// request can check only when the check passes), the routing switch and the
// chosen model, and tells the user what passed and what failed. A blank
// field never removes a stored key.
import { verifyProviderKey, type VerifiableProvider } from '../../services/conversation/verifyProviderKey';
import { saveMessage, setSetting } from '../../storage/sqlite';
import type { KeyFields } from './modelOptions';

export interface KeySaveInput extends KeyFields {
  preferOnline: boolean;
  chosenModel: string;
}

export interface Notice {
  title: string;
  message: string;
}

export interface KeySaveReport extends Notice {
  passed: string[];
  failed: string[];
}

const filled = (text: string) => text.trim() !== '';

export async function saveAndVerifyKeys(input: KeySaveInput): Promise<KeySaveReport> {
  const passed: string[] = [];
  const failed: string[] = [];

  const saved: [string, string, string][] = [
    [input.claudeToken, 'anthropic_oauth_token', '🟣 Claude (OAuth) — saved (verified at first use)'],
    [input.anthropicKey, 'anthropic_api_key', '🟣 Claude (API Key) — saved (verified at first use)'],
    [input.sessionToken, 'openai_session_token', '🟢 GPT-4o (Session) — saved (cannot verify)'],
  ];
  for (const [field, key, entry] of saved) {
    if (!filled(field)) continue;
    await setSetting(key, field.trim());
    passed.push(entry);
  }

  const verified: [string, VerifiableProvider, string, string, string][] = [
    [input.openaiKey, 'openai', 'openai_api_key', '✅ GPT-4o (API Key) — verified!', '❌ OpenAI'],
    [input.googleKey, 'google', 'google_api_key', '✅ Gemini — verified!', '❌ Gemini'],
  ];
  for (const [field, kind, key, passEntry, failHead] of verified) {
    if (!filled(field)) continue;
    // The key is checked as it will be stored, without surrounding blanks.
    const check = await verifyProviderKey(kind, field.trim());
    if (check.ok) {
      await setSetting(key, field.trim());
      passed.push(passEntry);
    } else {
      failed.push(`${failHead}: ${check.error}`);
    }
  }

  await setSetting('prefer_online', input.preferOnline ? 'true' : 'false');
  await setSetting('selected_model', input.chosenModel);

  if (passed.length === 0 && failed.length === 0) {
    return { passed, failed, title: '✅ Saved', message: 'Settings saved. Add an API key to enable online AI.' };
  }
  await saveMessage('assistant', `⚙️ **Key Verification Results:**\n\n${[...passed, ...failed].join('\n\n')}`, 'system', 'local');
  if (passed.length > 0 && failed.length > 0) {
    return { passed, failed, title: '⚠️ Partial Success', message: `${passed.length} verified, ${failed.length} failed.\n\n${failed.join('\n')}` };
  }
  if (failed.length > 0) return { passed, failed, title: '❌ Verification Failed', message: failed.join('\n\n') };
  return { passed, failed, title: '✅ All Verified!', message: 'Your keys are working. Go to Chat!' };
}
