// The growing bubble's room comes in whole steps, never less than its text needs.
import { describe, expect, test } from 'vitest';
import { GROWTH_STEP_PX, roomFor } from './roomToGrow';

describe('room for a growing answer', () => {
  test.each([
    ['a first line', 40, GROWTH_STEP_PX],
    ['exactly one step', GROWTH_STEP_PX, GROWTH_STEP_PX],
    ['a pixel more than a step', GROWTH_STEP_PX + 1, 2 * GROWTH_STEP_PX],
    ['a fraction of a pixel more than a step', GROWTH_STEP_PX + 0.25, 2 * GROWTH_STEP_PX],
    ['a long answer', 10 * GROWTH_STEP_PX - 3, 10 * GROWTH_STEP_PX],
  ])('%s: the next whole step at or above the height, so the box grows again only after several lines', (_name, height, room) => {
    expect(roomFor(height)).toBe(room);
    // Measured again at its new height, the bubble keeps its room: the observer does not step again.
    expect(roomFor(room)).toBe(room);
  });
});
