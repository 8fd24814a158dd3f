import { describe, expect, test } from 'vitest';
import { failureText } from '../../../platform/failure';
import { hintFor } from './hints';

describe('hintFor', () => {
  test.each<[string, string]>([
    ['Anthropic API error', 'Claude seems to be down'],
    // The Claude test comes first, even when "key" is also there.
    ['Anthropic API error: invalid x-api-key', 'Claude seems to be down'],
    ['upstream 529', 'Claude seems to be down'],
    ['OpenAI API error', 'OpenAI is having issues'],
    ['model gpt-4o not found', 'OpenAI is having issues'],
    ['Google AI error', 'Gemini is unavailable'],
    ['gemini quota', 'Gemini is unavailable'],
    ['401 Unauthorized', 'Your API key may be invalid or expired'],
    ['Daily limit reached', 'Rate limit hit'],
    ['Failed to fetch', 'Network issue'],
    ['Request timeout: 127.0.0.1:5 gave no answer within 0.3 s', 'Network issue'],
  ])('%j → %j', (message, words) => {
    expect(hintFor(message)).toContain(words);
    expect(hintFor(message).startsWith('\n\n')).toBe(true);
  });

  test.each(['Backend proxy error', 'NETWORK DOWN', 'anthropic is down'])('%j has no hint (tests are case-sensitive)', (message) => {
    expect(hintFor(message)).toBe('');
  });

  test('the rate hint is one line', () => {
    expect(hintFor('429')).toBe('\n\n⏳ **Rate limit hit.** Wait a minute and try again, or switch to a different AI provider in Settings.');
  });
});

describe('failureText', () => {
  test.each<[unknown, string]>([
    [new Error('Anthropic API error'), 'Anthropic API error'],
    [new Error(''), 'Something went wrong'],
    ['No model loaded', 'No model loaded'],
    [undefined, 'Something went wrong'],
    [{ code: 5 }, 'Something went wrong'],
  ])('%j → %j', (error, message) => {
    expect(failureText(error)).toBe(message);
  });
});
