// Gives every screen inside the tab frame the account state; a screen reads
// it with useAccount().
import { createContext, type ComponentChildren } from 'preact';
import { useContext, useEffect, useMemo, useState } from 'preact/hooks';
import { SIGNED_OUT, createAccountStore, type AccountSnapshot } from '../services/account/accountState';

export interface AccountState extends AccountSnapshot {
  /** Reads the state again (after a sign-in or sign-out on a screen). */
  refresh: () => Promise<void>;
}

const AccountContext = createContext<AccountState>({ ...SIGNED_OUT, refresh: () => Promise.resolve() });

export function AccountProvider({ children }: { children?: ComponentChildren }) {
  const store = useMemo(createAccountStore, []);
  const [snapshot, setSnapshot] = useState<AccountSnapshot>(store.get());
  // Refreshes once now, again on each reported sign-in, and stops listening when removed.
  useEffect(() => store.start(setSnapshot), [store]);
  const value = useMemo(() => ({ ...snapshot, refresh: store.refresh }), [snapshot, store]);
  return <AccountContext.Provider value={value}>{children}</AccountContext.Provider>;
}

export function useAccount(): AccountState {
  return useContext(AccountContext);
}
