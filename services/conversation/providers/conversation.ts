// Shaping a conversation for the services: every entry reduced to role and
// content, and the system text taken out where a service wants it apart.
import type { ChatMessage } from './types';

/** Each entry reduced to exactly `role` and `content`, in order. */
export function plainMessages(messages: readonly ChatMessage[]): ChatMessage[] {
  return messages.map(({ role, content }) => ({ role, content }));
}

/**
 * The first "system" entry's text (empty when there is none, `hasSystem`
 * false) and the other entries with every "system" entry removed.
 */
export function splitSystem(messages: readonly ChatMessage[]): {
  system: string;
  hasSystem: boolean;
  rest: ChatMessage[];
} {
  const first = messages.find((message) => message.role === 'system');
  return {
    system: first?.content ?? '',
    hasSystem: first !== undefined,
    rest: messages.filter((message) => message.role !== 'system'),
  };
}
