// Search over the activity log and the periodic digest of it (dailyDigest.ts).
// Search is not built yet and finds nothing; its caller already handles that,
// so a real version can replace it alone.

/** One search hit, in the shape the settings screen shows. */
export interface RawSearchResult {
  ts: string;
  type: string;
  content: string;
}

export function searchRaw(_query: string): Promise<RawSearchResult[]> {
  return Promise.resolve([]);
}

export { runAutoDigest } from './dailyDigest';
