// Page entry for the end-to-end store tests and the store benchmark: the
// store, memory files, activity log and clock, exposed on window so a test
// can drive them against the browser's real local storage. Never part of
// the app's build.
import * as clock from '../platform/clock';
import * as memory from '../services/memory/memory';
import * as rawLog from '../services/memory/rawLog';
import * as store from '../storage/sqlite';
import * as textIndex from '../storage/textIndex';

export const harness = { store, memory, rawLog, clock, textIndex };

export type StoreHarness = typeof harness;

declare global {
  var corvanta: StoreHarness;
}

globalThis.corvanta = harness;
