// Which tab is shown. Any screen switches tabs with openTab("Settings"), and a
// screen that must refresh when the user comes back to it watches
// useTabFocused(its tab name).
import { signal, type ReadonlySignal } from '@preact/signals';
import { TAB_NAMES, isTabName, type TabName } from './tabs';

const FIRST_TAB: TabName = TAB_NAMES[0];
const current = signal<TabName>(FIRST_TAB);

/** The tab on screen. */
export const currentTab: ReadonlySignal<TabName> = current;

/** Shows the tab with this name; a name that is no tab is reported and ignored. */
export function openTab(name: TabName): void {
  if (!isTabName(name)) {
    console.warn(`[Navigation] No tab named ${JSON.stringify(name)}`);
    return;
  }
  current.value = name;
}

/** Whether the tab is the one on screen; re-renders the caller when that changes. */
export function useTabFocused(name: TabName): boolean {
  return current.value === name;
}

/** Back to the first tab; the frame calls it when it is first shown. */
export function resetNavigation(): void {
  current.value = FIRST_TAB;
}
