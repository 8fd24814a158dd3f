// Merging similar MEMORY.md entries. Not built yet: memory never needs it and
// a run changes nothing. Callers already handle these results, so a real
// version can replace this module alone.

/** Entry counts of MEMORY.md before and after a consolidation. */
export interface ConsolidationResult {
  before: number;
  after: number;
}

export function needsConsolidation(): Promise<boolean> {
  return Promise.resolve(false);
}

/** The entry counts, or null when nothing was consolidated. */
export function consolidateMemory(): Promise<ConsolidationResult | null> {
  return Promise.resolve(null);
}
