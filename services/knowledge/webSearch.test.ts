import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, test, vi, type MockInstance } from 'vitest';
import { closedPort } from '../../testing/fakeHttpServer';
import { configureServices } from '../../platform/config';
import { configureRequestTimeouts } from '../http/requestTimeouts';
import { hang, replyJson, replyText, startFakeService, type FakeService } from '../../testing/fakeService';
import { formatSearchResults, searchWeb, type SearchResult } from './webSearch';

let duckduckgo: FakeService;
let warn: MockInstance<typeof console.warn>;

beforeAll(async () => {
  duckduckgo = await startFakeService();
});

afterAll(() => duckduckgo.close());

beforeEach(() => {
  duckduckgo.reset();
  configureServices({ duckduckgoBaseUrl: duckduckgo.url });
  warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
});

afterEach(() => {
  configureServices();
  configureRequestTimeouts();
  vi.restoreAllMocks();
});

const topic = (n: number) => ({ Text: `Topic ${n} - about ${n}`, FirstURL: `https://duckduckgo.com/Topic_${n}`, Icon: { URL: '' } });
const topicResult = (n: number): SearchResult => ({ title: `Topic ${n}`, url: `https://duckduckgo.com/Topic_${n}`, snippet: `Topic ${n} - about ${n}` });
const eightTopics = [1, 2, 3, 4, 5, 6, 7, 8].map(topic);
const infobox = {
  content: [
    { label: 'Population', value: '2,102,650', data_type: 'string' },
    { label: 'Instance of', value: { 'entity-type': 'item', id: 'Q515' }, data_type: 'instance' },
    { label: 'Mayor', value: '', data_type: 'string' },
    { value: 'no label' },
    { label: 'Area', value: 105.4 },
  ],
};

describe('searchWeb', () => {
  test('asks the Instant Answer API with the encoded query and no answer-page markup', async () => {
    duckduckgo.answer(replyJson({}));
    await searchWeb('what is Paris? & more');
    const request = duckduckgo.only();
    expect([request.method, request.path]).toEqual(['GET', '/?q=what%20is%20Paris%3F%20%26%20more&format=json&no_html=1&skip_disambig=1']);
  });

  test.each<[string, unknown, number | undefined, SearchResult[]]>([
    ['no abstract and 8 related topics', { Abstract: '', RelatedTopics: eightTopics }, undefined, [1, 2, 3, 4, 5].map(topicResult)],
    [
      'an infobox beyond the count',
      { AbstractURL: 'https://en.wikipedia.org/wiki/Paris', RelatedTopics: eightTopics, Infobox: infobox },
      undefined,
      [...[1, 2, 3, 4, 5].map(topicResult), { title: 'Quick Facts', url: 'https://en.wikipedia.org/wiki/Paris', snippet: 'Population: 2,102,650\nArea: 105.4' }],
    ],
    [
      'an abstract, topic groups and a topic titled from its head',
      {
        Heading: 'Paris',
        Abstract: 'Paris is the capital of France.',
        AbstractURL: 'https://en.wikipedia.org/wiki/Paris',
        RelatedTopics: [{ Name: 'Places', Topics: [topic(9)] }, { Text: 'Paris - Capital of France', FirstURL: 'https://duckduckgo.com/Paris' }, topic(3), topic(4)],
      },
      3,
      [
        { title: 'Paris', url: 'https://en.wikipedia.org/wiki/Paris', snippet: 'Paris is the capital of France.' },
        { title: 'Paris', url: 'https://duckduckgo.com/Paris', snippet: 'Paris - Capital of France' },
      ],
    ],
    [
      'an abstract without heading or address, and a topic with an empty head',
      { Abstract: 'An abstract.', RelatedTopics: [{ Text: ` - ${'x'.repeat(70)}`, FirstURL: 'https://duckduckgo.com/x' }] },
      5,
      [
        { title: 'the question', url: '', snippet: 'An abstract.' },
        { title: ` - ${'x'.repeat(57)}`, url: 'https://duckduckgo.com/x', snippet: ` - ${'x'.repeat(70)}` },
      ],
    ],
    [
      'a count already passed by the abstract',
      { Heading: 'H', Abstract: 'A.', RelatedTopics: eightTopics, Infobox: { content: [{ label: 'L', value: 'V' }] } },
      0,
      [
        { title: 'H', url: '', snippet: 'A.' },
        { title: 'Quick Facts', url: '', snippet: 'L: V' },
      ],
    ],
    ['mistyped fields', { Abstract: 7, RelatedTopics: 'many', Infobox: { content: 'none' } }, 5, []],
    ['a JSON reply that is no object', null, 5, []],
  ])('%s', async (_name, reply, count, results) => {
    duckduckgo.answer(replyJson(reply));
    await expect(searchWeb('the question', count)).resolves.toEqual({ results, source: 'duckduckgo' });
    expect(warn).not.toHaveBeenCalled();
  });

  test('reads the answer whatever its status', async () => {
    duckduckgo.answer(replyJson({ Heading: 'H', Abstract: 'A.' }, 503));
    await expect(searchWeb('q')).resolves.toEqual({ results: [{ title: 'H', url: '', snippet: 'A.' }], source: 'duckduckgo' });
  });

  test.each<[string, () => Promise<void> | void, RegExp]>([
    ['a reply that is not JSON', () => duckduckgo.answer(replyText('<html>busy</html>', 500, 'text/html')), /JSON/],
    [
      'a refused connection',
      async () => {
        configureServices({ duckduckgoBaseUrl: `http://127.0.0.1:${await closedPort()}` });
      },
      /fetch failed/,
    ],
    [
      'a time-out',
      () => {
        configureRequestTimeouts({ webSearch: 300 });
        duckduckgo.answer(hang);
      },
      /^Request timeout: .* within 0\.3 s$/,
    ],
  ])('%s gives no results and a warning', async (_name, arrange, message) => {
    await arrange();
    await expect(searchWeb('q')).resolves.toEqual({ results: [], source: 'duckduckgo' });
    expect(warn).toHaveBeenCalledWith('Web search failed:', expect.stringMatching(message));
  });
});

describe('formatSearchResults', () => {
  test.each<[string, SearchResult[], string]>([
    ['no results', [], 'No search results found.'],
    [
      'numbered results separated by a blank line',
      [
        { title: 'Paris', url: 'https://a.test/paris', snippet: 'Capital of France' },
        { title: 'Quick Facts', url: '', snippet: 'Population: 2\nArea: 105' },
      ],
      '[1] Paris\nCapital of France\nhttps://a.test/paris\n\n[2] Quick Facts\nPopulation: 2\nArea: 105\n',
    ],
  ])('%s', (_name, results, text) => {
    expect(formatSearchResults({ results, source: 'duckduckgo' })).toBe(text);
  });
});
