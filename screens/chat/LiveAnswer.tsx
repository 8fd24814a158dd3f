// The end of the conversation while an answer is produced: the typing
// indicator until the first piece, then the growing answer, drawn at most
// once per frame. Only this part redraws as pieces arrive; the list above
// and the rest of the screen stay as they are.
import type { ReadonlySignal } from '@preact/signals';
import { useEffect, useLayoutEffect, useRef, useState } from 'preact/hooks';
import type { DisplayMessage } from './displayMessage';
import { MessageBubble } from './MessageBubble';
import { TypingIndicator } from './TypingIndicator';

/** Within this distance of its end the list counts as scrolled to the end. */
const FOLLOW_SLACK_PX = 48;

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

interface LiveAnswerProps {
  live: ReadonlySignal<DisplayMessage | null>;
  /** The scrolling conversation list. */
  list: { current: HTMLElement | null };
  loading: boolean;
}

export function LiveAnswer({ live, list, loading }: LiveAnswerProps) {
  const entry = useLiveEntry(live);
  useFollowEnd(list, entry);
  if (entry) return <MessageBubble key="live" entry={entry} live />;
  return loading ? <TypingIndicator /> : null;
}
