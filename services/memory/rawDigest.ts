// Search over the activity log and the periodic digest of it. Neither is
// built yet: search finds nothing and the digest does nothing. Callers already
// handle these results, so a real version can replace this module alone.

/** One search hit, in the shape the settings screen shows. */
export interface RawSearchResult {
  ts: string;
  type: string;
  content: string;
}

export function searchRaw(_query: string): Promise<RawSearchResult[]> {
  return Promise.resolve([]);
}

export function runAutoDigest(): Promise<void> {
  return Promise.resolve();
}
