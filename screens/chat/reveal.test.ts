// What one frame puts on screen, and the scroll's wait for every reveal to end.
import { describe, expect, test } from 'vitest';
import { REVEAL_CHARS_PER_FRAME, afterReveals, beginReveal, fitInFrame } from './reveal';

const settled = () => new Promise<void>((resolve) => queueMicrotask(resolve));

describe('a frame’s share', () => {
  const B = REVEAL_CHARS_PER_FRAME;
  test.each([
    { costs: [], from: 0, end: 0, why: 'nothing to show' },
    { costs: [B / 2, B / 2, 1], from: 0, end: 2, why: 'items up to the budget' },
    { costs: [B * 3, 1], from: 0, end: 1, why: 'one item over the budget still goes alone' },
    { costs: [1, B * 3], from: 0, end: 1, why: 'an item over what is left waits for the next frame' },
    { costs: [0, 0, B, 0, 1], from: 0, end: 4, why: 'items already rendered cost nothing' },
    { costs: [B, B, B], from: 1, end: 2, why: 'counted from where the last frame stopped' },
    { costs: [B, B], from: 2, end: 2, why: 'all shown already' },
  ])('$why', ({ costs, from, end }) => {
    expect(fitInFrame(costs, from)).toBe(end);
  });
});

describe('waiting for reveals', () => {
  test('runs at once when none is under way, else once the last has ended', async () => {
    const ran: string[] = [];
    afterReveals(() => ran.push('idle'));
    expect(ran).toEqual(['idle']);

    const endFirst = beginReveal();
    const endSecond = beginReveal();
    afterReveals(() => ran.push('after both'));
    endFirst();
    endFirst(); // a second call must not end the other reveal
    await settled();
    expect(ran).toEqual(['idle']);
    endSecond();
    await settled();
    expect(ran).toEqual(['idle', 'after both']);
  });

  test('one frame’s step ending as the next begins does not count as the end', async () => {
    const ran: string[] = [];
    let end = beginReveal();
    afterReveals(() => ran.push('scrolled'));
    end();
    end = beginReveal();
    await settled();
    expect(ran).toEqual([]);
    end();
    await settled();
    expect(ran).toEqual(['scrolled']);
  });

  test('a cancelled wait never runs', async () => {
    const ran: string[] = [];
    const end = beginReveal();
    const cancel = afterReveals(() => ran.push('cancelled'));
    cancel();
    end();
    await settled();
    expect(ran).toEqual([]);
  });
});
