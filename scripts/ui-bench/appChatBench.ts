// Chat figures in the real app (the benchmark build, which allows
// automation), driven by WebKitWebDriver inside a virtual display. Printed,
// never asserted:
//   - start-up to the first painted frame with an empty chat and with 500
//     stored messages whose newest 50 are answers of mixed Markdown (the
//     difference is what drawing those answers costs);
//   - send → the request arriving at a fake Anthropic API on loopback, with
//     500 stored messages and a 50 KB MEMORY.md;
//   - one 20 KB Markdown answer: from the reply leaving the server to the
//     bubble painted, and the longest gap between two frames meanwhile
//     (WebKit reports no long tasks; a frame gap is what a user feels).
// Usage: npx vite-node scripts/ui-bench/appChatBench.ts <app> [runs]
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { sendJson, startFakeServer } from '../../testing/fakeHttpServer';
import { callCredential, Session, startDriver } from '../../testing/webdriver';

const [app, runsArg] = process.argv.slice(2);
if (!app) throw new Error('usage: appChatBench.ts <app binary> [runs]');
const runs = Number(runsArg ?? 9);
const home = mkdtempSync(join(tmpdir(), 'corvanta-chat-bench-'));
const BIG_MARKER = 'END-OF-THE-BIG-ANSWER';

/** About `bytes` of Markdown with headings, lists, code, a table, links and emphasis. */
function markdown(bytes: number, seed: number): string {
  const blocks: string[] = [];
  for (let i = 0; blocks.join('\n\n').length < bytes; i += 1) {
    const n = seed * 1000 + i;
    blocks.push(
      [
        `## Step ${n}: **plan** the _week_`,
        `Read [the guide ${n}](https://example.com/guide/${n}) and keep \`notes-${n}.md\` close. Ещё немного текста, 日本語も少し 🙂.`,
        `1. Review the *draft* ${n}\n2. Call Anna about **budget**\n3. Ship it`,
        '```ts\nconst total = items.reduce((sum, item) => sum + item.price * item.count, 0);\nconsole.log(total);\n```',
        `| Day | Task | Hours |\n|---|---|---|\n| Mon | Draft ${n} | 2 |\n| Tue | Review | 1 |`,
        `> A quote to remember, number ${n}.`,
      ].join('\n\n'),
    );
  }
  return blocks.join('\n\n');
}

function storedMessages(): string {
  const start = Date.parse('2026-01-01T07:00:00.000Z');
  const records = Array.from({ length: 500 }, (_, i) => {
    const answer = i >= 450 || i % 2 === 1;
    const created = new Date(start + i * 60_000).toISOString();
    return answer
      ? { id: start + i * 60_000, role: 'assistant', content: markdown(600, i), model: 'claude-test', model_type: 'online', tokens_used: 40, created_at: created }
      : { id: start + i * 60_000, role: 'user', content: `Question ${i}: what should I do next about the plan?`, tokens_used: 0, created_at: created };
  });
  return JSON.stringify(records);
}

function memoryFile(): string {
  const lines = ['# Memory', '', '## Facts'];
  for (let i = 0; lines.join('\n').length < 50 * 1024; i += 1) lines.push(`- [2026-01-01T08:00:00.000Z] fact number ${i}: likes green tea and long walks by the sea`);
  return lines.join('\n');
}

const arrivals: number[] = [];
let replyLeftAt = 0;
const anthropic = await startFakeServer((request, response) => {
  arrivals.push(Date.now());
  const big = request.body.includes('give me the big one');
  const text = big ? `${markdown(20 * 1024, 9)}\n\n${BIG_MARKER}` : 'Short answer.';
  replyLeftAt = Date.now();
  sendJson(response, 200, { content: [{ type: 'text', text }], model: 'claude-test', usage: { input_tokens: 1, output_tokens: 1 } });
});
const quiet = await startFakeServer((_request, response) => sendJson(response, 200, {}));

const driver = await startDriver(
  {
    HOME: home,
    XDG_DATA_HOME: join(home, 'data'),
    XDG_CACHE_HOME: join(home, 'cache'),
    XDG_CONFIG_HOME: join(home, 'config'),
    CORVANTA_TEST_SERVICES: JSON.stringify({ anthropicBaseUrl: anthropic.url, proxyBaseUrl: quiet.url, knowledgeBaseUrl: quiet.url }),
  },
  [],
  false,
);
const session = await Session.create(driver, app);
await session.setScriptTimeout(30000);

async function until(script: string, what: string): Promise<void> {
  for (let attempt = 0; attempt < 600; attempt += 1) {
    if (await session.execute<boolean>(script)) return;
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error(`gave up waiting for ${what}`);
}

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)] ?? NaN;
const answers = `document.querySelectorAll('[role="article"]').length`;

/** Reloads the page and reads when its first frame was painted, in ms from navigation. */
async function firstFrameAfterReload(): Promise<number> {
  await session.navigate('corvanta://localhost/index.html');
  await until(`return performance.getEntriesByName('first-frame').length > 0 && ${answers} > 0;`, 'the first frame');
  return session.execute<number>(`return performance.getEntriesByName('first-frame')[0].startTime;`);
}


try {
  await session.navigate('corvanta://localhost/index.html');
  await session.execute(`localStorage.setItem('cv_settings_onboarding_done', 'true');`);
  await session.executeAsync(callCredential, ['set', { key: 'anthropic_api_key', value: 'sk-ant-bench' }]);

  const empty: number[] = [];
  for (let i = 0; i < runs; i += 1) empty.push(await firstFrameAfterReload());
  await session.execute(`localStorage.setItem('cv_messages', arguments[0]); localStorage.setItem('cv_settings_mem_MEMORY.md', arguments[1]);`, [storedMessages(), memoryFile()]);
  const full: number[] = [];
  for (let i = 0; i < runs; i += 1) full.push(await firstFrameAfterReload());
  await until(`return ${answers} >= 50;`, 'the stored answers');
  console.log(
    `start-up to the first painted frame, median of ${runs}: empty chat ${median(empty).toFixed(0)} ms, ` +
      `500 stored messages (50 Markdown answers shown) ${median(full).toFixed(0)} ms, difference ${(median(full) - median(empty)).toFixed(0)} ms`,
  );

  // Send → request on the wire: the click's time is taken in the page, the arrival at the fake server.
  await session.execute(`document.addEventListener('click', (event) => {
    if (event.target.closest && event.target.closest('button[aria-label="Send"]')) window.__sentAt = Date.now();
  }, true);`);
  const sends: number[] = [];
  for (let i = 0; i < runs; i += 1) {
    const before = await session.execute<number>(`return ${answers};`);
    arrivals.length = 0;
    await session.type('textarea[aria-label="Message"]', `quick question ${i}`);
    await session.click('button[aria-label="Send"]');
    await until(`return ${answers} >= ${before + 2};`, 'the short answer');
    const sentAt = await session.execute<number>('return window.__sentAt;');
    if (arrivals[0] !== undefined) sends.push(arrivals[0] - sentAt);
  }
  console.log(`send → provider request, 500 stored messages and a 50 KB MEMORY.md, median of ${sends.length}: ${median(sends).toFixed(1)} ms (target <= 10 ms of page work)`);

  // One 20 KB answer: frame gaps are recorded from the send until the bubble is painted.
  await session.execute(`
    window.__gaps = []; window.__watching = true;
    let last = performance.now();
    const tick = (now) => { window.__gaps.push(now - last); last = now; if (window.__watching) requestAnimationFrame(tick); };
    requestAnimationFrame(tick);
    new MutationObserver((_, observer) => {
      if (!document.body.textContent.includes('${BIG_MARKER}')) return;
      observer.disconnect();
      requestAnimationFrame(() => requestAnimationFrame(() => { window.__paintedAt = Date.now(); window.__watching = false; }));
    }).observe(document.body, { childList: true, subtree: true, characterData: true });`);
  await session.type('textarea[aria-label="Message"]', 'give me the big one');
  await session.click('button[aria-label="Send"]');
  await until('return typeof window.__paintedAt === "number";', 'the 20 KB answer');
  const big = await session.execute<{ paintedAt: number; longest: number }>('return { paintedAt: window.__paintedAt, longest: Math.max(...window.__gaps) };');
  console.log(`one 20 KB Markdown answer: reply → painted ${(big.paintedAt - replyLeftAt).toFixed(0)} ms, longest gap between frames ${big.longest.toFixed(0)} ms (target: no task over 50 ms)`);
} finally {
  await session.close().catch(() => undefined);
  await driver.stop();
  await Promise.all([anthropic.close(), quiet.close()]);
}
