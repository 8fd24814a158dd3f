// The chat screen: the offline banner, the mode strip, the header, the
// conversation, and the input bar, drawn from the chat session's state.
import { useEffect, useRef } from 'preact/hooks';
import { openTab, useTabFocused } from '../frame/navigation';
import { ChatHeader } from './ChatHeader';
import { ConversationEntries } from './ConversationEntries';
import { onMessagesCleared } from '../../storage/sqlite';
import { createChatSession, type ChatSession } from './chatSession';
import { showClearedConversation } from './chatState';
import { InputBar } from './InputBar';
import { loadMarkdown } from './markdownLoader';
import { ModeStrip } from './ModeStrip';
import { ModelProgressLine } from './ModelProgressLine';
import { OfflineBanner } from './OfflineBanner';
import { QueuedQuestions } from './QueuedQuestions';
import { useOlderEntriesLater } from './olderEntries';
import { afterReveals } from './reveal';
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
  const older = useOlderEntriesLater(messages, list);
  const send = (text: string) => void session.send(text);

  return (
    <div class="cv-chat">
      <OfflineBanner queued={state.queued.value.length} />
      <ModeStrip mode={state.mode.value} />
      <ChatHeader loading={loading} statusLabel={state.statusLabel.value} localBadge={state.localBadge.value} />
      <ModelProgressLine />
      <div ref={list} class="cv-message-list" role="log" aria-label="Conversation" tabIndex={0}>
        {older.hidden > 0 && (
          // For screen readers, which read without scrolling; the keyboard scrolls the list instead.
          <button type="button" class="cv-visually-hidden" tabIndex={-1} onClick={older.showOlder}>
            Show earlier messages
          </button>
        )}
        <ConversationEntries messages={messages} from={older.hidden} live={state.live} list={list} loading={loading} />
      </div>
      <QueuedQuestions queued={state.queued.value} onCancel={(id) => void session.cancelQueued(id)} />
      {messages.length <= 1 && !loading && <StarterChips onSend={send} />}
      <InputBar loading={loading} onSend={send} onTyping={() => session.prepareToSend()} onStop={() => session.stop()} onCamera={() => void session.scanDocument()} onOpenTab={openTab} />
    </div>
  );
}
