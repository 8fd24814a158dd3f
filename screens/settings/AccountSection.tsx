// "👤 Account": sign-in with Google through the system browser, or the
// signed-in address and "Sign Out".
import { useState } from 'preact/hooks';
import { failureText } from '../../platform/failure';
import { signOut } from '../../services/account/account';
import { isAccountConfigured, signInWithGoogle } from '../../services/account/googleSignIn';
import { useAccount } from '../accountContext';
import { showAlert } from '../ui/dialogs';
import { Hint, Section } from './parts';
import type { SettingsState } from './settingsState';

export function AccountSection({ state }: { state: SettingsState }) {
  const account = useAccount();
  const [busy, setBusy] = useState(false);
  const configured = isAccountConfigured();
  const email = state.signedInEmail.value;

  const signIn = async () => {
    setBusy(true);
    try {
      state.signedInEmail.value = await signInWithGoogle();
      await account.refresh();
    } catch (error) {
      // The button stays usable; the console says why for whoever looks.
      console.warn('[Account] Sign-in did not complete:', failureText(error));
    } finally {
      setBusy(false);
    }
  };

  const leave = async () => {
    try {
      await signOut();
      state.signedInEmail.value = null;
      await account.refresh();
    } catch (error) {
      showAlert('Error', failureText(error));
    }
  };

  return (
    <Section title="👤 Account">
      {email !== null ? (
        <>
          <p class="cv-account-email">✅ {email}</p>
          <button type="button" class="cv-sign-out" onClick={() => void leave()}>
            Sign Out
          </button>
        </>
      ) : (
        <>
          <button type="button" class="cv-google-button" disabled={!configured || busy} onClick={() => void signIn()}>
            {busy ? '🔄 Waiting for the browser...' : '🔵 Sign in with Google'}
          </button>
          <Hint center>
            {configured
              ? 'Sign in to sync your memory and settings across your devices. Your browser opens for the sign-in.'
              : 'Accounts are not configured in this build of Corvanta.'}
          </Hint>
        </>
      )}
    </Section>
  );
}
