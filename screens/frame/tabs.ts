// The six tabs of the frame, in order; the first is shown on entry. A tab's
// name is its label and also the name other screens use to switch to it.
export const TAB_NAMES = ['Chat', 'Explore', 'Memory', 'Ideas', 'Offline', 'Settings'] as const;

export type TabName = (typeof TAB_NAMES)[number];

export const TAB_ICONS: Readonly<Record<TabName, string>> = {
  Chat: '💬',
  Explore: '🧭',
  Memory: '🧠',
  Ideas: '🔌',
  Offline: '⚡',
  Settings: '⚙️',
};

export function isTabName(name: unknown): name is TabName {
  return (TAB_NAMES as readonly unknown[]).includes(name);
}
