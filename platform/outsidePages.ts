// Opening an outside address in the system browser. In the app the shell
// hands every new window for a web or mail address to the desktop's browser
// and refuses the rest; here the page checks the scheme first, so nothing
// else is even asked for.

const OPENABLE = /^(https?:|mailto:)/i;

/** Whether `address` is a web (http, https) or mail address. */
export function isOpenableAddress(address: string): boolean {
  if (!OPENABLE.test(address.trim())) return false;
  try {
    new URL(address.trim());
    return true;
  } catch {
    return false;
  }
}

/** Opens a web or mail address outside the app; false when it is neither. */
export function openOutsidePage(address: string): boolean {
  if (!isOpenableAddress(address)) {
    console.warn('[Links] Not opened, only web and mail addresses are:', address);
    return false;
  }
  window.open(address.trim(), '_blank', 'noopener,noreferrer');
  return true;
}
