// The pieces of a conversation sent for an answer: the context texts that
// ground the system prompt, and the recent history entries that go along.
import { buildSystemPrompt } from '../prompt';
import type { ChatMessage } from '../providers';
import { buildPersonalityContext, buildProfileContext } from '../../facts/profile';
import { buildMemoryContext } from '../../memory/memory';
import type { DisplayMessage } from './entries';

/** The result of a context builder, or the empty text when it fails. */
export async function orEmpty(build: () => Promise<string>): Promise<string> {
  try {
    return await build();
  } catch {
    return '';
  }
}

export interface Contexts {
  memory: string;
  profile: string;
  personality: string;
}

export async function gatherContexts(): Promise<Contexts> {
  const memory = await orEmpty(() => buildMemoryContext());
  const profile = await orEmpty(buildProfileContext);
  const personality = await orEmpty(buildPersonalityContext);
  return { memory, profile, personality };
}

function asChat(entry: DisplayMessage): ChatMessage {
  return { role: entry.role, content: entry.content };
}

/**
 * Of the last `count` entries, the real exchange for a local model: user and
 * assistant entries, without the app's own replies ("corvanta", "system").
 */
export function localHistory(history: readonly DisplayMessage[], count: number): ChatMessage[] {
  return history
    .slice(-count)
    .filter((entry) => (entry.role === 'user' || entry.role === 'assistant') && entry.model !== 'system' && entry.model !== 'corvanta')
    .map(asChat);
}

/** Of the last 10 entries, every one with a role and some content (the app's own replies go along). */
export function onlineHistory(history: readonly DisplayMessage[]): ChatMessage[] {
  return history
    .slice(-10)
    .filter((entry) => Boolean(entry.role) && entry.content !== '')
    .map(asChat);
}

/** A local route's conversation: the system prompt, the last `count` entries of the real exchange, the message. */
export async function localConversation(text: string, history: readonly DisplayMessage[], count: number): Promise<ChatMessage[]> {
  const { memory, profile, personality } = await gatherContexts();
  return [{ role: 'system', content: buildSystemPrompt(memory, profile, personality) }, ...localHistory(history, count), { role: 'user', content: text }];
}
