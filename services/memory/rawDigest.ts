// Search over the activity log and the periodic digest of it. The digest is
// not built yet and does nothing; the search lives in rawSearch.ts.
export { searchRaw, type RawSearchResult, type RawSearchScope } from './rawSearch';

export function runAutoDigest(): Promise<void> {
  return Promise.resolve();
}
