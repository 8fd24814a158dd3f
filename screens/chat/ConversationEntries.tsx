// The entries of the conversation, and at its end, while an answer is
// produced, the typing indicator until the first piece and then the growing
// answer, drawn at most once per frame. The growing answer is keyed like the
// entry it becomes, so its bubble and parts stay on screen when it is done.
import type { ReadonlySignal } from '@preact/signals';
import { useEffect, useLayoutEffect, useRef, useState } from 'preact/hooks';
import type { DisplayMessage } from '../../services/conversation/answer/entries';
import { MessageBubble } from './MessageBubble';
import { followOncePerFrame } from './oncePerFrame';
import { TypingIndicator } from './TypingIndicator';

/** Within this distance of its end the list counts as scrolled to the end. */
const FOLLOW_SLACK_PX = 48;

/**
 * The answer that is arriving, at most once per drawn frame (oncePerFrame.ts):
 * pieces that come faster are drawn together. Its end is passed on at once,
 * in the same redraw that adds the finished entry.
 */
function useLiveEntry(live: ReadonlySignal<DisplayMessage | null>): DisplayMessage | null {
  const [drawn, setDrawn] = useState<DisplayMessage | null>(live.peek());
  useEffect(() => followOncePerFrame(live, setDrawn), [live]);
  return live.peek() === null ? null : drawn;
}

/**
 * Keeps the end of the list in sight while an answer grows, unless the user
 * has scrolled up to read: following stops until they come back down.
 * The growing answer's row is watched for size changes: the browser reports
 * them after laying out the frame and before painting it, so the scroll
 * lands in the same frame as the text and reads a layout that is already
 * done. Reading the list's height right after the answer's text is replaced
 * would lay the whole list out once more on every frame.
 */
function useFollowEnd(list: { current: HTMLElement | null }, growing: unknown): void {
  const atEnd = useRef(true);
  const watcher = useRef<{ observer: ResizeObserver; row: Element | null } | null>(null);
  useEffect(() => {
    const element = list.current;
    if (!element) return;
    const onScroll = () => {
      atEnd.current = element.scrollHeight - element.scrollTop - element.clientHeight < FOLLOW_SLACK_PX;
    };
    element.addEventListener('scroll', onScroll, { passive: true });
    return () => element.removeEventListener('scroll', onScroll);
  }, [list]);
  useEffect(
    () => () => {
      watcher.current?.observer.disconnect();
      watcher.current = null;
    },
    [],
  );
  useLayoutEffect(() => {
    const element = list.current;
    if (!element) return;
    if (typeof ResizeObserver === 'undefined') {
      if (growing !== null && atEnd.current) element.scrollTop = element.scrollHeight;
      return;
    }
    watcher.current ??= {
      observer: new ResizeObserver(() => {
        if (atEnd.current) element.scrollTop = element.scrollHeight;
      }),
      row: null,
    };
    const watching = watcher.current;
    // While an answer grows it is the list's last row; between answers nothing is followed.
    const row = growing === null ? null : element.lastElementChild;
    if (row === watching.row) return;
    watching.observer.disconnect();
    watching.row = row;
    // Watching starts with a report of the row's first size: the first piece is followed too.
    if (row) watching.observer.observe(row);
  }, [list, growing]);
}

/** Keys for the list: entry ids, made unique where stored records share a millisecond. */
function keysOf(entries: readonly DisplayMessage[]): string[] {
  const seen = new Map<string, number>();
  return entries.map((entry) => {
    const n = seen.get(entry.id) ?? 0;
    seen.set(entry.id, n + 1);
    return n === 0 ? entry.id : `${entry.id}#${n}`;
  });
}

interface ConversationEntriesProps {
  messages: readonly DisplayMessage[];
  /** How many of the oldest entries are not on screen yet. */
  from: number;
  live: ReadonlySignal<DisplayMessage | null>;
  /** The scrolling conversation list. */
  list: { current: HTMLElement | null };
  loading: boolean;
}

export function ConversationEntries({ messages, from, live, list, loading }: ConversationEntriesProps) {
  const arriving = useLiveEntry(live);
  useFollowEnd(list, arriving);
  const keys = keysOf(messages);
  // One list for both, so that the growing answer and the entry it becomes meet under one key.
  const bubbles = messages.slice(from).map((entry, i) => <MessageBubble key={keys[from + i]} entry={entry} newest={from + i === messages.length - 1} />);
  if (arriving) bubbles.push(<MessageBubble key={arriving.id} entry={arriving} live />);
  return (
    <>
      {bubbles}
      {!arriving && loading && <TypingIndicator />}
    </>
  );
}
