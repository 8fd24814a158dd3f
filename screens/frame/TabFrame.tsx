// The tabbed frame: the selected tab's screen above the tab bar. A screen is
// created the first time its tab is shown and then stays mounted (hidden
// while another tab is shown), so switching tabs keeps each screen's state.
import { useEffect, useRef } from 'preact/hooks';
import { currentTab, resetNavigation } from './navigation';
import { TAB_SCREENS } from './screens';
import { TabBar, panelId, tabId } from './TabBar';
import { TAB_NAMES, type TabName } from './tabs';
import './frame.css';

export function TabFrame() {
  const first = useRef(true);
  if (first.current) {
    first.current = false;
    resetNavigation();
  }
  const selected = currentTab.value;
  const mounted = useRef(new Set<TabName>()).current;
  mounted.add(selected);
  useEffect(() => () => mounted.clear(), [mounted]);
  return (
    <div class="cv-frame">
      <div class="cv-panels">
        {TAB_NAMES.filter((name) => mounted.has(name)).map((name) => {
          const Screen = TAB_SCREENS[name];
          return (
            <div key={name} id={panelId(name)} class="cv-panel" role="tabpanel" aria-labelledby={tabId(name)} hidden={name !== selected}>
              <Screen />
            </div>
          );
        })}
      </div>
      <TabBar selected={selected} mounted={mounted} />
    </div>
  );
}
