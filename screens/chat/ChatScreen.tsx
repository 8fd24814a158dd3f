// The chat screen: the offline banner, the mode strip, the header, the
// conversation, and the input bar, drawn from the chat session's state.
import { useEffect, useLayoutEffect, useRef, useState } from 'preact/hooks';
import { openTab, useTabFocused } from '../frame/navigation';
import { ChatHeader } from './ChatHeader';
import { ConversationEntries } from './ConversationEntries';
import { onMessagesCleared } from '../../storage/sqlite';
import { createChatSession, type ChatSession } from './chatSession';
import { showClearedConversation } from './chatState';
import type { DisplayMessage } from '../../services/conversation/answer/entries';
import { InputBar } from './InputBar';
import { loadMarkdown } from './markdownLoader';
import { ModeStrip } from './ModeStrip';
import { ModelProgressLine } from './ModelProgressLine';
import { OfflineBanner } from './OfflineBanner';
import { QueuedQuestions } from './QueuedQuestions';
import { afterReveals, beginReveal, fitInFrame } from './reveal';
import { StarterChips } from './StarterChips';
import './chat.css';

const SCROLL_DELAY_MS = 100;

/**
 * Scrolls the list to its end, animated, 100 ms after the number of entries
 * changes, or once the content being revealed is all on screen if that is later.
 */
function useScrollToEnd(list: { current: HTMLElement | null }, count: number): void {
  useEffect(() => {
    if (count === 0) return;
    let cancelWait: () => void = () => undefined;
    const timer = setTimeout(() => {
      cancelWait = afterReveals(() => {
        const element = list.current;
        element?.scrollTo({ top: element.scrollHeight, behavior: 'smooth' });
      });
    }, SCROLL_DELAY_MS);
    return () => {
      clearTimeout(timer);
      cancelWait();
    };
  }, [list, count]);
}

/**
 * How many of the oldest entries are not on screen yet. When more entries
 * arrive at once than one frame can lay out (the stored conversation at
 * start-up), the newest go first and the older follow a frame's share at a
 * time, above them, with what the user sees kept where it is.
 */
function useOlderEntriesLater(entries: readonly DisplayMessage[], list: { current: HTMLElement | null }): number {
  const hidden = useRef(0);
  const drawnCount = useRef(0);
  const anchor = useRef<{ height: number; top: number } | null>(null);
  const [, redraw] = useState(0);

  const newestFirst = entries.map((entry) => entry.content.length).reverse();
  if (entries.length - drawnCount.current > 1) {
    const fit = fitInFrame(newestFirst, 0);
    if (fit < entries.length - drawnCount.current) hidden.current = entries.length - fit;
  }
  hidden.current = Math.min(hidden.current, Math.max(0, entries.length - 1));
  drawnCount.current = entries.length;

  const waiting = hidden.current;
  useLayoutEffect(() => {
    const element = list.current;
    if (anchor.current && element) element.scrollTop = anchor.current.top + (element.scrollHeight - anchor.current.height);
    anchor.current = null;
  });
  // A layout effect, like the reveal of an answer: under way before the scroll's timer can run.
  useLayoutEffect(() => {
    if (waiting === 0) return;
    const end = beginReveal();
    const frame = requestAnimationFrame(() => {
      const element = list.current;
      if (element) anchor.current = { height: element.scrollHeight, top: element.scrollTop };
      hidden.current = newestFirst.length - fitInFrame(newestFirst, newestFirst.length - hidden.current);
      redraw((n) => n + 1);
    });
    return () => {
      cancelAnimationFrame(frame);
      end();
    };
  });
  return waiting;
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
    return () => session.dispose();
  }, [session]);
  useFocusRefresh(session);
  // "Clear Chat History" in Settings empties this conversation at once, not at the next start.
  useEffect(() => onMessagesCleared(() => showClearedConversation(state)), [state]);

  const messages = state.messages.value;
  const loading = state.loading.value;
  useScrollToEnd(list, messages.length);
  const from = useOlderEntriesLater(messages, list);
  const send = (text: string) => void session.send(text);

  return (
    <div class="cv-chat">
      <OfflineBanner queued={state.queued.value.length} />
      <ModeStrip mode={state.mode.value} />
      <ChatHeader loading={loading} statusLabel={state.statusLabel.value} localBadge={state.localBadge.value} />
      <ModelProgressLine />
      <div ref={list} class="cv-message-list" role="log" aria-label="Conversation" tabIndex={0}>
        <ConversationEntries messages={messages} from={from} live={state.live} list={list} loading={loading} />
      </div>
      <QueuedQuestions queued={state.queued.value} onCancel={(id) => void session.cancelQueued(id)} />
      {messages.length <= 1 && !loading && <StarterChips onSend={send} />}
      <InputBar loading={loading} onSend={send} onTyping={() => session.prepareToSend()} onStop={() => session.stop()} onCamera={() => void session.scanDocument()} onOpenTab={openTab} />
    </div>
  );
}
