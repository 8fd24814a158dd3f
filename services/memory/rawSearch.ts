// Search over the activity log: today's entries, or every entry the log
// still keeps (its newest 200), best matches first.
import { dayKey } from '../../platform/clock';
import { searchRawLog } from '../../storage/sqlite';

/** One search hit, in the shape the settings screen shows. */
export interface RawSearchResult {
  ts: string;
  type: string;
  content: string;
}

/** "today": entries of today's UTC day; "all": every entry kept. */
export type RawSearchScope = 'today' | 'all';

export async function searchRaw(query: string, scope: RawSearchScope = 'today'): Promise<RawSearchResult[]> {
  const entries = await searchRawLog(query, scope === 'today' ? dayKey() : undefined);
  return entries.map((entry) => ({
    ts: typeof entry.ts === 'string' ? entry.ts : '',
    type: typeof entry.type === 'string' ? entry.type : '',
    content: typeof entry.content === 'string' ? entry.content : '',
  }));
}
