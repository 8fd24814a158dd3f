// The rows of the quick-command sheet.
import type { TabName } from '../frame/tabs';

export type QuickAction = { kind: 'send'; text: string } | { kind: 'fill'; text: string } | { kind: 'camera' };

export interface QuickCommand {
  emoji: string;
  label: string;
  action: QuickAction;
}

export const QUICK_COMMANDS: readonly QuickCommand[] = [
  { emoji: '📅', label: 'Calendar', action: { kind: 'send', text: 'Show my calendar for today' } },
  { emoji: '🔍', label: 'Web Search', action: { kind: 'fill', text: 'Search for ' } },
  { emoji: '📸', label: 'Scan Document', action: { kind: 'camera' } },
  { emoji: '🧠', label: 'Memory', action: { kind: 'send', text: 'What do you remember about me?' } },
  { emoji: '📊', label: 'Usage', action: { kind: 'send', text: 'Show my usage stats' } },
  { emoji: '🔄', label: 'Switch Model', action: { kind: 'send', text: '/model' } },
];

export interface ScreenShortcut {
  emoji: string;
  label: string;
  tab: TabName;
}

export const SCREEN_SHORTCUTS: readonly ScreenShortcut[] = [
  { emoji: '🧭', label: 'Explore', tab: 'Explore' },
  { emoji: '🧠', label: 'Memory', tab: 'Memory' },
  { emoji: '🔌', label: 'Integrations', tab: 'Ideas' },
  { emoji: '⚡', label: 'Offline AI', tab: 'Offline' },
  { emoji: '⚙️', label: 'Settings', tab: 'Settings' },
];
