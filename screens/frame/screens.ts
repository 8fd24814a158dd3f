// The screen behind each tab. Chat is in the start-up bundle; every other
// screen is a lazy chunk.
import type { ComponentType } from 'preact';
import { ChatScreen } from '../chat/ChatScreen';
import { lazyScreen } from './lazyScreen';
import type { TabName } from './tabs';

export const TAB_SCREENS: Readonly<Record<TabName, ComponentType>> = {
  Chat: ChatScreen,
  Explore: lazyScreen(() => import('../explore/ExploreScreen').then((m) => m.ExploreScreen)),
  Memory: lazyScreen(() => import('../memory/MemoryScreen').then((m) => m.MemoryScreen)),
  Ideas: lazyScreen(() => import('../integrations/IntegrationsScreen').then((m) => m.IntegrationsScreen)),
  Offline: lazyScreen(() => import('../offline/OfflineScreen').then((m) => m.OfflineScreen)),
  Settings: lazyScreen(() => import('../settings/SettingsScreen').then((m) => m.SettingsScreen)),
};
