// The one clock of the interface. Every module that needs the time asks here,
// so tests can stand at any moment (23:30 in a zone behind UTC, a day
// boundary) without touching the real clock.

export type Clock = () => Date;

export interface ClockOptions {
  /**
   * IANA time zone used for local times of day (for example
   * "America/New_York"); the platform's own zone when not given.
   */
  timeZone?: string;
}

const systemClock: Clock = () => new Date();

let clock: Clock = systemClock;
let timeZone: string | undefined;

/** The current moment. */
export function now(): Date {
  const date = clock();
  // A broken test clock must not leak "Invalid Date" into stored records.
  if (!(date instanceof Date) || Number.isNaN(date.getTime())) throw new Error('The clock returned an invalid date');
  return date;
}

/** Milliseconds since 1970-01-01 UTC. */
export function nowMs(): number {
  return now().getTime();
}

/** ISO-8601 UTC with milliseconds and Z, e.g. 2025-03-01T08:15:30.123Z. */
export function isoNow(): string {
  return now().toISOString();
}

/**
 * The UTC day key YYYY-MM-DD: the first ten characters of the ISO time. The
 * day changes at UTC midnight, not at local midnight.
 */
export function dayKey(date: Date = now()): string {
  return date.toISOString().slice(0, 10);
}

/** The local time of day as the platform's locale writes it (14:03:27 or 2:03:27 PM). */
export function localTimeOfDay(date: Date = now()): string {
  return timeZone === undefined ? date.toLocaleTimeString() : date.toLocaleTimeString(undefined, { timeZone });
}

/** The local date as the platform's locale writes it (3/1/2025), in the clock's time zone. */
export function localDate(date: Date = now()): string {
  return timeZone === undefined ? date.toLocaleDateString() : date.toLocaleDateString(undefined, { timeZone });
}

/** The local date and time as the platform's locale writes them (3/1/2025, 14:03:27), in the clock's time zone. */
export function localDateTime(date: Date = now()): string {
  return timeZone === undefined ? date.toLocaleString() : date.toLocaleString(undefined, { timeZone });
}

/** The local hour, 0 to 23, in the clock's time zone. */
export function localHour(date: Date = now()): number {
  if (timeZone === undefined) return date.getHours();
  const hour = new Intl.DateTimeFormat('en-US', { timeZone, hour: 'numeric', hourCycle: 'h23' }).format(date);
  return Number(hour);
}

/** Replaces the clock (tests); `fn` is asked for the time on every call. */
export function setClock(fn: Clock, options: ClockOptions = {}): void {
  if (options.timeZone !== undefined) {
    // Fails here, with the zone's name, rather than at the first log entry.
    new Intl.DateTimeFormat(undefined, { timeZone: options.timeZone });
  }
  clock = fn;
  timeZone = options.timeZone;
}

/** Stands the clock still at one moment (tests). */
export function setFixedClock(at: Date | string | number, options: ClockOptions = {}): void {
  const ms = new Date(at).getTime();
  if (Number.isNaN(ms)) throw new Error(`Not a valid moment for the clock: ${String(at)}`);
  setClock(() => new Date(ms), options);
}

/** Back to the system clock and the platform's time zone. */
export function resetClock(): void {
  clock = systemClock;
  timeZone = undefined;
}
