import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, test } from 'vitest';
import { setFixedClock } from '../../platform/clock';
import { configureServices } from '../../platform/config';
import { configureRequestTimeouts } from '../../services/http/requestTimeouts';
import { getSetting, setSetting } from '../../storage/sqlite';
import { closedPort } from '../../testing/fakeHttpServer';
import { resetStore, useFreshStore } from '../../testing/freshStore';
import { replyJson, replyText, startFakeService, type FakeService } from '../../testing/fakeService';
import { BUILTIN_INTEGRATIONS } from './builtinIntegrations';
import { createIntegrationsModel, type IntegrationsModel } from './integrationsModel';

let service: FakeService;

beforeAll(async () => {
  service = await startFakeService();
});
afterAll(() => service.close());

beforeEach(() => {
  service.reset();
  useFreshStore();
  setFixedClock('2025-03-01T08:15:30.123Z');
  configureServices({ proxyBaseUrl: service.url });
});
afterEach(() => {
  resetStore();
  configureServices();
  configureRequestTimeouts();
});

const names = (model: IntegrationsModel) => model.list.value.map((item) => item.name);
const votesOf = (model: IntegrationsModel) => Object.fromEntries(model.list.value.map((item) => [item.id, item.votes]));
const bodies = () => service.requests.filter((r) => r.method === 'POST').map((r) => ({ path: r.path, body: JSON.parse(r.body) as unknown }));

const hosted = [
  { id: 'a', emoji: '🅰️', name: 'Alpha', description: 'first', votes: 2, status: 'live' },
  { id: 'b', emoji: '🅱️', name: 'Beta', description: 'second', votes: 9, status: 'planned' },
  { id: 'c', emoji: '©️', name: 'Gamma', description: 'third', votes: 2, status: 'in-progress' },
];

describe('loading', () => {
  test('the hosted list is shown as given, sorted by votes with ties in order; stored counts are not applied; hearts follow the local set', async () => {
    service.answer(replyJson({ integrations: hosted }));
    await setSetting('integration_votes', '["c","notion"]');
    await setSetting('integration_vote_counts', '{"a":50}');
    const model = createIntegrationsModel();
    await model.load();

    expect(model.list.value).toEqual([hosted[1], hosted[0], hosted[2]]);
    expect([...model.voted.value]).toEqual(['c', 'notion']);
    expect(model.refreshing.value).toBe(false);
    const request = service.only();
    expect(request).toMatchObject({ method: 'GET', path: '/api/integrations' });
    expect(request.headers['content-type']).toBe('application/json');
  });

  test.each([
    ['an error status', replyJson({ integrations: hosted }, 503)],
    ['an empty list', replyJson({ integrations: [] })],
    ['no list', replyJson({ items: hosted })],
    ['a list of unusable records', replyJson({ integrations: [{ votes: 3 }, 'x'] })],
    ['a body that is not JSON', replyText('<html>')],
  ])('%s gives the fifteen built-ins in order with 0 votes', async (_case, handler) => {
    service.answer(handler);
    const model = createIntegrationsModel();
    await model.load();
    expect(model.list.value).toEqual(BUILTIN_INTEGRATIONS);
    expect(model.voted.value.size).toBe(0);
  });

  test('an unreachable service gives the built-ins with the stored counts and suggestions, sorted', async () => {
    configureServices({ proxyBaseUrl: `http://127.0.0.1:${await closedPort()}` });
    await setSetting('integration_vote_counts', '{"slack":3,"custom_1":1,"email":-4}');
    await setSetting('integration_suggestions', JSON.stringify([{ id: 'custom_1', emoji: '💡', name: 'Linear', description: 'Linear integration', votes: 1, status: 'requested' }]));
    const model = createIntegrationsModel();
    await model.load();
    expect(names(model).slice(0, 3)).toEqual(['Slack', 'Linear', 'Telegram']);
    expect(model.list.value).toHaveLength(16);
    expect(votesOf(model).email).toBe(0);
  });

  test('damaged stored values read as empty', async () => {
    await setSetting('integration_votes', '{oops');
    await setSetting('integration_vote_counts', '[1,2]');
    await setSetting('integration_suggestions', '"x"');
    const model = createIntegrationsModel();
    await model.load();
    expect(model.list.value).toEqual(BUILTIN_INTEGRATIONS);
    expect(model.voted.value.size).toBe(0);
  });
});

describe('voting', () => {
  test('a vote moves Notion up with 1, stores before sending, and a second tap unvotes back to 0', async () => {
    const model = createIntegrationsModel();
    await model.load();
    service.reset();
    let storedWhenSent: unknown = null;
    service.answer(async (_request, response) => {
      storedWhenSent ??= { votes: await getSetting('integration_votes'), counts: await getSetting('integration_vote_counts') };
      response.writeHead(204).end();
    });

    await model.vote('notion');
    expect(names(model)[0]).toBe('Notion');
    expect(votesOf(model).notion).toBe(1);
    expect(model.voted.value.has('notion')).toBe(true);
    expect(storedWhenSent).toMatchObject({ votes: '["notion"]' });
    expect(JSON.parse((storedWhenSent as { counts: string }).counts)).toMatchObject({ notion: 1, telegram: 0 });

    await model.vote('notion');
    // Back to 0; with every count equal the list keeps the order it had.
    expect(votesOf(model)).toEqual(Object.fromEntries(BUILTIN_INTEGRATIONS.map((item) => [item.id, 0])));
    expect(names(model)[0]).toBe('Notion');
    expect(model.voted.value.has('notion')).toBe(false);
    expect(await getSetting('integration_votes')).toBe('[]');

    const userId = await getSetting('device_user_id');
    expect(userId).toMatch(/^u_1740816930123_[0-9a-z]{6}$/);
    expect(bodies()).toEqual([
      { path: '/api/integrations/notion/vote', body: { userId, action: 'vote' } },
      { path: '/api/integrations/notion/vote', body: { userId, action: 'unvote' } },
    ]);
  });

  test('an unvote never takes a count below 0', async () => {
    service.answer(replyJson({ integrations: [{ ...hosted[0], votes: 0 }] }));
    await setSetting('integration_votes', '["a"]');
    const model = createIntegrationsModel();
    await model.load();
    await model.vote('a');
    expect(model.list.value[0]?.votes).toBe(0);
    expect(bodies()).toEqual([{ path: '/api/integrations/a/vote', body: expect.objectContaining({ action: 'unvote' }) as unknown }]);
  });

  test('a hosted id stays one path segment', async () => {
    service.answer(replyJson({ integrations: [{ ...hosted[0], id: '../suggest?x=1' }] }));
    const model = createIntegrationsModel();
    await model.load();
    await model.vote('../suggest?x=1');
    expect(bodies()[0]?.path).toBe('/api/integrations/..%2Fsuggest%3Fx%3D1/vote');
  });

  test('a failed request keeps the local vote', async () => {
    const model = createIntegrationsModel();
    await model.load();
    configureServices({ proxyBaseUrl: `http://127.0.0.1:${await closedPort()}` });
    await model.vote('slack');
    expect(votesOf(model).slack).toBe(1);
    expect(await getSetting('integration_votes')).toBe('["slack"]');
  });
});

describe('suggesting', () => {
  test('"Linear" without a description: shown with 1 vote and a heart, stored, sent with an empty description; the dialog closes empty', async () => {
    const model = createIntegrationsModel();
    await model.load();
    service.reset();
    service.answer(replyJson({ ok: true }));
    model.openDialog();
    model.suggestName.value = '  Linear ';
    model.suggestDescription.value = '   ';

    expect(await model.suggest()).toBe('sent');
    const record = { id: 'custom_1740816930123', emoji: '💡', name: 'Linear', description: 'Linear integration', votes: 1, status: 'requested' };
    expect(model.list.value[0]).toEqual(record);
    expect(model.voted.value.has(record.id)).toBe(true);
    expect(JSON.parse((await getSetting('integration_suggestions')) ?? '')).toEqual([record]);
    expect(JSON.parse((await getSetting('integration_votes')) ?? '')).toEqual([record.id]);
    expect(JSON.parse((await getSetting('integration_vote_counts')) ?? '')).toMatchObject({ [record.id]: 1 });
    const userId = await getSetting('device_user_id');
    expect(bodies()).toEqual([{ path: '/api/integrations/suggest', body: { userId, name: 'Linear', description: '' } }]);
    expect([model.dialogOpen.value, model.suggestName.value, model.suggestDescription.value, model.sending.value]).toEqual([false, '', '', false]);
  });

  test('a blank name stores and sends nothing, and the dialog keeps its text', async () => {
    const model = createIntegrationsModel();
    await model.load();
    service.reset();
    model.openDialog();
    model.suggestName.value = '   ';
    model.suggestDescription.value = 'kept';
    expect(await model.suggest()).toBe('name-required');
    expect(service.requests).toEqual([]);
    expect(await getSetting('integration_suggestions')).toBeNull();
    expect([model.dialogOpen.value, model.suggestDescription.value]).toEqual([true, 'kept']);
  });

  test('the dialog shows "Sending" until the request has ended, and a second submit meanwhile does nothing', async () => {
    const model = createIntegrationsModel();
    await model.load();
    service.reset();
    let release = () => {};
    service.answer((_request, response) => {
      release = () => response.writeHead(500).end();
    });
    model.openDialog();
    model.suggestName.value = 'Zapier';
    const first = model.suggest();
    await expect.poll(() => service.requests.length).toBe(1);
    expect(model.sending.value).toBe(true);
    expect(model.dialogOpen.value).toBe(true);
    model.closeDialog();
    expect(model.dialogOpen.value).toBe(true);
    expect(await model.suggest()).toBe('busy');
    release();
    expect(await first).toBe('sent');
    expect(model.dialogOpen.value).toBe(false);
    expect(service.requests).toHaveLength(1);
  });
});

test('the device identity is created once and sent unchanged with every vote and suggestion', async () => {
  const model = createIntegrationsModel();
  await model.load();
  service.reset();
  service.answer(replyJson({}));
  setFixedClock('2025-03-02T00:00:00.000Z');
  await Promise.all([model.vote('slack'), model.vote('email')]);
  setFixedClock('2025-03-03T00:00:00.000Z');
  model.suggestName.value = 'Linear';
  await model.suggest();
  const ids = bodies().map((entry) => (entry.body as { userId: string }).userId);
  expect(ids).toHaveLength(3);
  expect(new Set(ids)).toEqual(new Set([await getSetting('device_user_id')]));
  expect(ids[0]).toMatch(/^u_1740873600000_[0-9a-z]{6}$/);
});
