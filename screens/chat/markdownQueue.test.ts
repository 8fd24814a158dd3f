// The Markdown queue against a hand-driven scheduler and clock: newest first,
// a slice ends once its time is used, finished answers come from the cache.
import { describe, expect, test } from 'vitest';
import { CACHE_SIZE, SLICE_MS, createMarkdownQueue } from './markdownQueue';

function harness(costMs: number) {
  let clock = 0;
  const slices: (() => void)[] = [];
  const rendered: string[] = [];
  const queue = createMarkdownQueue(
    (run) => slices.push(run),
    () => clock,
  );
  const render = (text: string) => {
    clock += costMs;
    rendered.push(text);
    return `<p>${text}</p>`;
  };
  const runSlice = () => slices.shift()?.();
  return { queue, render, rendered, runSlice, pendingSlices: () => slices.length };
}

describe('the Markdown queue', () => {
  test('answers asked for last are rendered first, a slice at a time', () => {
    const h = harness(SLICE_MS / 2);
    const done: string[] = [];
    for (const text of ['oldest', 'middle', 'newest']) expect(h.queue.request(text, h.render, () => done.push(text))).toBeNull();
    h.runSlice();
    expect(h.rendered).toEqual(['newest', 'middle']);
    expect(done).toEqual(['newest', 'middle']);
    expect(h.pendingSlices()).toBe(1);
    h.runSlice();
    expect(h.rendered).toEqual(['newest', 'middle', 'oldest']);
    expect(h.pendingSlices()).toBe(0);
  });

  test('one answer slower than a slice still finishes, alone in its slice', () => {
    const h = harness(SLICE_MS * 5);
    h.queue.request('a', h.render, () => undefined);
    h.queue.request('b', h.render, () => undefined);
    h.runSlice();
    expect(h.rendered).toEqual(['b']);
  });

  test('a finished answer comes from the cache; one asked twice while waiting is rendered once and both are told', () => {
    const h = harness(1);
    const told: number[] = [];
    h.queue.request('same', h.render, () => told.push(1));
    h.queue.request('same', h.render, () => told.push(2));
    h.runSlice();
    expect(h.rendered).toEqual(['same']);
    expect(told).toEqual([1, 2]);
    expect(h.queue.request('same', h.render, () => told.push(3))).toBe('<p>same</p>');
    expect(h.rendered).toEqual(['same']);
  });

  test('a renderer that throws leaves the text, escaped', () => {
    const h = harness(1);
    h.queue.request('<b>x</b>', () => {
      throw new Error('broken');
    }, () => undefined);
    h.runSlice();
    expect(h.queue.request('<b>x</b>', h.render, () => undefined)).toBe('<p style="white-space: pre-wrap">&#60;b&#62;x&#60;/b&#62;</p>');
  });

  test(`the cache keeps the newest ${CACHE_SIZE} answers`, () => {
    const h = harness(0);
    for (let i = 0; i <= CACHE_SIZE; i += 1) {
      h.queue.request(`answer ${i}`, h.render, () => undefined);
      h.runSlice();
    }
    expect(h.queue.request(`answer ${CACHE_SIZE}`, h.render, () => undefined)).not.toBeNull();
    expect(h.queue.request('answer 0', h.render, () => undefined)).toBeNull();
  });
});
