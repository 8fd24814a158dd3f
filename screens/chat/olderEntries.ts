// The older entries of a long conversation go on screen only as the user
// nears them. At start-up the newest go first and older ones follow above
// them, a frame's share at a time, until two screens of them lie above the
// newest screen; more follow as the user scrolls up toward them (wheel,
// keys, touch), or asks with the list's "Show earlier messages" button (a
// screen reader reads without scrolling). What the user sees is kept where
// it is while entries are added above it. A conversation's fifty entries of
// Markdown make thousands of elements, of which a screen shows a few
// hundred; the rest cost memory and layout time without being seen.
import { useEffect, useLayoutEffect, useRef, useState } from 'preact/hooks';
import type { DisplayMessage } from '../../services/conversation/answer/entries';
import { beginReveal, fitInFrame } from './reveal';

/** How many screens of older entries are kept ready above what the user sees. */
const SCREENS_ABOVE = 2;

/**
 * Whether the list wants older entries: less than SCREENS_ABOVE screens of
 * content above its newest screen, or, once it has been scrolled (to its end
 * at start-up, or by the user), less than that above what is in view.
 */
function wantsOlder(element: HTMLElement, scrolled: boolean): boolean {
  const screen = element.clientHeight;
  if (screen === 0) return false; // a hidden tab: nothing to measure against until it is shown
  if (element.scrollHeight < (SCREENS_ABOVE + 1) * screen) return true;
  return scrolled && element.scrollTop < SCREENS_ABOVE * screen;
}

export interface OlderEntries {
  /** How many of the oldest entries are not on screen yet. */
  hidden: number;
  /** Puts the next frame's share of them on screen now (the list's "Show earlier messages" button, for screen readers). */
  showOlder: () => void;
}

export function useOlderEntriesLater(entries: readonly DisplayMessage[], list: { current: HTMLElement | null }): OlderEntries {
  const hidden = useRef(0);
  const drawnCount = useRef(0);
  const anchor = useRef<{ height: number; top: number } | null>(null);
  const scrolled = useRef(false);
  /** The user asked for more by the button: the next share goes on screen wherever the list is. */
  const asked = useRef(false);
  const [, redraw] = useState(0);

  const newestFirst = entries.map((entry) => entry.content.length).reverse();
  if (entries.length - drawnCount.current > 1) {
    // Many entries at once (the stored conversation): the newest frame's share first.
    const fit = fitInFrame(newestFirst, 0);
    if (fit < entries.length - drawnCount.current) hidden.current = entries.length - fit;
  }
  hidden.current = Math.min(hidden.current, Math.max(0, entries.length - 1));
  drawnCount.current = entries.length;
  const waiting = hidden.current;

  // The list asks again when the user scrolls toward the oldest entry shown, or when it is shown or resized.
  useEffect(() => {
    const element = list.current;
    if (!element) return;
    const check = () => {
      if (hidden.current > 0 && wantsOlder(element, scrolled.current)) redraw((n) => n + 1);
    };
    // Scrolled means the start-up scroll to the end is over, or the user scrolls by hand: entries
    // added above the smooth scroll to the end while it runs would stop it short of the end.
    const byHand = () => {
      scrolled.current = true;
    };
    const onScroll = () => {
      if (element.scrollHeight - element.scrollTop - element.clientHeight < 2) scrolled.current = true;
      check();
    };
    const userInput = ['wheel', 'keydown', 'touchmove'] as const;
    for (const type of userInput) element.addEventListener(type, byHand, { passive: true });
    element.addEventListener('scroll', onScroll, { passive: true });
    const resizes = typeof ResizeObserver === 'undefined' ? null : new ResizeObserver(check);
    resizes?.observe(element);
    return () => {
      for (const type of userInput) element.removeEventListener(type, byHand);
      element.removeEventListener('scroll', onScroll);
      resizes?.disconnect();
    };
  }, [list]);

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
      if (!element || !(asked.current || wantsOlder(element, scrolled.current))) {
        end();
        return;
      }
      asked.current = false;
      anchor.current = { height: element.scrollHeight, top: element.scrollTop };
      hidden.current = newestFirst.length - fitInFrame(newestFirst, newestFirst.length - hidden.current);
      redraw((n) => n + 1);
    });
    return () => {
      cancelAnimationFrame(frame);
      end();
    };
  });
  const showOlder = () => {
    asked.current = true;
    scrolled.current = true;
    redraw((n) => n + 1);
  };
  return { hidden: waiting, showOlder };
}
