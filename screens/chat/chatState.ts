// The chat screen's state. Everything the views show is a signal; the pending
// queue and the busy flag are plain fields, since nothing is drawn from them.
import { signal, type Signal } from '@preact/signals';
import type { DisplayMessage } from './displayMessage';

export type ModeIndicator = 'local' | 'online' | 'offline';

/** A text waiting for the answer pipeline, with its user entry when it has one on screen. */
export interface PendingText {
  text: string;
  entryId?: string;
  /** Why saving the user's text failed, when it did. */
  saveError?: unknown;
}

export interface ChatState {
  messages: Signal<DisplayMessage[]>;
  loading: Signal<boolean>;
  mode: Signal<ModeIndicator>;
  onlineCount: Signal<number>;
  initialised: Signal<boolean>;
  statusLabel: Signal<string>;
  localBadge: Signal<boolean>;
  pending: PendingText[];
  busy: boolean;
}

export function createChatState(): ChatState {
  return {
    messages: signal<DisplayMessage[]>([]),
    loading: signal(false),
    mode: signal<ModeIndicator>('local'),
    onlineCount: signal(0),
    initialised: signal(false),
    statusLabel: signal('loading...'),
    localBadge: signal(false),
    pending: [],
    busy: false,
  };
}

/** Adds an entry at the end; the list is replaced, never changed in place, so views redraw. */
export function appendEntry(state: ChatState, entry: DisplayMessage): void {
  state.messages.value = [...state.messages.value, entry];
}
