import { describe, expect, test } from 'vitest';
import { EventStreamDecoder, type ServerSentEvent } from './eventStream';

const encode = (text: string): Uint8Array => new TextEncoder().encode(text);

/** Decodes `bytes` fed in the pieces that `cuts` (byte offsets) make. */
function decode(bytes: Uint8Array, cuts: number[]): { events: ServerSentEvent[]; cutOff: boolean } {
  const decoder = new EventStreamDecoder();
  const events: ServerSentEvent[] = [];
  let from = 0;
  for (const cut of [...cuts, bytes.length]) {
    events.push(...decoder.push(bytes.subarray(from, cut)));
    from = cut;
  }
  const end = decoder.end();
  return { events: [...events, ...end.events], cutOff: end.cutOff };
}

const cases: [string, string, ServerSentEvent[]][] = [
  [
    'named events, comments and an unnamed event',
    ': keep-alive\n\nevent: ping\ndata: {}\n\nevent: message_start\ndata: {"a":1}\n\ndata: plain\n\n',
    [
      { event: 'ping', data: '{}' },
      { event: 'message_start', data: '{"a":1}' },
      { event: 'message', data: 'plain' },
    ],
  ],
  [
    'line breaks of every kind',
    'event: a\r\ndata: 1\r\n\r\nevent: b\rdata: 2\r\rdata: 3\n\n',
    [
      { event: 'a', data: '1' },
      { event: 'b', data: '2' },
      { event: 'message', data: '3' },
    ],
  ],
  [
    'characters of two, three and four bytes',
    'data: {"text":"é€😀"}\n\ndata: ünï\n\n',
    [
      { event: 'message', data: '{"text":"é€😀"}' },
      { event: 'message', data: 'ünï' },
    ],
  ],
  [
    'data on several lines, without the space, and a field with no colon',
    'data: one\ndata:two\ndata\nid: 7\nretry: 10\n\n',
    [{ event: 'message', data: 'one\ntwo\n' }],
  ],
  ['an event name without data is no event', 'event: lonely\n\ndata: after\n\n', [{ event: 'message', data: 'after' }]],
  ['the last event without its blank line', 'data: 1\n\ndata: 2\n', [
    { event: 'message', data: '1' },
    { event: 'message', data: '2' },
  ]],
];

describe('EventStreamDecoder', () => {
  test.each(cases)('%s, however the bytes are cut', (_name, text, expected) => {
    const bytes = encode(text);
    expect(decode(bytes, [])).toEqual({ events: expected, cutOff: false });
    // Every place a single cut can fall: inside characters, "\r\n" pairs, field names.
    for (let cut = 1; cut < bytes.length; cut += 1) expect(decode(bytes, [cut])).toEqual({ events: expected, cutOff: false });
    // One byte at a time.
    const everyByte = Array.from({ length: bytes.length - 1 }, (_, i) => i + 1);
    expect(decode(bytes, everyByte)).toEqual({ events: expected, cutOff: false });
  });

  test('a stream cut inside a line reports it and drops the half event', () => {
    expect(decode(encode('data: {"a":1}\n\ndata: {"b":2}\ndata: {"c'), [])).toEqual({
      events: [{ event: 'message', data: '{"a":1}' }],
      cutOff: true,
    });
  });

  test('a line that spans many chunks arrives whole', () => {
    const long = 'x'.repeat(100_000);
    const bytes = encode(`data: ${long}\n\n`);
    const cuts = Array.from({ length: 999 }, (_, i) => (i + 1) * 100);
    expect(decode(bytes, cuts).events).toEqual([{ event: 'message', data: long }]);
  });
});
