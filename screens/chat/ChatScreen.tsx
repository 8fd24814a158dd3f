// The chat screen: the offline banner, the mode strip, the header, the
// conversation, and the input bar, drawn from the chat session's state.
import { useEffect, useRef } from 'preact/hooks';
import { openTab, useTabFocused } from '../frame/navigation';
import { ChatHeader } from './ChatHeader';
import { createChatSession, type ChatSession } from './chatSession';
import type { DisplayMessage } from './displayMessage';
import { InputBar } from './InputBar';
import { LiveAnswer } from './LiveAnswer';
import { loadMarkdown } from './markdownLoader';
import { MessageBubble } from './MessageBubble';
import { ModeStrip } from './ModeStrip';
import { OfflineBanner } from './OfflineBanner';
import { StarterChips } from './StarterChips';
import './chat.css';

const SCROLL_DELAY_MS = 100;

/** Keys for the list: entry ids, made unique where stored records share a millisecond. */
function keysOf(entries: readonly DisplayMessage[]): string[] {
  const seen = new Map<string, number>();
  return entries.map((entry) => {
    const n = seen.get(entry.id) ?? 0;
    seen.set(entry.id, n + 1);
    return n === 0 ? entry.id : `${entry.id}#${n}`;
  });
}

/** Scrolls the list to its end, animated, 100 ms after the number of entries changes. */
function useScrollToEnd(list: { current: HTMLElement | null }, count: number): void {
  useEffect(() => {
    if (count === 0) return;
    const timer = setTimeout(() => {
      const element = list.current;
      element?.scrollTo({ top: element.scrollHeight, behavior: 'smooth' });
    }, SCROLL_DELAY_MS);
    return () => clearTimeout(timer);
  }, [list, count]);
}

/** The focus refresh, each time the tab is shown again after start-up. */
function useFocusRefresh(session: ChatSession): void {
  const focused = useTabFocused('Chat');
  const wasFocused = useRef(focused);
  useEffect(() => {
    const regained = focused && !wasFocused.current;
    wasFocused.current = focused;
    if (regained) void session.refresh();
  }, [focused, session]);
}

export function ChatScreen() {
  const sessionRef = useRef<ChatSession | null>(null);
  sessionRef.current ??= createChatSession();
  const session = sessionRef.current;
  const { state } = session;
  const list = useRef<HTMLDivElement>(null);

  useEffect(() => {
    void loadMarkdown();
    void session.start();
  }, [session]);
  useFocusRefresh(session);

  const messages = state.messages.value;
  const loading = state.loading.value;
  useScrollToEnd(list, messages.length);
  const keys = keysOf(messages);
  const send = (text: string) => void session.send(text);

  return (
    <div class="cv-chat">
      <OfflineBanner />
      <ModeStrip mode={state.mode.value} />
      <ChatHeader loading={loading} statusLabel={state.statusLabel.value} localBadge={state.localBadge.value} />
      <div ref={list} class="cv-message-list" role="log" aria-label="Conversation" tabIndex={0}>
        {messages.map((entry, i) => (
          <MessageBubble key={keys[i]} entry={entry} newest={i === messages.length - 1} />
        ))}
        <LiveAnswer live={state.live} list={list} loading={loading} />
      </div>
      {messages.length <= 1 && !loading && <StarterChips onSend={send} />}
      <InputBar loading={loading} onSend={send} onStop={() => session.stop()} onCamera={() => void session.scanDocument()} onOpenTab={openTab} />
    </div>
  );
}
