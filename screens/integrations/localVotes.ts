// What the device remembers of the integrations list: the ids the user voted
// for, the counts as last shown, and the user's own suggestions. A damaged
// stored value reads as empty rather than breaking the screen.
import { getSetting, setSetting } from '../../storage/sqlite';
import { integrationFrom, voteCount, type Integration } from '../../services/integrations/integrations';

async function readJson(key: string): Promise<unknown> {
  const stored = await getSetting(key);
  if (stored === null) return undefined;
  try {
    return JSON.parse(stored) as unknown;
  } catch {
    console.warn(`[Integrations] Ignoring a damaged ${key}`);
    return undefined;
  }
}

export async function readVotedIds(): Promise<Set<string>> {
  const value = await readJson('integration_votes');
  return new Set(Array.isArray(value) ? value.filter((id): id is string => typeof id === 'string') : []);
}

export async function readVoteCounts(): Promise<Map<string, number>> {
  const value = await readJson('integration_vote_counts');
  const counts = new Map<string, number>();
  if (typeof value === 'object' && value !== null && !Array.isArray(value)) {
    for (const [id, count] of Object.entries(value)) counts.set(id, voteCount(count));
  }
  return counts;
}

export async function readSuggestions(): Promise<Integration[]> {
  const value = await readJson('integration_suggestions');
  if (!Array.isArray(value)) return [];
  return value.map(integrationFrom).filter((record): record is Integration => record !== null);
}

export function writeVotedIds(voted: ReadonlySet<string>): Promise<void> {
  return setSetting('integration_votes', JSON.stringify([...voted]));
}

export function writeVoteCounts(list: readonly Integration[]): Promise<void> {
  return setSetting('integration_vote_counts', JSON.stringify(Object.fromEntries(list.map((item) => [item.id, item.votes]))));
}

export async function appendSuggestion(record: Integration): Promise<void> {
  const stored = await readSuggestions();
  await setSetting('integration_suggestions', JSON.stringify([...stored, record]));
}
