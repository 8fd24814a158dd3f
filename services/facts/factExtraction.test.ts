import { createHash } from 'node:crypto';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, test, vi } from 'vitest';
import { configureServices } from '../../platform/config';
import { setFixedClock } from '../../platform/clock';
import { setSetting } from '../../storage/sqlite';
import { resetStore, useFreshStore } from '../../testing/freshStore';
import { EXTRACTION_PROMPT } from './extractionPrompt';
import { extractFactsInBackground, extractFactsWithAI, parseExtractionReply, shouldExtractFacts } from './facts';
import { readFile } from '../memory/memory';
import { replyJson, startFakeService, type FakeService } from '../../testing/fakeService';

const sha256 = (text: string) => createHash('sha256').update(text, 'utf8').digest('hex');

/** A Gemini generateContent reply whose answer text is `text`. */
const gemini = (text: string) => replyJson({ candidates: [{ content: { parts: [{ text }] } }] });

const RESULT = { preferences: ['likes green tea'], decisions: [], facts: [], tasks: [], contacts: [] };

let google: FakeService;
let proxy: FakeService;

beforeAll(async () => {
  [google, proxy] = await Promise.all([startFakeService(), startFakeService()]);
  configureServices({ geminiBaseUrl: google.url, proxyBaseUrl: proxy.url });
});

afterAll(async () => {
  configureServices();
  await Promise.all([google.close(), proxy.close()]);
});

beforeEach(() => {
  useFreshStore();
  setFixedClock('2025-03-01T10:00:00.000Z');
  google.reset();
  proxy.reset();
  vi.spyOn(console, 'warn').mockImplementation(() => undefined);
});

afterEach(() => {
  vi.restoreAllMocks();
  resetStore();
});

describe('shouldExtractFacts', () => {
  test.each([
    [14, 49, false],
    [15, 0, true],
    [0, 50, true],
    [14, 50, true],
    [0, 0, false],
  ])('a %i-character message with a %i-character answer → %s', (userLength, answerLength, expected) => {
    expect(shouldExtractFacts('u'.repeat(userLength), 'a'.repeat(answerLength))).toBe(expected);
  });
});

describe('parseExtractionReply', () => {
  test.each([
    ['bare JSON', '{"preferences":["likes green tea"],"decisions":[],"facts":[],"tasks":[],"contacts":[]}'],
    ['a code fence', '```json\n' + JSON.stringify(RESULT, null, 2) + '\n```'],
    ['prose around it', `Here is what I found:\n${JSON.stringify(RESULT)}\nHope that helps!`],
  ])('reads the object inside %s', (_name, reply) => {
    expect(parseExtractionReply(reply)).toEqual(RESULT);
  });

  test.each([
    ['no braces', 'Nothing to extract.'],
    ['a closing brace before the opening one', '} nothing {'],
    ['broken JSON', '{"preferences": [}'],
    // From the first "{" to the last "}": trailing prose with a brace spoils the object.
    ['a brace in trailing prose', `${JSON.stringify(RESULT)} and {that}`],
  ])('gives null for %s', (_name, reply) => {
    expect(parseExtractionReply(reply)).toBeNull();
  });
});

describe('extractFactsWithAI', () => {
  test('makes no request at all without a Google key, even for long exchanges', async () => {
    await setSetting('google_api_key', '');
    await expect(extractFactsWithAI('x'.repeat(500), 'y'.repeat(500))).resolves.toBeNull();
    expect(google.requests).toHaveLength(0);
    expect(proxy.requests).toHaveLength(0);
  });

  test('asks Gemini with the extraction prompt and the exchange, the answer cut to 1000 characters', async () => {
    await setSetting('google_api_key', 'g-key');
    google.answer(gemini('```json\n' + JSON.stringify(RESULT) + '\n```'));
    const answer = 'a'.repeat(999) + 'bc';

    await expect(extractFactsWithAI('What tea do I like?', answer)).resolves.toEqual(RESULT);

    const request = google.only();
    // The provider's default model; the key in a header, never in the address.
    expect(request.path).toBe('/v1beta/models/gemini-2.5-flash:generateContent');
    expect(request.headers['x-goog-api-key']).toBe('g-key');
    const body = JSON.parse(request.body) as {
      contents: { role: string; parts: { text: string }[] }[];
      systemInstruction: { parts: { text: string }[] };
    };
    expect(sha256(body.systemInstruction.parts[0]!.text)).toBe(
      '38527e90cc4e643d0944bb2cf06e5b4d108bdb78f9bbacbe5b009ac05fcfd95e',
    );
    expect(body.systemInstruction.parts[0]!.text).toBe(EXTRACTION_PROMPT);
    expect(body.contents).toEqual([
      { role: 'user', parts: [{ text: `User: What tea do I like?\n\nAssistant: ${'a'.repeat(999)}b` }] },
    ]);
    expect(proxy.requests).toHaveLength(0);
  });

  test.each([
    ['the model answers without JSON', () => google.answer(gemini('I found no facts.'))],
    [
      'Gemini and the hosted proxy both fail',
      () => {
        google.answer(replyJson({ error: { message: 'API key not valid' } }, 400));
        proxy.answer(replyJson({ error: 'down' }, 503));
      },
    ],
  ])('gives null when %s', async (_name, arrange) => {
    await setSetting('google_api_key', 'g-key');
    arrange();
    await expect(extractFactsWithAI('What tea do I like?', 'Green tea.')).resolves.toBeNull();
  });
});

describe('extractFactsInBackground', () => {
  test('returns at once and appends what the model found', async () => {
    await setSetting('google_api_key', 'g-key');
    google.answer(gemini(JSON.stringify({ ...RESULT, tasks: ['buy tea'] })));

    expect(extractFactsInBackground('I really like green tea', 'Noted!')).toBeUndefined();

    await vi.waitFor(async () => expect(await readFile('TASKS.md')).toBe('\n\n## 2025-03-01\n- [ ] buy tea'));
    expect(await readFile('MEMORY.md')).toBe('\n\n- [2025-03-01] 🎯 likes green tea');
  });

  test('swallows every failure: a refused write of the memory files, bad arguments', async () => {
    const { storage } = useFreshStore();
    await setSetting('google_api_key', 'g-key');
    google.answer(gemini(JSON.stringify(RESULT)));
    const untyped = extractFactsInBackground as (...args: unknown[]) => void;
    const unhandled: unknown[] = [];
    const recordUnhandled = (reason: unknown): void => {
      unhandled.push(reason);
    };
    process.on('unhandledRejection', recordUnhandled);
    // The store is full: the write of MEMORY.md is refused.
    const refusedWrite = vi.spyOn(storage, 'setItem').mockImplementation(() => {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    });
    try {
      expect(() => untyped(undefined, null)).not.toThrow();
      extractFactsInBackground('I really like green tea', 'Noted!');

      await vi.waitFor(() => expect(refusedWrite).toHaveBeenCalled());
      // Node names a rejection nobody handled once the microtasks of its
      // turn have run; a timer later it has had every chance to.
      await new Promise((resolve) => setTimeout(resolve, 0));
      expect(unhandled).toEqual([]);
    } finally {
      process.off('unhandledRejection', recordUnhandled);
      refusedWrite.mockRestore();
    }
    expect(google.requests).toHaveLength(1);
    expect(await readFile('MEMORY.md')).toBe('');
  });
});
