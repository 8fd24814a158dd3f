// What the app root does once at start: prepare the store, report a session
// that the hosted sign-in handed back in the page address, and decide whether
// onboarding is still needed. Any failure counts as "needed", so a broken
// store never hides the way in.
import { getSetting, initDatabase } from '../../storage/sqlite';
import { getSession } from '../../services/account/account';

export type OnboardingDecision = 'undecided' | 'needed' | 'done';

export const ONBOARDING_DONE_SETTING = 'onboarding_done';

/** The part of the address after "#", without the "#". */
function fragmentOf(address: string): string {
  const at = address.indexOf('#');
  return at < 0 ? '' : address.slice(at + 1);
}

export async function runStartup(address: string = globalThis.location?.href ?? ''): Promise<Exclude<OnboardingDecision, 'undecided'>> {
  try {
    await initDatabase();
    if (fragmentOf(address).includes('access_token')) {
      const session = await getSession();
      if (session) console.log('OAuth session restored:', session.user.email);
    }
    // Only the exact text "true" counts; "1", "false" or "" still show onboarding.
    return (await getSetting(ONBOARDING_DONE_SETTING)) === 'true' ? 'done' : 'needed';
  } catch (error) {
    console.error('Init error:', error);
    return 'needed';
  }
}
