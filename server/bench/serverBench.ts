// `make bench`: corvanta-server on loopback. Prints requests per second and
// p50/p99 latencies for 2,000 votes (200 at a time, 500 users) and for 200
// concurrent streamed answers through a slow fake upstream. Printed, never asserted.
import { startFakeService } from '../../testing/fakeService';
import { replyStream, sse } from '../../testing/fakeStreamingServer';
import { startServer } from '../tests/serverProcess';

function percentile(sorted: number[], p: number): number {
  return sorted[Math.min(sorted.length - 1, Math.floor((sorted.length * p) / 100))] ?? 0;
}

async function measure(label: string, count: number, concurrency: number, one: (i: number) => Promise<void>): Promise<void> {
  const latencies: number[] = [];
  let next = 0;
  const started = performance.now();
  await Promise.all(
    Array.from({ length: concurrency }, async () => {
      while (next < count) {
        const i = next++;
        const t0 = performance.now();
        await one(i);
        latencies.push(performance.now() - t0);
      }
    }),
  );
  const seconds = (performance.now() - started) / 1000;
  latencies.sort((a, b) => a - b);
  console.log(
    `${label}: ${count} requests, ${concurrency} at a time: ${(count / seconds).toFixed(0)} req/s, ` +
      `p50 ${percentile(latencies, 50).toFixed(1)} ms, p99 ${percentile(latencies, 99).toFixed(1)} ms`,
  );
}

const upstream = await startFakeService();
const server = await startServer({
  upstream: { kind: 'openai-compatible', baseUrl: upstream.url, model: 'slow', workers: 64 },
  limits: { perUserPerMinute: 0, perAddressPerMinute: 0, freeAnswersPerAddressPerDay: 0, freeAnswersPerDay: 0 },
});
try {
  await measure('votes (SQLite, every vote synced to disk)', 2000, 200, async (i) => {
    const response = await fetch(`${server.url}/api/integrations/notion/vote`, {
      method: 'POST',
      body: JSON.stringify({ userId: `device-${i % 500}`, action: 'vote' }),
    });
    await response.arrayBuffer();
  });
  await measure('integrations list', 2000, 200, async () => {
    await (await fetch(`${server.url}/api/integrations`)).arrayBuffer();
  });
  const body = [...['One ', 'piece ', 'at ', 'a ', 'time.'].map((piece) => sse({ choices: [{ delta: { content: piece } }] })), 'data: [DONE]\n\n'];
  upstream.answer((request, response) => replyStream(body)(request, response));
  await measure('streamed answers (upstream ~75 ms per answer)', 200, 200, async () => {
    const response = await fetch(`${server.url}/api/chat`, {
      method: 'POST',
      body: JSON.stringify({ messages: [{ role: 'user', content: 'Hi' }], stream: true }),
    });
    await response.text();
  });
} finally {
  await server.stop();
  await upstream.close();
}
