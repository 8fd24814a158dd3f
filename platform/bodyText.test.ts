import { describe, expect, test } from 'vitest';
import { decodeBody, truncateUtf8 } from './bodyText';

const utf8Length = (text: string) => new TextEncoder().encode(text).length;

describe('truncateUtf8', () => {
  test.each([
    ['short text is kept', 'hello', 10, 'hello'],
    ['exactly the limit is kept', 'x'.repeat(200), 200, 'x'.repeat(200)],
    ['ASCII is cut at the limit', 'x'.repeat(250), 200, 'x'.repeat(200)],
    ['a two-byte character across the limit is dropped whole', 'a' + 'é'.repeat(150), 200, 'a' + 'é'.repeat(99)],
    ['a four-byte character across the limit is dropped whole', 'ab' + '😀'.repeat(10), 8, 'ab😀'],
    ['a limit of zero gives the empty text', 'abc', 0, ''],
  ])('%s', (_name, text, limit, expected) => {
    const cut = truncateUtf8(text, limit);
    expect(cut).toBe(expected);
    expect(utf8Length(cut)).toBeLessThanOrEqual(limit);
  });
});

describe('decodeBody', () => {
  test.each([
    ['UTF-8 when no charset is given', [0x63, 0x61, 0x66, 0xc3, 0xa9], 'text/html', 'café'],
    ['the declared charset', [0x63, 0x61, 0x66, 0xe9], 'text/plain; charset=ISO-8859-1', 'café'],
    ['a quoted charset', [0x63, 0x61, 0x66, 0xe9], 'text/plain; charset="latin1"', 'café'],
    ['a byte-order mark over the declared charset', [0xff, 0xfe, 0x68, 0x00, 0x69, 0x00], 'text/plain; charset=utf-8', 'hi'],
    ['a UTF-8 byte-order mark is dropped', [0xef, 0xbb, 0xbf, 0x6f, 0x6b], null, 'ok'],
    ['undecodable bytes as U+FFFD', [0x6f, 0xff, 0x6b], 'text/plain', 'o\uFFFDk'],
    ['an unknown charset as UTF-8', [0xc3, 0xa9], 'text/plain; charset=no-such-charset', 'é'],
  ])('reads %s', (_name, bytes, contentType, expected) => {
    expect(decodeBody(new Uint8Array(bytes), contentType)).toBe(expected);
  });
});
