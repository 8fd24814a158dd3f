import { afterEach, describe, expect, test, vi } from 'vitest';
import { getBridge, hasNativeShell } from './bridge';

afterEach(() => {
  delete globalThis.__CORVANTA__;
  vi.restoreAllMocks();
});

describe('native bridge detection', () => {
  test('absent object means no native shell, without a warning', () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    expect(getBridge()).toBeNull();
    expect(hasNativeShell()).toBe(false);
    expect(warn).not.toHaveBeenCalled();
  });

  test('a well-formed object is exposed as is', () => {
    globalThis.__CORVANTA__ = Object.freeze({ ipcBase: 'ipc://localhost/', token: 'a1B2c3' });
    expect(getBridge()).toEqual({ ipcBase: 'ipc://localhost/', token: 'a1B2c3' });
    expect(hasNativeShell()).toBe(true);
  });

  test.each([
    [2, 2],
    [0, undefined],
    [-1, undefined],
    [1.5, undefined],
    ['2', undefined],
  ])('cores %j is kept as %j; a bad count leaves the bridge usable', (cores, kept) => {
    globalThis.__CORVANTA__ = Object.freeze({ ipcBase: 'ipc://localhost/', token: 'ab', cores });
    expect(getBridge()?.cores).toBe(kept);
    expect(hasNativeShell()).toBe(true);
  });

  test.each([
    ['null', null],
    ['a string', 'ipc://localhost/'],
    ['no token', { ipcBase: 'ipc://localhost/' }],
    ['an empty token', { ipcBase: 'ipc://localhost/', token: '' }],
    ['a token that is not hex', { ipcBase: 'ipc://localhost/', token: 'abc\r\nX-Evil: 1' }],
    ['a numeric token', { ipcBase: 'ipc://localhost/', token: 1234 }],
    ['a base without trailing slash', { ipcBase: 'ipc://localhost', token: 'ab' }],
    ['a base that is not an address', { ipcBase: 'localhost/', token: 'ab' }],
  ])('%s counts as absent, with one console warning', (_name, value) => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    globalThis.__CORVANTA__ = value;
    expect(getBridge()).toBeNull();
    expect(getBridge()).toBeNull();
    expect(warn).toHaveBeenCalledTimes(1);
    expect(String(warn.mock.calls[0]?.[0])).toContain('malformed native bridge');
  });
});
