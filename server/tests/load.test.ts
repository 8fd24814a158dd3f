// Many clients at once on loopback, bounded in count: votes are neither lost
// nor doubled, streamed answers through a slow upstream all complete, and
// the server's memory stays bounded. Speed is measured by `make bench`, not here.
import { readFileSync } from 'node:fs';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startFakeService, type FakeService } from '../../testing/fakeService';
import { replyStream, sse } from '../../testing/fakeStreamingServer';
import { startServer, type RunningServer } from './serverProcess';

const USERS = 500;
const VOTES_PER_USER = 4;
const STREAMS = 200;

function residentKb(pid: number): number {
  const line = readFileSync(`/proc/${pid}/status`, 'utf8')
    .split('\n')
    .find((entry) => entry.startsWith('VmRSS:'));
  return Number(/(\d+)/.exec(line ?? '')?.[1] ?? 0);
}

describe('under load', () => {
  let upstream: FakeService;
  let server: RunningServer;
  beforeAll(async () => {
    upstream = await startFakeService();
    server = await startServer({
      upstream: { kind: 'openai-compatible', baseUrl: upstream.url, model: 'slow', workers: 64 },
      limits: { perUserPerMinute: 0, perAddressPerMinute: 0, freeAnswersPerAddressPerDay: 0, freeAnswersPerDay: 0 },
    });
  });
  afterAll(async () => {
    await server.stop();
    await upstream.close();
  });

  async function vote(user: number, action: 'vote' | 'unvote'): Promise<number> {
    const response = await fetch(`${server.url}/api/integrations/slack/vote`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify({ userId: `device-${user}`, action }),
    });
    await response.arrayBuffer();
    return response.status;
  }

  async function slackVotes(): Promise<number> {
    const { integrations } = (await (await fetch(`${server.url}/api/integrations`)).json()) as { integrations: { id: string; votes: number }[] };
    return integrations.find((item) => item.id === 'slack')!.votes;
  }

  it(`counts ${USERS * VOTES_PER_USER} concurrent votes from ${USERS} users exactly once each, and takes them all back`, async () => {
    const requests = Array.from({ length: USERS * VOTES_PER_USER }, (_, i) => i % USERS);
    const statuses = await Promise.all(requests.map((user) => vote(user, 'vote')));
    expect(statuses.filter((status) => status !== 200)).toEqual([]);
    expect(await slackVotes()).toBe(USERS);
    const undone = await Promise.all(requests.map((user) => vote(user, 'unvote')));
    expect(undone.filter((status) => status !== 200)).toEqual([]);
    expect(await slackVotes()).toBe(0);
  });

  it(`completes ${STREAMS} concurrent streamed answers through a slow upstream, with bounded memory`, async () => {
    const pieces = ['One ', 'piece ', 'at ', 'a ', 'time.'];
    const body = [...pieces.map((piece) => sse({ choices: [{ delta: { content: piece } }] })), 'data: [DONE]\n\n'];
    upstream.answer((request, response) => replyStream(body)(request, response));
    const before = residentKb(server.pid);
    const answers = await Promise.all(
      Array.from({ length: STREAMS }, async () => {
        const response = await fetch(`${server.url}/api/chat`, {
          method: 'POST',
          body: JSON.stringify({ messages: [{ role: 'user', content: 'Hi' }], userId: 'anonymous', deviceId: 'anonymous', tier: 'free', stream: true }),
        });
        return response.text();
      }),
    );
    for (const text of answers) expect(text).toContain('event: done\ndata: {"content":"One piece at a time."');
    expect(upstream.requests).toHaveLength(STREAMS);
    // Every answer is over; what stays is the pools and caches, not the answers.
    expect(residentKb(server.pid) - before).toBeLessThan(64 * 1024);
  });
});
