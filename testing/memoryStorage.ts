// A faithful in-memory Storage for tests that run outside a browser. It keeps
// WebKit's accounting: 5 MiB per origin over keys and values, where a text
// holding any character outside Latin-1 counts two bytes per character. A
// refused write throws a QuotaExceededError DOMException and changes nothing.
// Named-property access (storage.foo) is not modelled; use the methods.

export const WEBKIT_QUOTA_BYTES = 5 * 1024 * 1024;

/** Bytes a text takes against the quota: one per character in Latin-1, two otherwise. */
export function storedSize(text: string): number {
  for (let i = 0; i < text.length; i++) {
    if (text.charCodeAt(i) > 0xff) return text.length * 2;
  }
  return text.length;
}

export class MemoryStorage implements Storage {
  [name: string]: unknown;
  readonly #items = new Map<string, string>();
  readonly #quota: number;
  #used = 0;

  constructor(quotaBytes: number = WEBKIT_QUOTA_BYTES) {
    this.#quota = quotaBytes;
  }

  get length(): number {
    return this.#items.size;
  }

  /** Bytes counted against the quota so far. */
  get usedBytes(): number {
    return this.#used;
  }

  key(index: number): string | null {
    const i = Math.trunc(Number(index));
    if (!(i >= 0 && i < this.#items.size)) return null;
    let n = 0;
    for (const key of this.#items.keys()) {
      if (n++ === i) return key;
    }
    return null;
  }

  getItem(key: string): string | null {
    return this.#items.get(String(key)) ?? null;
  }

  setItem(key: string, value: string): void {
    const k = String(key);
    const v = String(value);
    const old = this.#items.get(k);
    // A new key adds its own size; an existing one trades its old value for the new.
    const next = old === undefined ? this.#used + storedSize(k) + storedSize(v) : this.#used - storedSize(old) + storedSize(v);
    if (next > this.#quota) {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    }
    this.#items.set(k, v);
    this.#used = next;
  }

  removeItem(key: string): void {
    const k = String(key);
    const old = this.#items.get(k);
    if (old === undefined) return;
    this.#items.delete(k);
    this.#used -= storedSize(k) + storedSize(old);
  }

  clear(): void {
    this.#items.clear();
    this.#used = 0;
  }
}

export function createMemoryStorage(quotaBytes?: number): Storage {
  return new MemoryStorage(quotaBytes);
}
