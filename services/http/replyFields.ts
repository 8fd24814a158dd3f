// Reading fields out of service replies that may have any shape: a missing
// or mistyped field reads as undefined instead of throwing.

/** The value at `path` inside `value` (object keys or array indexes), or undefined. */
export function pick(value: unknown, ...path: (string | number)[]): unknown {
  let current = value;
  for (const key of path) {
    if (typeof current !== 'object' || current === null) return undefined;
    current = (current as Record<string | number, unknown>)[key];
  }
  return current;
}

export function textAt(value: unknown, ...path: (string | number)[]): string | undefined {
  const found = pick(value, ...path);
  return typeof found === 'string' ? found : undefined;
}

/** A token count: a finite number of 0 or more, else 0. */
export function countAt(value: unknown, ...path: (string | number)[]): number {
  const found = pick(value, ...path);
  return typeof found === 'number' && Number.isFinite(found) && found >= 0 ? found : 0;
}

/** A non-empty error text at `path`, or, where the service sends an object there, its `message`. */
export function errorTextAt(value: unknown, ...path: (string | number)[]): string | undefined {
  const found = pick(value, ...path);
  const text = typeof found === 'string' ? found : textAt(found, 'message');
  return text ? text : undefined;
}
