// Reads a paged record list (the chat history, the activity log) straight
// from a Storage, as the store lays it out: pages under <key>.0, <key>.1, …
// and, before it is moved into pages, the single list of earlier versions
// under <key>. Each function is whole in itself, so a page test can hand it
// to page.evaluate.

/** The keys holding the list, pages in order, then the single list if still there. */
export function storedHistoryKeys(storage: Storage = localStorage, key = 'cv_messages'): string[] {
  const pages: number[] = [];
  let single = false;
  for (let i = 0; i < storage.length; i++) {
    const name = storage.key(i);
    if (name === key) single = true;
    if (name !== null && name.startsWith(`${key}.`) && /^\d+$/.test(name.slice(key.length + 1))) pages.push(Number(name.slice(key.length + 1)));
  }
  const keys = pages.sort((a, b) => a - b).map((n) => `${key}.${n}`);
  return single ? [...keys, key] : keys;
}

/** Every stored record, oldest first, as stored (no cap applied). */
export function storedHistory(storage: Storage = localStorage, key = 'cv_messages'): Record<string, unknown>[] {
  const pages: [number, string][] = [];
  let single: string | null = null;
  for (let i = 0; i < storage.length; i++) {
    const name = storage.key(i);
    if (name === null) continue;
    if (name === key) single = storage.getItem(name);
    if (name.startsWith(`${key}.`) && /^\d+$/.test(name.slice(key.length + 1))) pages.push([Number(name.slice(key.length + 1)), storage.getItem(name) ?? '[]']);
  }
  const texts = pages.sort((a, b) => a[0] - b[0]).map(([, text]) => text);
  if (single !== null) texts.push(single);
  return texts.flatMap((text) => JSON.parse(text) as Record<string, unknown>[]);
}
