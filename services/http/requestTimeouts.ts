// How long each kind of outside request may take before it is given up, so
// that no answer, search or sync can hang the chat for ever. Tests shorten
// them with configureRequestTimeouts() to reach the time-out paths quickly.

export interface RequestTimeouts {
  /**
   * A whole, non-streamed answer of up to 4096 tokens from a provider; for a
   * streamed one, the wait for its head and the longest silence within it.
   */
  provider: number;
  /** The hosted proxy, which relays to a provider in turn. */
  proxy: number;
  /** A whole answer from the user's private server (often a CPU-bound local model); for a streamed one, as `provider`. */
  privateServer: number;
  /** The private server's model list, asked when no model is named. */
  privateServerModels: number;
  webSearch: number;
  knowledge: number;
  /** The settings screen's one tiny request that checks a provider key. */
  keyCheck: number;
  /** Each request to the account service (sign-in, session, cloud copies). */
  account: number;
  /** The hosted integrations list and its votes and suggestions. */
  integrations: number;
}

// A non-streamed answer of 4096 tokens takes up to about two minutes at the
// slower providers' output rates; the native local chat command uses the same
// bound. Searches sit on the path of every online answer, so they get little.
const DEFAULTS: Readonly<RequestTimeouts> = Object.freeze({
  provider: 120_000,
  proxy: 120_000,
  privateServer: 120_000,
  privateServerModels: 5_000,
  webSearch: 10_000,
  knowledge: 10_000,
  keyCheck: 15_000,
  account: 20_000,
  integrations: 10_000,
});

let active: Readonly<RequestTimeouts> = DEFAULTS;

/** The time-outs in effect, in milliseconds. */
export function getRequestTimeouts(): Readonly<RequestTimeouts> {
  return active;
}

/** Replaces the time-outs with the defaults changed by `overrides` (tests). */
export function configureRequestTimeouts(overrides: Partial<RequestTimeouts> = {}): Readonly<RequestTimeouts> {
  const next: RequestTimeouts = { ...DEFAULTS };
  for (const [name, value] of Object.entries(overrides) as [keyof RequestTimeouts, unknown][]) {
    if (!(name in DEFAULTS)) throw new TypeError(`configureRequestTimeouts: unknown time-out ${name}`);
    if (typeof value !== 'number' || !Number.isFinite(value) || value <= 0) {
      throw new TypeError(`configureRequestTimeouts: ${name} must be a positive number of milliseconds`);
    }
    next[name] = value;
  }
  active = Object.freeze(next);
  return active;
}
