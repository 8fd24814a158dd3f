// Long content goes on screen over several frames rather than in one long
// task: a long new answer part by part from its top, a long conversation at
// start-up entry by entry from its newest. Each frame then lays out a few
// thousand characters, and the page keeps answering input meanwhile.
// Scrolling to the end waits until every reveal has ended, or it would stop
// at an end that then moves on.
import { useLayoutEffect, useState } from 'preact/hooks';

/** What one frame puts on screen, in characters of text that still needs rendering. */
export const REVEAL_CHARS_PER_FRAME = 3000;

let inProgress = 0;
let waiting: (() => void)[] = [];

function settleLater(): void {
  // A reveal ends a frame's step and begins the next in one redraw: only a
  // count still at zero after it means that all reveals are over.
  queueMicrotask(() => {
    if (inProgress > 0) return;
    const ready = waiting;
    waiting = [];
    for (const run of ready) run();
  });
}

/** Marks a reveal as under way; the function returned ends it (calling it again does nothing). */
export function beginReveal(): () => void {
  inProgress += 1;
  let ended = false;
  return () => {
    if (ended) return;
    ended = true;
    inProgress -= 1;
    if (inProgress === 0) settleLater();
  };
}

/** Runs `then` once no reveal is under way (at once when none is); the function returned cancels it. */
export function afterReveals(then: () => void): () => void {
  if (inProgress === 0) {
    then();
    return () => undefined;
  }
  waiting.push(then);
  return () => {
    waiting = waiting.filter((run) => run !== then);
  };
}

/**
 * How many of `costs` (the characters each item still needs rendered, in the
 * order they go on screen) fit into one frame from `from` on: at least one.
 */
export function fitInFrame(costs: readonly number[], from: number): number {
  let end = from;
  let budget = REVEAL_CHARS_PER_FRAME;
  while (end < costs.length && (end === from || costs[end]! <= budget)) {
    budget -= costs[end]!;
    end += 1;
  }
  return end;
}

/**
 * The number of items on screen: when `gradual`, the first frame's share at
 * first and one frame's more on each frame after, else all of them. A list
 * that is not gradual (any more) shows everything at once.
 */
export function useRevealedCount(costs: readonly number[], gradual: boolean): number {
  const [shown, setShown] = useState(() => (gradual ? fitInFrame(costs, 0) : costs.length));
  const count = gradual ? Math.min(Math.max(shown, 1), costs.length) : costs.length;
  // A layout effect: the reveal counts as under way from the moment its first
  // share is on the page, before any timer (the scroll's) can run.
  useLayoutEffect(() => {
    if (count >= costs.length) return;
    const end = beginReveal();
    const frame = requestAnimationFrame(() => setShown(fitInFrame(costs, count)));
    return () => {
      cancelAnimationFrame(frame);
      end();
    };
  }, [costs, count]);
  return count;
}
