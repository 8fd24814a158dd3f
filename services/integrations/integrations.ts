// The integrations wish list on the maker's hosted service: the shared list
// with its vote counts, a vote or unvote, and a suggestion. The service's
// answers are outside input; a list is used only when every field it needs
// has a usable value, and vote/suggest answers are not used at all.
import { getServiceConfig } from '../../platform/config';
import { fetchText } from '../http/outsideFetch';
import { failureText } from '../../platform/failure';
import { pick, textAt } from '../http/replyFields';
import { getRequestTimeouts } from '../http/requestTimeouts';

export const INTEGRATION_STATUSES = ['requested', 'planned', 'in-progress', 'live'] as const;
export type IntegrationStatus = (typeof INTEGRATION_STATUSES)[number];

export interface Integration {
  id: string;
  emoji: string;
  name: string;
  description: string;
  /** A whole number, never below 0. */
  votes: number;
  status: IntegrationStatus;
}

export type VoteAction = 'vote' | 'unvote';

const JSON_HEADERS = { 'Content-Type': 'application/json' };

function serviceUrl(path: string): string {
  return `${getServiceConfig().proxyBaseUrl}/api/integrations${path}`;
}

function isStatus(value: unknown): value is IntegrationStatus {
  return (INTEGRATION_STATUSES as readonly unknown[]).includes(value);
}

/** A whole vote count of 0 or more; anything else counts as 0. */
export function voteCount(value: unknown): number {
  return typeof value === 'number' && Number.isFinite(value) && value > 0 ? Math.floor(value) : 0;
}

/**
 * One record of the service's list, or null when it has no id or name to
 * show. Missing texts read as empty, an unknown status as "requested".
 */
export function integrationFrom(value: unknown): Integration | null {
  const id = textAt(value, 'id');
  const name = textAt(value, 'name');
  if (!id || !name) return null;
  const status = pick(value, 'status');
  return {
    id,
    emoji: textAt(value, 'emoji') ?? '',
    name,
    description: textAt(value, 'description') ?? '',
    votes: voteCount(pick(value, 'votes')),
    status: isStatus(status) ? status : 'requested',
  };
}

/**
 * The hosted list, unsorted, or null when the service cannot be reached,
 * answers with an error status, or has no usable record to offer.
 */
export async function fetchIntegrations(): Promise<Integration[] | null> {
  try {
    const reply = await fetchText(serviceUrl(''), { method: 'GET', headers: JSON_HEADERS }, getRequestTimeouts().integrations);
    if (!reply.ok) return null;
    const records = pick(JSON.parse(reply.text) as unknown, 'integrations');
    if (!Array.isArray(records)) return null;
    const list = records.map(integrationFrom).filter((record): record is Integration => record !== null);
    return list.length > 0 ? list : null;
  } catch (error) {
    console.warn('[Integrations] Using the built-in list:', failureText(error));
    return null;
  }
}

async function post(path: string, body: unknown): Promise<void> {
  try {
    const reply = await fetchText(
      serviceUrl(path),
      { method: 'POST', headers: JSON_HEADERS, body: JSON.stringify(body) },
      getRequestTimeouts().integrations,
    );
    if (!reply.ok) console.warn(`[Integrations] ${path} answered ${reply.status}`);
  } catch (error) {
    // The device already holds the change; the service simply misses it.
    console.warn(`[Integrations] ${path} failed:`, failureText(error));
  }
}

/** Tells the service about a vote or unvote. Never fails. */
export function sendVote(id: string, userId: string, action: VoteAction): Promise<void> {
  // The id may come from the service itself: it must stay one path segment.
  return post(`/${encodeURIComponent(id)}/vote`, { userId, action });
}

/** Tells the service about a suggested integration. Never fails. */
export function sendSuggestion(userId: string, name: string, description: string): Promise<void> {
  return post('/suggest', { userId, name, description });
}
