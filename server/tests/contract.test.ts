// The hosted service against the app's own client modules: what the app
// sends, the server forwards and stores, and what comes back.
import { afterAll, afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { configureServices } from '../../platform/config';
import { chat } from '../../services/conversation/providers';
import { viaOAuthProxy } from '../../services/conversation/providers/anthropic';
import { fetchIntegrations, sendSuggestion, sendVote } from '../../services/integrations/integrations';
import { syncKnowledge } from '../../services/knowledge/knowledge';
import { BUILTIN_INTEGRATIONS } from '../../screens/integrations/builtinIntegrations';
import { hang, replyJson, replyText, startFakeService, type FakeService } from '../../testing/fakeService';
import { resetStore, useFreshStore } from '../../testing/freshStore';
import { post, startServer, type RunningServer } from './serverProcess';

const conversation = [
  { role: 'system' as const, content: 'Be brief.' },
  { role: 'user' as const, content: 'Hello?' },
];

describe('integrations, votes and suggestions', () => {
  let server: RunningServer;
  beforeAll(async () => {
    server = await startServer();
    configureServices({ proxyBaseUrl: server.url });
  });
  afterAll(() => server.stop());

  async function votesOf(id: string): Promise<number | undefined> {
    return (await fetchIntegrations())?.find((item) => item.id === id)?.votes;
  }

  it('starts with the app built-in list, in order, every count 0', async () => {
    const database = process.env.CORVANTA_TEST_POSTGRES_HOST ? '"database":"postgresql"' : '"database":"sqlite"';
    await vi.waitFor(() => expect(server.logs()).toContain(database));
    expect(await fetchIntegrations()).toEqual(BUILTIN_INTEGRATIONS);
  });

  it('counts one vote per user and integration; unvote takes it back', async () => {
    await sendVote('notion', 'device-a', 'vote');
    await sendVote('notion', 'device-a', 'vote');
    expect(await votesOf('notion')).toBe(1);
    await sendVote('notion', 'device-b', 'vote');
    expect(await votesOf('notion')).toBe(2);
    await sendVote('notion', 'device-a', 'unvote');
    await sendVote('notion', 'device-a', 'unvote');
    expect(await votesOf('notion')).toBe(1);
  });

  it.each([
    ['an unknown id', '/api/integrations/nope/vote', { userId: 'u', action: 'vote' }, 404, 'Unknown integration'],
    ['a path trick', '/api/integrations/..%2Fhealthz/vote', { userId: 'u', action: 'vote' }, 404, 'Unknown integration'],
    ['a dot-dot id', '/api/integrations/%2e%2e/vote', { userId: 'u', action: 'vote' }, 404, 'Unknown integration'],
    ['a path with dot segments', '/api/integrations/../healthz/vote', { userId: 'u', action: 'vote' }, 404, 'Unknown integration'],
    ['malformed JSON', '/api/integrations/slack/vote', '{"userId": ', 400, 'The request body is not valid JSON'],
    ['no user id', '/api/integrations/slack/vote', { action: 'vote' }, 400, 'userId must be'],
    ['an unknown action', '/api/integrations/slack/vote', { userId: 'u', action: 'love' }, 400, 'action must be'],
    ['a suggestion without a name', '/api/integrations/suggest', { userId: 'u', name: '  ', description: '' }, 400, 'name must be'],
  ])('refuses %s with a clear error and changes nothing', async (_case, path, body, status, text) => {
    const before = await fetchIntegrations();
    const answer = await post(server.url + path, body);
    expect(answer.status).toBe(status);
    expect((answer.json as { error: string }).error).toContain(text);
    expect(await fetchIntegrations()).toEqual(before);
    expect((await server.admin('suggestions', 'list')).stdout).toBe('');
  });

  it('refuses a body above the size cap with 413', async () => {
    const answer = await post(`${server.url}/api/integrations/suggest`, JSON.stringify({ userId: 'u', name: 'x'.repeat(2_000_000) }));
    expect(answer.status).toBe(413);
    expect((answer.json as { error: string }).error).toContain('too large');
  });

  it('keeps a suggestion for the operator, who can approve it onto the list', async () => {
    await sendSuggestion('device-a', 'Linear', '');
    const [line] = (await server.admin('suggestions', 'list')).stdout.trim().split('\n');
    expect(JSON.parse(line!)).toMatchObject({ id: 1, name: 'Linear', description: '', state: 'pending' });
    expect(line).not.toContain('device-a');
    await server.admin('suggestions', 'approve', '1', 'linear', '📐');
    expect((await fetchIntegrations())?.at(-1)).toEqual({
      id: 'linear',
      emoji: '📐',
      name: 'Linear',
      description: 'Linear integration',
      votes: 0,
      status: 'requested',
    });
  });

  it('answers the app origin with CORS and refuses other web origins', async () => {
    const app = await fetch(`${server.url}/api/integrations`, { headers: { Origin: 'corvanta://localhost' } });
    expect(app.headers.get('access-control-allow-origin')).toBe('corvanta://localhost');
    const preflight = await fetch(`${server.url}/api/chat`, { method: 'OPTIONS', headers: { Origin: 'corvanta://localhost' } });
    expect(preflight.status).toBe(204);
    const other = await fetch(`${server.url}/api/integrations`, { headers: { Origin: 'https://example.com' } });
    expect(other.status).toBe(403);
    expect(other.headers.get('access-control-allow-origin')).toBeNull();
  });
});

describe('the knowledge feed', () => {
  let server: RunningServer;
  beforeAll(async () => {
    server = await startServer();
    configureServices({ knowledgeBaseUrl: server.url });
    useFreshStore();
  });
  afterAll(async () => {
    resetStore();
    await server.stop();
  });

  it('gives a new app the welcome article, then only what changed after its version', async () => {
    expect(await syncKnowledge()).toEqual({ updated: true, newArticles: 1 });
    const article = { id: 7, title: 'Install guide', content: 'How to install', keywords: ['install'], category: 'setup', platform: 'all' };
    const file = `${server.dataDir}/article.json`;
    await import('node:fs').then(({ writeFileSync }) => writeFileSync(file, JSON.stringify([article])));
    await server.admin('knowledge', 'put', file);
    const feed = (await (await fetch(`${server.url}/api/knowledge?since=1`)).json()) as unknown;
    expect(feed).toEqual({ articles: [article], version: 2 });
    expect(await syncKnowledge()).toEqual({ updated: true, newArticles: 1 });
    expect(await syncKnowledge()).toEqual({ updated: false, newArticles: 0 });
  });

  it('refuses a since that is not a whole number, and a bad article file changes nothing', async () => {
    expect((await fetch(`${server.url}/api/knowledge?since=abc`)).status).toBe(400);
    const file = `${server.dataDir}/bad.json`;
    await import('node:fs').then(({ writeFileSync }) => writeFileSync(file, JSON.stringify([{ id: 'x', title: 'T' }])));
    await expect(server.admin('knowledge', 'put', file)).rejects.toThrow(/needs a text "content"/);
    expect(await (await fetch(`${server.url}/api/knowledge?since=2`)).json()).toEqual({ articles: [], version: 2 });
  });
});

describe('the free answer and the account proxy', () => {
  let upstream: FakeService;
  let server: RunningServer;
  const key = 'sk-operator-secret-123';
  beforeAll(async () => {
    upstream = await startFakeService();
    server = await startServer({
      upstream: { kind: 'openai-compatible', baseUrl: upstream.url, model: 'llama3', apiKey: key, timeoutMs: 1500 },
      anthropic: { baseUrl: upstream.url },
      limits: { freeAnswersPerAddressPerDay: 5 },
    });
    configureServices({ proxyBaseUrl: server.url });
  });
  afterEach(() => upstream.reset());
  afterAll(async () => {
    await server.stop();
    await upstream.close();
  });

  it('forwards the conversation to the operator model and answers in AI response form', async () => {
    upstream.answer(replyJson({ model: 'llama3:8b', choices: [{ message: { content: 'Hi there' } }], usage: { total_tokens: 12 } }));
    const answer = await chat(conversation, 'openai');
    expect(answer).toEqual({ content: 'Hi there', model: 'llama3:8b', tokensUsed: 12, provider: 'google' });
    const forwarded = upstream.only();
    expect(forwarded.path).toBe('/v1/chat/completions');
    expect(forwarded.headers.authorization).toBe(`Bearer ${key}`);
    expect(JSON.parse(forwarded.body)).toEqual({ model: 'llama3', messages: conversation, max_tokens: 4096 });
    expect(server.logs()).not.toContain(key);
  });

  it.each([
    ['an HTML page', replyText('<html>oops</html>', 200, 'text/html'), 'The model service sent an answer that could not be read'],
    ['an error status', replyJson({ error: { message: `bad key ${key}` } }, 401), 'The model service failed (status 401)'],
    ['no answer in time', hang, 'The model service did not answer in time'],
  ])('turns %s from the upstream into a clear error the app shows', async (_case, handler, text) => {
    upstream.answer(handler);
    await expect(chat(conversation, 'openai')).rejects.toThrow(text);
    expect(server.logs()).not.toContain(key);
  });

  it('streams the answer as server-sent events when asked', async () => {
    const events = ['Hel', 'lo'].map((piece) => `data: ${JSON.stringify({ choices: [{ delta: { content: piece } }] })}\n\n`);
    upstream.answer(replyText(`${events.join('')}data: [DONE]\n\n`, 200, 'text/event-stream'));
    const response = await fetch(`${server.url}/api/chat`, {
      method: 'POST',
      body: JSON.stringify({ messages: conversation, userId: 'anonymous', deviceId: 'anonymous', tier: 'free', stream: true }),
    });
    expect(response.headers.get('content-type')).toContain('text/event-stream');
    const text = await response.text();
    expect(text).toContain('data: {"text":"Hel"}');
    expect(text).toContain('event: done\ndata: {"content":"Hello","model":"llama3","provider":"openai","tokensUsed":0}');
    expect(JSON.parse(upstream.only().body)).toMatchObject({ stream: true });
  });

  it('forwards an account token to Anthropic and keeps it out of logs and storage', async () => {
    const token = 'sk-ant-oat01-user-token-xyz';
    upstream.answer(replyJson({ model: 'claude-x', content: [{ type: 'text', text: 'From Claude' }], usage: { input_tokens: 3, output_tokens: 4 } }));
    const answer = await viaOAuthProxy(conversation, token, 'claude-x');
    expect(answer).toEqual({ content: 'From Claude', model: 'claude-x', tokensUsed: 7, provider: 'anthropic' });
    const forwarded = upstream.only();
    expect(forwarded.path).toBe('/v1/messages');
    expect(forwarded.headers.authorization).toBe(`Bearer ${token}`);
    expect(JSON.parse(forwarded.body)).toEqual({ model: 'claude-x', max_tokens: 4096, system: 'Be brief.', messages: [conversation[1]] });
    upstream.reset();
    upstream.answer(replyJson({ error: { message: `token ${token} expired` } }, 401));
    await expect(viaOAuthProxy(conversation, token, 'claude-x')).rejects.toThrow('token … expired');
    expect(server.logs()).not.toContain(token);
    const stored = server.storedBytes();
    expect(stored).toContain('Welcome to Corvanta');
    expect(stored).not.toContain(token);
  });

  it('answers 429 with the text the app shows once the daily free answers are used up', async () => {
    upstream.answer(replyJson({ choices: [{ message: { content: 'ok' } }] }));
    const results = [];
    for (let i = 0; i < 6; i += 1) results.push(await post(`${server.url}/api/chat`, { messages: conversation, userId: 'anonymous' }));
    const refused = results.filter((result) => result.status === 429);
    expect(refused.length).toBeGreaterThan(0);
    await expect(chat(conversation, 'openai')).rejects.toThrow("Today's free answers are used up: the daily limit is reached. Try again tomorrow.");
  });
});

describe('without a configured model', () => {
  it('answers 503 "no model configured"', async () => {
    const server = await startServer();
    configureServices({ proxyBaseUrl: server.url });
    try {
      await expect(chat(conversation, 'google')).rejects.toThrow('no model configured');
    } finally {
      await server.stop();
    }
  });
});

describe('rate limits', () => {
  it('refuses a user id, then an address, past its requests per minute with 429 and a text the app hints on', async () => {
    const server = await startServer({ limits: { perUserPerMinute: 2, perAddressPerMinute: 6 } });
    try {
      const vote = (user: string) => post(`${server.url}/api/integrations/email/vote`, { userId: user, action: 'vote' });
      const statuses = [];
      for (const user of ['a', 'a', 'a', 'b', 'b', 'b', 'c']) statuses.push((await vote(user)).status);
      expect(statuses).toEqual([200, 200, 429, 200, 200, 429, 429]);
      const refused = await post(`${server.url}/api/integrations/suggest`, { userId: 'd', name: 'X' });
      expect(refused.status).toBe(429);
      expect((refused.json as { error: string }).error).toContain('rate limit');
      expect(await (await fetch(`${server.url}/healthz`)).json()).toEqual({ status: 'ok' });
    } finally {
      await server.stop();
    }
  });
});
