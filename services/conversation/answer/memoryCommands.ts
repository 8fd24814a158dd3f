// What the user asks the assistant to remember, forget or keep private, and
// the bullets of an answer that confirms it saved something. Each command
// removes its trigger words (in any letter case) and keeps the trimmed rest.

const REMEMBER_TRIGGERS = [
  'запомни',
  'remember',
  'сохрани',
  'save this',
  'запиши',
  'факт',
  'заметь',
  'note that',
  'не забудь',
  "don't forget",
  'memo',
  'записать',
];
const REMEMBER_REMOVALS = [
  'запомни',
  'запиши',
  'сохрани',
  'заметь',
  'не забудь',
  'факт',
  'обо мне',
  'про меня',
  'новый',
  'что',
  'remember',
  'save this',
  'note that',
  "don't forget",
  'memo',
];
const FORGET_TRIGGERS = ['забудь', 'forget'];
const FORGET_REMOVALS = ['забудь', 'forget', 'это', 'this', 'про', 'about'];
const PRIVATE_TRIGGERS = ['приватное', 'private', 'секретное', 'secret'];
const PRIVATE_REMOVALS = ['это', 'this', 'приватное', 'private', 'секретное', 'secret'];
const CONFIRMATION_WORDS = ['записано', 'запомнил', 'сохранил', 'saved', 'noted', "i'll remember"];

function containsAny(text: string, words: readonly string[]): boolean {
  const lowered = text.toLowerCase();
  return words.some((word) => lowered.includes(word));
}

function escapeForPattern(word: string): string {
  return word.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
}

/** `text` with every occurrence of each word removed, in list order, then trimmed. */
function withoutWords(text: string, words: readonly string[]): string {
  let rest = text;
  for (const word of words) rest = rest.replace(new RegExp(escapeForPattern(word), 'giu'), '');
  return rest.trim();
}

/** A rest counts when it is longer than 2 characters. */
function meaningful(rest: string): boolean {
  return Array.from(rest).length > 2;
}

/**
 * What to append to MEMORY.md for a remember request: the rest when it is
 * long enough (`fromRest`), else the whole text; null when `text` asks for nothing.
 */
export function rememberText(text: string): { text: string; fromRest: boolean } | null {
  if (!containsAny(text, REMEMBER_TRIGGERS)) return null;
  const rest = withoutWords(text, REMEMBER_REMOVALS);
  return meaningful(rest) ? { text: rest, fromRest: true } : { text, fromRest: false };
}

/** The query of a forget request, or null when `text` is none or its rest is too short. */
export function forgetQuery(text: string): string | null {
  if (!containsAny(text, FORGET_TRIGGERS)) return null;
  const rest = withoutWords(text, FORGET_REMOVALS);
  return meaningful(rest) ? rest : null;
}

/** The query of a private request, or null when `text` is none or its rest is too short. */
export function privateQuery(text: string): string | null {
  if (!containsAny(text, PRIVATE_TRIGGERS)) return null;
  const rest = withoutWords(text, PRIVATE_REMOVALS);
  return meaningful(rest) ? rest : null;
}

/**
 * The bulleted lines of an answer that says it saved something ("Noted!"):
 * the text after each "-", "•" or "·" and its whitespace, trimmed, kept when
 * longer than 3 and shorter than 200 characters. None when the answer
 * confirms nothing.
 */
export function confirmedBullets(answer: string): string[] {
  if (!containsAny(answer, CONFIRMATION_WORDS)) return [];
  const bullets: string[] = [];
  for (const match of answer.matchAll(/[-•·]\s+(.+)/g)) {
    const item = (match[1] ?? '').trim();
    const length = Array.from(item).length;
    if (length > 3 && length < 200) bullets.push(item);
  }
  return bullets;
}

export function forgetLogText(count: number, rest: string): string {
  return `Memory forget: removed ${count} entries matching "${rest}"`;
}

export function forgetConfirmationText(count: number, rest: string): string {
  return `🗑️ Забыл ${count} записей про "${rest}"`;
}

export function privateLogText(rest: string): string {
  return `Memory marked private: "${rest}"`;
}
