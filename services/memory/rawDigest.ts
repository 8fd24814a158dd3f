// Search over the activity log (rawSearch.ts) and the periodic digest of it (dailyDigest.ts).
export { searchRaw, type RawSearchResult, type RawSearchScope } from './rawSearch';

export { runAutoDigest } from './dailyDigest';
