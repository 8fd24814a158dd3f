// However fast the pieces of an answer come, it is drawn at most once per
// frame, with the newest text; its end is drawn at once.
import { signal } from '@preact/signals';
import { describe, expect, test } from 'vitest';
import { followOncePerFrame, type FrameClock } from './oncePerFrame';

/** Frames turned by hand: `frame()` runs what was asked for since the last one. */
function handClock() {
  let next = 1;
  let waiting = new Map<number, () => void>();
  const clock: FrameClock = {
    request: (run) => {
      waiting.set(next, run);
      return next++;
    },
    cancel: (id) => void waiting.delete(id),
  };
  return {
    clock,
    pending: () => waiting.size,
    frame: () => {
      const due = waiting;
      waiting = new Map();
      for (const run of due.values()) run();
    },
  };
}

describe('the growing answer, drawn once per frame', () => {
  test('many pieces within one frame are one draw, with the newest text; each frame draws only if something came', () => {
    const live = signal<string | null>(null);
    const frames = handClock();
    const drawn: (string | null)[] = [];
    followOncePerFrame(live, (text) => drawn.push(text), frames.clock);
    drawn.length = 0; // the start, with nothing arriving, draws null
    for (let i = 1; i <= 50; i += 1) live.value = 'x'.repeat(i);
    expect(drawn).toEqual([]);
    expect(frames.pending()).toBe(1);
    frames.frame();
    expect(drawn).toEqual(['x'.repeat(50)]);
    frames.frame();
    expect(drawn).toHaveLength(1);
    live.value = 'y';
    live.value = 'yz';
    frames.frame();
    expect(drawn).toEqual(['x'.repeat(50), 'yz']);
  });

  test('the end is drawn at once and the frame asked for before it draws nothing', () => {
    const live = signal<string | null>(null);
    const frames = handClock();
    const drawn: (string | null)[] = [];
    followOncePerFrame(live, (text) => drawn.push(text), frames.clock);
    drawn.length = 0;
    live.value = 'almost';
    live.value = null;
    expect(drawn).toEqual([null]);
    expect(frames.pending()).toBe(0);
    frames.frame();
    expect(drawn).toEqual([null]);
  });

  test('stopping cancels the frame asked for, and later pieces draw nothing', () => {
    const live = signal<string | null>(null);
    const frames = handClock();
    const drawn: (string | null)[] = [];
    const stop = followOncePerFrame(live, (text) => drawn.push(text), frames.clock);
    drawn.length = 0;
    live.value = 'a';
    stop();
    live.value = 'ab';
    frames.frame();
    expect(drawn).toEqual([]);
    expect(frames.pending()).toBe(0);
  });
});
