import { afterEach, expect, test } from 'vitest';
import { dayKey, isoNow, localDate, localHour, localTimeOfDay, now, nowMs, resetClock, setClock, setFixedClock } from './clock';

afterEach(resetClock);

test.each([
  ['23:30 in New York is already the next UTC day', '2025-03-02T04:30:00.000Z', 'America/New_York', '2025-03-02', /^(11:30:00 PM|23:30:00)$/, 23, /^(3\/1\/2025|1\/3\/2025|01\/03\/2025)$/],
  ['00:30 in Berlin is still the previous UTC day', '2025-02-28T23:30:00.000Z', 'Europe/Berlin', '2025-02-28', /^(12:30:00 AM|00:30:00)$/, 0, /^(3\/1\/2025|1\/3\/2025|01\/03\/2025)$/],
  ['the last millisecond of a UTC day', '2025-12-31T23:59:59.999Z', 'UTC', '2025-12-31', /^(11:59:59 PM|23:59:59)$/, 23, /^(12\/31\/2025|31\/12\/2025)$/],
])('%s', (_label, at, timeZone, day, time, hour, date) => {
  setFixedClock(at, { timeZone });
  expect(dayKey()).toBe(day);
  expect(localTimeOfDay()).toMatch(time);
  expect(localHour()).toBe(hour);
  expect(localDate()).toMatch(date);
  expect(isoNow()).toBe(at);
  expect(nowMs()).toBe(Date.parse(at));
});

test('a clock function is asked on every call', () => {
  let ms = 0;
  setClock(() => new Date(ms++));
  expect([nowMs(), nowMs()]).toEqual([0, 1]);
  resetClock();
  expect(nowMs()).toBeGreaterThan(Date.parse('2025-01-01T00:00:00Z'));
});

test.each([
  ['an unknown time zone', () => setFixedClock(0, { timeZone: 'Mars/Olympus' }), RangeError],
  ['a moment that is not a date', () => setFixedClock('yesterday'), /Not a valid moment for the clock: yesterday/],
  ['a clock that returns an invalid date', () => (setClock(() => new Date(Number.NaN)), now()), /The clock returned an invalid date/],
])('refuses %s', (_label, run, error) => {
  expect(run).toThrow(error);
});
