// The chat screen: the offline banner, the mode strip, the header, the
// conversation, and the input bar, drawn from the chat session's state.
import type { ReadonlySignal } from '@preact/signals';
import { useEffect, useLayoutEffect, useRef, useState } from 'preact/hooks';
import { openTab, useTabFocused } from '../frame/navigation';
import { ChatHeader } from './ChatHeader';
import { createChatSession, type ChatSession } from './chatSession';
import type { DisplayMessage } from './displayMessage';
import { InputBar } from './InputBar';
import { loadMarkdown } from './markdownLoader';
import { MessageBubble } from './MessageBubble';
import { ModeStrip } from './ModeStrip';
import { OfflineBanner } from './OfflineBanner';
import { StarterChips } from './StarterChips';
import { TypingIndicator } from './TypingIndicator';
import './chat.css';

const SCROLL_DELAY_MS = 100;
/** Within this distance of its end the list counts as scrolled to the end. */
const FOLLOW_SLACK_PX = 48;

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

/**
 * The answer that is arriving, at most once per drawn frame: pieces that
 * come faster are drawn together. Its end is passed on at once, in the same
 * redraw that adds the finished entry.
 */
function useLiveEntry(live: ReadonlySignal<DisplayMessage | null>): DisplayMessage | null {
  const [drawn, setDrawn] = useState<DisplayMessage | null>(live.peek());
  useEffect(() => {
    let frame = 0;
    const stop = live.subscribe((entry) => {
      if (entry === null) {
        cancelAnimationFrame(frame);
        frame = 0;
        setDrawn(null);
      } else if (frame === 0) {
        frame = requestAnimationFrame(() => {
          frame = 0;
          setDrawn(live.peek());
        });
      }
    });
    return () => {
      stop();
      cancelAnimationFrame(frame);
    };
  }, [live]);
  return live.peek() === null ? null : drawn;
}

/**
 * Keeps the end of the list in sight while an answer grows, unless the user
 * has scrolled up to read: following stops until they come back down.
 */
function useFollowEnd(list: { current: HTMLElement | null }, growing: unknown): void {
  const atEnd = useRef(true);
  useEffect(() => {
    const element = list.current;
    if (!element) return;
    const onScroll = () => {
      atEnd.current = element.scrollHeight - element.scrollTop - element.clientHeight < FOLLOW_SLACK_PX;
    };
    element.addEventListener('scroll', onScroll, { passive: true });
    return () => element.removeEventListener('scroll', onScroll);
  }, [list]);
  useLayoutEffect(() => {
    const element = list.current;
    if (growing !== null && element && atEnd.current) element.scrollTop = element.scrollHeight;
  }, [list, growing]);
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
  const live = useLiveEntry(state.live);
  useScrollToEnd(list, messages.length);
  useFollowEnd(list, live);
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
        {live && <MessageBubble key="live" entry={live} live />}
        {loading && !live && <TypingIndicator />}
      </div>
      {messages.length <= 1 && !loading && <StarterChips onSend={send} />}
      <InputBar loading={loading} onSend={send} onStop={() => session.stop()} onCamera={() => void session.scanDocument()} onOpenTab={openTab} />
    </div>
  );
}
