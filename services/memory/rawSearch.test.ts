import { afterEach, beforeEach, expect, test } from 'vitest';
import { setFixedClock } from '../../platform/clock';
import { appendRawLog } from '../../storage/sqlite';
import { resetStore, useFreshStore } from '../../testing/freshStore';
import { searchRaw } from './rawSearch';

beforeEach(async () => {
  useFreshStore();
  setFixedClock('2025-02-28T21:00:00.000Z');
  await appendRawLog({ ts: '2025-02-28T21:00:00.000Z', type: 'user', content: 'Какая погода в Берлине?', intent: 'question', sentiment: 'neutral' });
  setFixedClock('2025-03-01T08:00:00.000Z');
  await appendRawLog({ ts: '2025-03-01T08:00:00.000Z', type: 'assistant', content: 'Weather in Berlin: sunny', model: 'gpt-4o', provider: 'cloud' });
  await appendRawLog({ ts: '2025-03-01T08:00:01.000Z', type: 'error', content: 'Berlin lookup failed' });
});
afterEach(resetStore);

test.each([
  ['today only by default', 'berlin', undefined, [{ ts: '2025-03-01T08:00:01.000Z', type: 'error', content: 'Berlin lookup failed' }, { ts: '2025-03-01T08:00:00.000Z', type: 'assistant', content: 'Weather in Berlin: sunny' }]],
  ['older days when asked', 'БЕРЛИН', 'all' as const, [{ ts: '2025-02-28T21:00:00.000Z', type: 'user', content: 'Какая погода в Берлине?' }]],
  ["an older day's entry is not today's", 'берлин', 'today' as const, []],
])('%s', async (_label, query, scope, found) => {
  expect(await searchRaw(query, scope)).toEqual(found);
});
