// Assembles the one system prompt that grounds every chat answer: the fixed
// base, then the user's chosen personality, their profile and what the device
// remembers. Synchronous and pure: callers gather the context texts first.
import { SYSTEM_PROMPT } from './systemPromptText';

export { SYSTEM_PROMPT };

type Context = string | null | undefined;

// A failed context builder reaches us as empty text, or from untyped callers as
// null or undefined; all of them mean "no section".
function section(heading: string, body: Context): string {
  return typeof body === 'string' && body.length > 0 ? `\n${heading}\n${body}\n` : '';
}

/**
 * The base prompt followed by the personality, profile and memory sections,
 * in that order (not the argument order). A context counts as present when it
 * has any character at all, blanks included; the base ends with a line break,
 * so each section follows a blank line.
 */
export function buildSystemPrompt(memoryContext: Context, profileContext: Context, personalityContext: Context): string {
  return (
    SYSTEM_PROMPT +
    section('## Your Personality', personalityContext) +
    section('## User Profile', profileContext) +
    section('## User Context (from device memory)', memoryContext)
  );
}
