// The tab bar at the bottom of the window: a tablist with one tab per screen.
// Every tab is in the Tab order (the window is driven by keyboard as well as
// mouse); the arrow keys, Home and End also move between tabs.
import type { JSX } from 'preact';
import { openTab } from './navigation';
import { TAB_ICONS, TAB_NAMES, type TabName } from './tabs';

export function tabId(name: TabName): string {
  return `cv-tab-${name.toLowerCase()}`;
}

export function panelId(name: TabName): string {
  return `cv-panel-${name.toLowerCase()}`;
}

function neighbour(name: TabName, key: string): TabName | null {
  const index = TAB_NAMES.indexOf(name);
  const last = TAB_NAMES.length - 1;
  const target =
    key === 'ArrowRight' ? (index + 1) % TAB_NAMES.length : key === 'ArrowLeft' ? (index + last) % TAB_NAMES.length : key === 'Home' ? 0 : key === 'End' ? last : -1;
  return TAB_NAMES[target] ?? null;
}

export function TabBar({ selected, mounted }: { selected: TabName; mounted: ReadonlySet<TabName> }) {
  const onKeyDown = (event: JSX.TargetedKeyboardEvent<HTMLButtonElement>, name: TabName) => {
    const next = neighbour(name, event.key);
    if (!next) return;
    event.preventDefault();
    openTab(next);
    document.getElementById(tabId(next))?.focus();
  };
  return (
    <div class="cv-tab-bar" role="tablist" aria-label="Screens">
      {TAB_NAMES.map((name) => (
        <button
          key={name}
          id={tabId(name)}
          type="button"
          role="tab"
          class="cv-tab"
          aria-selected={name === selected}
          aria-controls={mounted.has(name) ? panelId(name) : undefined}
          onClick={() => openTab(name)}
          onKeyDown={(event) => onKeyDown(event, name)}
        >
          <span class="cv-tab-icon" aria-hidden="true">
            {TAB_ICONS[name]}
          </span>
          <span class="cv-tab-label">{name}</span>
        </button>
      ))}
    </div>
  );
}
