// The offline handler's own texts. Callers and screens compare some of them,
// so they are fixed data.

export const LOCAL_SYSTEM_PROMPT =
  "You are Corvanta, a helpful AI assistant running 100% locally on the user's device. No internet required.";

export const CALENDAR_TODAY_ANSWER = '📅 Calendar not available offline (no permissions).';
export const CALENDAR_TOMORROW_ANSWER = '📅 Calendar not available offline.';

export const FOUND_IN_HISTORY_HEADING = '🔍 **Found in history:**';

export const RELATED_HEADING = "🔌 **Offline mode** — I can't generate new answers, but found related conversations:";
export const RELATED_FOOTER = '_Your question is queued and will be answered when back online._';

const QUEUED_NOTICE =
  "🔌 **Offline mode** — I can't answer this without internet.\n\n📋 Your question is **queued** ({count} in queue). I'll answer it as soon as we're back online!\n\n💡 **What I can do offline:**\n• \"What time is it?\"\n• \"What's on my calendar today?\"\n• \"Remember that...\" / search memory\n• Search past conversations";

export function queuedNotice(count: number): string {
  return QUEUED_NOTICE.replace('{count}', String(count));
}

export function cachedFooter(age: string): string {
  return `_📦 Cached answer (${age})_`;
}
