import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, test } from 'vitest';
import { configureServices } from '../../platform/config';
import { closedPort } from '../../testing/fakeHttpServer';
import { hang, replyJson, replyText, startFakeService, type FakeService } from '../../testing/fakeService';
import { configureRequestTimeouts } from '../http/requestTimeouts';
import { verifyProviderKey } from './verifyProviderKey';

let openai: FakeService;
let gemini: FakeService;

beforeAll(async () => {
  [openai, gemini] = await Promise.all([startFakeService(), startFakeService()]);
});

afterAll(async () => {
  await Promise.all([openai.close(), gemini.close()]);
});

beforeEach(() => {
  openai.reset();
  gemini.reset();
  configureServices({ openaiBaseUrl: openai.url, geminiBaseUrl: gemini.url });
});

afterEach(() => {
  configureServices();
  configureRequestTimeouts();
});

describe('verifyProviderKey', () => {
  test('openai: one tiny chat request with the key as a bearer token', async () => {
    openai.answer(replyJson({ choices: [] }));
    expect(await verifyProviderKey('openai', 'sk-good')).toEqual({ ok: true });
    const request = openai.only();
    expect(request).toMatchObject({ method: 'POST', path: '/v1/chat/completions' });
    expect(request.headers).toMatchObject({ authorization: 'Bearer sk-good', 'content-type': 'application/json' });
    expect(JSON.parse(request.body)).toEqual({ model: 'gpt-4o-mini', max_tokens: 5, messages: [{ role: 'user', content: 'hi' }] });
  });

  test('google: the key travels in the x-goog-api-key header, never in the address', async () => {
    gemini.answer(replyJson({ candidates: [] }));
    expect(await verifyProviderKey('google', 'AIza-secret')).toEqual({ ok: true });
    const request = gemini.only();
    expect(request.path).toBe('/v1beta/models/gemini-2.5-flash:generateContent');
    expect(request.path).not.toContain('AIza-secret');
    expect(request.headers['x-goog-api-key']).toBe('AIza-secret');
    expect(JSON.parse(request.body)).toEqual({ contents: [{ parts: [{ text: 'hi' }] }] });
  });

  test.each([
    ['the service error message', replyJson({ error: { message: 'Incorrect API key provided' } }, 401), 'Incorrect API key provided'],
    ['HTTP status when the body is not JSON', replyText('<html>bad gateway</html>', 502), 'HTTP 502'],
    ['HTTP status when the JSON has no error message', replyJson({ detail: 'nope' }, 403), 'HTTP 403'],
  ])('a failed check reports %s', async (_name, handler, error) => {
    for (const service of [openai, gemini]) service.answer(handler);
    expect(await verifyProviderKey('openai', 'sk-x')).toEqual({ ok: false, error });
    expect(await verifyProviderKey('google', 'AIza-x')).toEqual({ ok: false, error });
  });

  test('no answer: the network failure or the time-out is the error', async () => {
    configureServices({ openaiBaseUrl: `http://127.0.0.1:${await closedPort()}`, geminiBaseUrl: gemini.url });
    const refused = await verifyProviderKey('openai', 'sk-x');
    expect(refused.ok).toBe(false);
    expect(refused.ok ? '' : refused.error).not.toBe('');

    gemini.answer(hang);
    configureRequestTimeouts({ keyCheck: 200 });
    expect(await verifyProviderKey('google', 'AIza-x')).toEqual({ ok: false, error: expect.stringContaining('timeout') as string });
  });
});
