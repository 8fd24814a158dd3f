// The chat screen's state. Everything the views show is a signal; the pending
// queue and the busy flag are plain fields, since nothing is drawn from them.
import { batch, signal, type Signal } from '@preact/signals';
import type { DisplayMessage, ModeIndicator } from '../../services/conversation/answer/entries';
import type { StoredCredentials } from '../../services/conversation/answer/onlineChoice';
import type { QueuedMessage } from '../../storage/sqlite';
import { welcomeEntry } from './welcome';

export type { ModeIndicator };

/** A text waiting for the answer pipeline, with its user entry when it has one on screen. */
export interface PendingText {
  text: string;
  entryId?: string;
  /** The store of the user's text: settles with the failure when it was refused, undefined when stored. */
  saved?: Promise<unknown>;
  /** The credentials for its answer, when their read from the keyring was started early. */
  credentials?: Promise<StoredCredentials>;
}

export interface ChatState {
  messages: Signal<DisplayMessage[]>;
  loading: Signal<boolean>;
  mode: Signal<ModeIndicator>;
  onlineCount: Signal<number>;
  initialised: Signal<boolean>;
  statusLabel: Signal<string>;
  localBadge: Signal<boolean>;
  /** The answer while it arrives, not yet in `messages`; null between answers. */
  live: Signal<DisplayMessage | null>;
  /** Questions asked offline that wait for the network, oldest first, as the store keeps them. */
  queued: Signal<QueuedMessage[]>;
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
    live: signal<DisplayMessage | null>(null),
    queued: signal<QueuedMessage[]>([]),
    pending: [],
    busy: false,
  };
}

/**
 * Adds an entry at the end; the list is replaced, never changed in place, so
 * views redraw. An answer that was arriving gives way in the same redraw.
 */
export function appendEntry(state: ChatState, entry: DisplayMessage): void {
  batch(() => {
    state.live.value = null;
    state.messages.value = [...state.messages.value, entry];
  });
}

/** The history was cleared: the conversation starts again from the welcome entry. */
export function showClearedConversation(state: ChatState): void {
  batch(() => {
    state.live.value = null;
    state.messages.value = [welcomeEntry()];
  });
}
