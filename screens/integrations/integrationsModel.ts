// The Integrations screen's state and flows: loading (hosted list, else the
// built-in list with the device's counts and suggestions), voting and
// suggesting. Every change is shown and stored on the device before the
// hosted service is told, and the service's answer is never waited on for
// the shown state.
import { batch, signal } from '@preact/signals';
import { haptic } from '../../platform/haptics';
import { nowMs } from '../../platform/clock';
import { getDeviceUserId } from '../../services/integrations/deviceIdentity';
import { fetchIntegrations, sendSuggestion, sendVote, type Integration } from '../../services/integrations/integrations';
import { BUILTIN_INTEGRATIONS } from './builtinIntegrations';
import { appendSuggestion, readSuggestions, readVoteCounts, readVotedIds, writeVoteCounts, writeVotedIds } from './localVotes';

/** Highest votes first; equal votes keep their order (Array.prototype.sort is stable). */
export function sortByVotes(list: readonly Integration[]): Integration[] {
  return [...list].sort((a, b) => b.votes - a.votes);
}

export type SuggestResult = 'sent' | 'name-required' | 'busy';

export function createIntegrationsModel() {
  const list = signal<Integration[]>([]);
  const voted = signal<ReadonlySet<string>>(new Set());
  const refreshing = signal(false);
  const dialogOpen = signal(false);
  const suggestName = signal('');
  const suggestDescription = signal('');
  const sending = signal(false);

  async function fallbackList(): Promise<Integration[]> {
    const [counts, suggestions] = await Promise.all([readVoteCounts(), readSuggestions()]);
    return [...BUILTIN_INTEGRATIONS, ...suggestions].map((item) => ({ ...item, votes: counts.get(item.id) ?? item.votes }));
  }

  async function load(): Promise<void> {
    voted.value = await readVotedIds().catch(() => new Set<string>());
    const hosted = await fetchIntegrations();
    const shown = hosted ?? (await fallbackList().catch(() => BUILTIN_INTEGRATIONS.map((item) => ({ ...item }))));
    list.value = sortByVotes(shown);
  }

  /** Pull-to-refresh (and its button and F5): loads again with the indicator on; one at a time. */
  async function refresh(): Promise<void> {
    if (refreshing.value) return;
    refreshing.value = true;
    try {
      await load();
    } finally {
      refreshing.value = false;
    }
  }

  async function storeLocally(what: string, write: () => Promise<void>): Promise<void> {
    try {
      await write();
    } catch (error) {
      // A full store keeps the change on screen; the service is still told.
      console.warn(`[Integrations] Could not store ${what}:`, error);
    }
  }

  async function vote(id: string): Promise<void> {
    const userId = await getDeviceUserId();
    const wasVoted = voted.value.has(id);
    const nextVoted = new Set(voted.value);
    if (wasVoted) nextVoted.delete(id);
    else nextVoted.add(id);
    const change = wasVoted ? -1 : 1;
    const nextList = sortByVotes(list.value.map((item) => (item.id === id ? { ...item, votes: Math.max(0, item.votes + change) } : item)));
    batch(() => {
      voted.value = nextVoted;
      list.value = nextList;
    });
    haptic('light');
    await storeLocally('the votes', () => writeVotedIds(nextVoted));
    await storeLocally('the vote counts', () => writeVoteCounts(nextList));
    await sendVote(id, userId, wasVoted ? 'unvote' : 'vote');
  }

  function openDialog(): void {
    dialogOpen.value = true;
  }

  /** Closes the dialog and keeps what was typed. */
  function closeDialog(): void {
    if (!sending.value) dialogOpen.value = false;
  }

  async function suggest(): Promise<SuggestResult> {
    if (sending.value) return 'busy';
    const name = suggestName.value.trim();
    const description = suggestDescription.value.trim();
    if (!name) return 'name-required';
    sending.value = true;
    try {
      const userId = await getDeviceUserId();
      const record: Integration = {
        id: `custom_${nowMs()}`,
        emoji: '💡',
        name,
        description: description || `${name} integration`,
        votes: 1,
        status: 'requested',
      };
      const nextList = sortByVotes([...list.value, record]);
      const nextVoted = new Set(voted.value).add(record.id);
      batch(() => {
        list.value = nextList;
        voted.value = nextVoted;
      });
      await storeLocally('the votes', () => writeVotedIds(nextVoted));
      await storeLocally('the suggestion', () => appendSuggestion(record));
      await storeLocally('the vote counts', () => writeVoteCounts(nextList));
      await sendSuggestion(userId, name, description);
      haptic('success');
      batch(() => {
        suggestName.value = '';
        suggestDescription.value = '';
        dialogOpen.value = false;
      });
      return 'sent';
    } finally {
      sending.value = false;
    }
  }

  return { list, voted, refreshing, dialogOpen, suggestName, suggestDescription, sending, load, refresh, vote, openDialog, closeDialog, suggest };
}

export type IntegrationsModel = ReturnType<typeof createIntegrationsModel>;
