// Reads the chat history straight from a Storage, as the store lays it out:
// pages under cv_messages.0, cv_messages.1, … and, before it is moved into
// pages, the single list of earlier versions under cv_messages. Each function
// is whole in itself, so a page test can hand it to page.evaluate.

/** The keys holding the history, pages in order, then the single list if still there. */
export function storedHistoryKeys(storage: Storage = localStorage): string[] {
  const pages: number[] = [];
  let single = false;
  for (let i = 0; i < storage.length; i++) {
    const key = storage.key(i);
    if (key === 'cv_messages') single = true;
    const page = key === null ? null : /^cv_messages\.(\d+)$/.exec(key);
    if (page) pages.push(Number(page[1]));
  }
  const keys = pages.sort((a, b) => a - b).map((n) => `cv_messages.${n}`);
  return single ? [...keys, 'cv_messages'] : keys;
}

/** Every stored record, oldest first, as stored (no cap applied). */
export function storedHistory(storage: Storage = localStorage): Record<string, unknown>[] {
  const pages: [number, string][] = [];
  let single: string | null = null;
  for (let i = 0; i < storage.length; i++) {
    const key = storage.key(i);
    if (key === 'cv_messages') single = storage.getItem(key);
    const page = key === null ? null : /^cv_messages\.(\d+)$/.exec(key);
    if (page) pages.push([Number(page[1]), storage.getItem(key!) ?? '[]']);
  }
  const texts = pages.sort((a, b) => a[0] - b[0]).map(([, text]) => text);
  if (single !== null) texts.push(single);
  return texts.flatMap((text) => JSON.parse(text) as Record<string, unknown>[]);
}
