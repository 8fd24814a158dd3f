// Chat figures in the real app (the benchmark build, which allows
// automation), driven by WebKitWebDriver inside a virtual display. Printed,
// never asserted:
//   - start-up to the first painted frame with an empty chat and with 500
//     stored messages whose newest 50 are answers of mixed Markdown (the
//     difference is what drawing those answers costs);
//   - send → the request arriving at a fake Anthropic API on loopback, with
//     500 stored messages and a 50 KB MEMORY.md, and how much of that time
//     the page's main thread was busy;
//   - one 20 KB Markdown answer: from the reply leaving the server to its
//     start painted and to all of it painted (a long answer goes on screen
//     over several frames), and the longest gap between two frames meanwhile
//     (WebKit reports no long tasks; a frame gap is what a user feels);
//   - streamed answers of 5 KB and 20 KB in 1,000 pieces each, one piece every
//     2 ms: the web process's CPU time for the whole answer (it should grow
//     with the answer, not with its square), and for the last 20 pieces of
//     the 20 KB answer the time from a piece leaving the server to the end
//     of the first frame that shows it, and the longest main-thread task while it streams
//     and becomes a finished entry;
//   - idle memory (PSS of the whole process tree) in a freshly started app
//     opened on the stored conversation (older entries join the page as the
//     user scrolls up to them), and again with all 50 answers on the page, against the baseline window
//     (shell/bench/baseline_window) drawing the same way, measured before
//     the app starts (PSS shares a library's pages among every process
//     mapping it, so a tree measured beside the other would look smaller);
//   - saveMessage with the history at its cap, in this WebKit, through the
//     store harness put into the page at the end (it replaces the history);
//     with BENCH_COMPARE_STORE naming another checkout's testing/storeHarnessPage.ts,
//     the same again with that store, for a before-and-after in one WebKit.
// Every figure is printed as "figure (goal)".
// Usage: npx vite-node scripts/ui-bench/appChatBench.ts <app> <baseline window> [runs]
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, readFileSync } from 'node:fs';
import type { ServerResponse } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { bundleForPage } from '../../testing/bundleForPage.mjs';
import { sendJson, startFakeServer } from '../../testing/fakeHttpServer';
import { callCredential, Session, startDriver } from '../../testing/webdriver';
import { describeParts, newestDescendantNamed, pidOfBinary, treePss, type TreeMemory } from './processTree';
import { medianAndP90, storeSavesAtCap } from './storeSavesAtCap.mjs';

const [app, baseline, runsArg] = process.argv.slice(2);
if (!app || !baseline) throw new Error('usage: appChatBench.ts <app binary> <baseline window> [runs]');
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

const PIECES = 1000;
const TAIL_PIECES = 20;
const PIECE_GAP_MS = 2;
/** When each of the last pieces of the latest streamed answer left the server. */
let tailLeftAt: number[] = [];

const sse = (data: unknown, event: string) => `event: ${event}\ndata: ${JSON.stringify(data)}\n\n`;
const pause = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

/** About `bytes` of Markdown in PIECES pieces, the last TAIL_PIECES of them words of their own (" t20k0" … " t20k19" for 20 KB). */
async function streamAnswer(response: ServerResponse, bytes: number): Promise<void> {
  const text = markdown(bytes, 7);
  const bodyPieces = PIECES - TAIL_PIECES;
  const size = Math.ceil(text.length / bodyPieces);
  const pieces = Array.from({ length: bodyPieces }, (_, i) => text.slice(i * size, (i + 1) * size));
  for (let i = 0; i < TAIL_PIECES; i += 1) pieces.push(` t${bytes / 1024}k${i}`);
  response.socket?.setNoDelay(true);
  response.writeHead(200, { 'Content-Type': 'text/event-stream' });
  response.write(sse({ type: 'message_start', message: { model: 'claude-test', usage: { input_tokens: 1, output_tokens: 0 } } }, 'message_start'));
  tailLeftAt = [];
  for (const [i, piece] of pieces.entries()) {
    await pause(PIECE_GAP_MS);
    response.write(sse({ type: 'content_block_delta', index: 0, delta: { type: 'text_delta', text: piece } }, 'content_block_delta'));
    if (i >= bodyPieces) tailLeftAt.push(Date.now());
  }
  response.end(sse({ type: 'message_stop' }, 'message_stop'));
}

const arrivals: number[] = [];
let replyLeftAt = 0;
const anthropic = await startFakeServer((request, response) => {
  arrivals.push(Date.now());
  // The newest question decides; the history before it holds the earlier ones.
  const question = (JSON.parse(request.body) as { messages: { content: string }[] }).messages.at(-1)?.content ?? '';
  const streamed = /stream (\d+) KB/.exec(question);
  if (streamed) return streamAnswer(response, Number(streamed[1]) * 1024);
  // Never answered: the app waits, showing only its busy animations, until the stop button.
  if (question.includes('hold on')) return;
  const big = question.includes('give me the big one');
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
// The baseline first, alone: see the note on idle memory above.
const IDLE_MS = 3000;
const baselineTree = await baselineMemory(IDLE_MS);
let session = await Session.create(driver, app);
await session.setScriptTimeout(30000);

async function until(script: string, what: string): Promise<void> {
  for (let attempt = 0; attempt < 600; attempt += 1) {
    if (await session.execute<boolean>(script)) return;
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error(`gave up waiting for ${what}`);
}

/**
 * Page script for a probe that posts itself a message again and again: each wait between two of its
 * turns is a stretch the main thread was busy. `onTurn` sees `from` and `to` (ms since the epoch on
 * the page's clock); the probe goes on while `keepGoing` is true.
 */
const mainThreadProbe = (onTurn: string, keepGoing: string) => `
    const channel = new MessageChannel();
    const clock = () => performance.timeOrigin + performance.now();
    let from = clock();
    channel.port1.onmessage = () => {
      const to = clock();
      ${onTurn}
      from = to;
      if (${keepGoing}) channel.port2.postMessage(0);
    };
    channel.port2.postMessage(0);`;

/** Starts the baseline window, lets it idle as long as the app did, and reads its tree's memory. */
async function baselineMemory(idleMs: number): Promise<TreeMemory> {
  const child = spawn(baseline!, [], { env: { ...process.env, HOME: home, XDG_DATA_HOME: join(home, 'data'), XDG_CACHE_HOME: join(home, 'cache') }, stdio: ['ignore', 'pipe', 'ignore'] });
  try {
    await new Promise<void>((done, fail) => {
      let output = '';
      const timer = setTimeout(() => fail(new Error('the baseline window painted no frame within 30 s')), 30_000);
      child.stdout.on('data', (chunk: Buffer) => {
        output += chunk.toString();
        if (output.includes('baseline: first frame')) {
          clearTimeout(timer);
          done();
        }
      });
    });
    await pause(idleMs);
    return treePss(child.pid!);
  } finally {
    child.kill('SIGTERM');
  }
}

const mib = (memory: TreeMemory) => `${(memory.pssKiB / 1024).toFixed(1)} MiB in ${memory.processes} processes${memory.unreadable ? ` (${memory.unreadable} unreadable)` : ''}`;

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)] ?? NaN;
const answers = `document.querySelectorAll('[role="article"]').length`;
/** The conversation scrolled to its end, where it opens. */
const listAtEnd = `(() => { const list = document.querySelector('.cv-message-list'); return list !== null && list.scrollHeight - list.scrollTop - list.clientHeight < 2; })()`;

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
  await until(`return ${answers} > 0 && ${listAtEnd};`, 'the stored answers');
  console.log(
    `start-up to the first painted frame, median of ${runs}: empty chat ${median(empty).toFixed(0)} ms, ` +
      `500 stored messages (the newest 50 loaded, Markdown answers) ${median(full).toFixed(0)} ms, difference ${(median(full) - median(empty)).toFixed(0)} ms`,
  );

  // Idle memory on the stored conversation, in an app started afresh (the reloads above leave
  // their garbage behind, which a user's app never has), against the baseline window idling as long.
  await session.close();
  session = await Session.create(driver, app);
  await session.setScriptTimeout(30000);
  await session.navigate('corvanta://localhost/index.html');
  await until(`return ${answers} > 0 && ${listAtEnd};`, 'the stored answers after a fresh start');
  await pause(IDLE_MS);
  const appPid = pidOfBinary(app);
  const idleLine = (what: string) => {
    const appMemory = treePss(appPid!);
    console.log(
      `idle memory (PSS, whole process tree), ${what}: app ${mib(appMemory)} (${describeParts(appMemory)}), ` +
        `baseline window ${mib(baselineTree)} (${describeParts(baselineTree)}), ratio ${(appMemory.pssKiB / baselineTree.pssKiB).toFixed(2)} (goal <= 1.10)`,
    );
  };
  if (appPid !== null) {
    idleLine(`chat tab opened on the 50 newest of 500 stored messages (Markdown answers; ${await session.execute<number>(`return ${answers};`)} on the page)`);
    // The user scrolls up to the oldest loaded message: every one of the 50 answers joins the page.
    for (let turn = 0; turn < 100 && (await session.execute<number>(`return ${answers};`)) < 50; turn += 1) {
      await session.execute(`const list = document.querySelector('.cv-message-list');
        list.dispatchEvent(new WheelEvent('wheel', { deltaY: -1000 }));
        list.scrollTop = 0;`);
      await pause(100);
    }
    await pause(IDLE_MS);
    idleLine(`after scrolling up through all of them (${await session.execute<number>(`return ${answers};`)} answers on the page)`);
  } else {
    console.log('idle memory: the app process was not found');
  }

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
  // The page's share of that time: a probe posts itself a message again and again, and every
  // wait between two of its turns longer than a millisecond is time the main thread was busy.
  // Taken in runs of its own, as the probe keeps one core busy.
  await session.execute(`
    window.__busy = []; window.__probing = true;
    ${mainThreadProbe('if (to - from > 1) window.__busy.push([from, to]);', 'window.__probing')}`);
  const pageWork: number[] = [];
  for (let i = 0; i < runs; i += 1) {
    const before = await session.execute<number>(`return ${answers};`);
    arrivals.length = 0;
    await session.type('textarea[aria-label="Message"]', `quick question ${runs + i}`);
    await session.click('button[aria-label="Send"]');
    await until(`return ${answers} >= ${before + 2};`, 'the short answer');
    const sentAt = await session.execute<number>('return window.__sentAt;');
    const arrived = arrivals[0];
    if (arrived === undefined) continue;
    const busy = await session.execute<[number, number][]>('return window.__busy.splice(0);');
    pageWork.push(busy.reduce((sum, [from, to]) => sum + Math.max(0, Math.min(to, arrived) - Math.max(from, sentAt)), 0));
  }
  await session.execute('window.__probing = false;');
  console.log(
    `send → provider request, 500 stored messages and a 50 KB MEMORY.md, median of ${sends.length}: ${median(sends).toFixed(1)} ms, ` +
      `of which the page's main thread was busy ${median(pageWork).toFixed(1)} ms (goal <= 10 ms busy)`,
  );

  // One 20 KB answer: frame gaps are recorded from the send until the bubble is painted, and the
  // longest main-thread task by a probe that posts itself a message again and again: the longest
  // wait between two of its turns is the longest stretch the page's main thread was busy.
  await session.execute(`
    window.__gaps = []; window.__watching = true; window.__longestTask = 0;
    let last = performance.now();
    const tick = (now) => { window.__gaps.push(now - last); last = now; if (window.__watching) requestAnimationFrame(tick); };
    requestAnimationFrame(tick);
    ${mainThreadProbe('window.__longestTask = Math.max(window.__longestTask, to - from);', 'window.__watching')}
    new MutationObserver((_, observer) => {
      const shown = document.body.textContent;
      if (window.__firstPaintedAt === undefined && shown.includes('Step 9000: plan')) {
        window.__firstPaintedAt = 0;
        requestAnimationFrame(() => requestAnimationFrame(() => { window.__firstPaintedAt = Date.now(); }));
      }
      if (!shown.includes('${BIG_MARKER}')) return;
      observer.disconnect();
      requestAnimationFrame(() => requestAnimationFrame(() => { window.__paintedAt = Date.now(); setTimeout(() => { window.__watching = false; }, 300); }));
    }).observe(document.body, { childList: true, subtree: true, characterData: true });`);
  await session.type('textarea[aria-label="Message"]', 'give me the big one');
  await session.click('button[aria-label="Send"]');
  await until('return typeof window.__paintedAt === "number" && !window.__watching;', 'the 20 KB answer');
  const big = await session.execute<{ firstPaintedAt: number; paintedAt: number; longest: number; longestTask: number }>(
    'return { firstPaintedAt: window.__firstPaintedAt, paintedAt: window.__paintedAt, longest: Math.max(...window.__gaps), longestTask: window.__longestTask };',
  );
  console.log(
    `one 20 KB Markdown answer: reply → its start painted ${(big.firstPaintedAt - replyLeftAt).toFixed(0)} ms, all of it ${(big.paintedAt - replyLeftAt).toFixed(0)} ms; ` +
      `longest main-thread task ${big.longestTask.toFixed(0)} ms ` +
      `(goal <= 50 ms), longest gap between frames ${big.longest.toFixed(0)} ms`,
  );

  // Streamed answers: the web process's CPU time (utime + stime, in clock ticks of 10 ms) over each whole answer.
  // The app's own web process: another WebKit program on the machine may have started one later.
  const ownPid = pidOfBinary(app);
  const ownWebProcess = ownPid === null ? null : newestDescendantNamed(ownPid, 'WebKitWebProces');
  const webProcess = ownWebProcess === null ? execFileSync('pgrep', ['-n', 'WebKitWebProces']).toString().trim() : String(ownWebProcess);
  const cpuMs = () => {
    const fields = readFileSync(`/proc/${webProcess}/stat`, 'utf8').split(') ')[1]!.split(' ');
    return (Number(fields[11]) + Number(fields[12])) * 10;
  };
  const work: Record<number, number> = {};
  const streamedFor: Record<number, number> = {};
  let latencies: number[] = [];
  for (const kb of [5, 20]) {
    await session.execute(`
      const seen = (window.__tailSeen = []);
      window.__watching = true;
      // Each answer's watcher stops with it: the next answer starts its own.
      const run = (window.__run = (window.__run ?? 0) + 1);
      const before = document.querySelectorAll('.cv-bubble-assistant').length;
      // Each frame is looked at once it is drawn: a message posted from a frame's callback runs
      // after that frame's rendering, so what the app drew in any of the frame's callbacks counts
      // for this frame (looked at from inside a callback, the app's own drawing, which may come
      // later in the same frame, would only be seen a frame late).
      const afterFrame = new MessageChannel();
      afterFrame.port1.onmessage = () => {
        const bubbles = document.querySelectorAll('.cv-bubble-assistant');
        const text = bubbles.length > before ? bubbles[bubbles.length - 1].textContent : '';
        while (seen.length < ${TAIL_PIECES} && new RegExp('t${kb}k' + seen.length + '(?![0-9])').test(text)) seen.push(Date.now());
      };
      const tick = () => {
        if (!window.__watching || window.__run !== run) return;
        afterFrame.port2.postMessage(0);
        requestAnimationFrame(tick);
      };
      requestAnimationFrame(tick);
`);
    const before = cpuMs();
    const startedAt = Date.now();
    await session.type('textarea[aria-label="Message"]', `stream ${kb} KB`);
    await session.click('button[aria-label="Send"]');
    await until(`return window.__tailSeen.length === ${TAIL_PIECES} && !document.querySelector('button[aria-label="Stop answer"]');`, `the streamed ${kb} KB answer`);
    work[kb] = cpuMs() - before;
    streamedFor[kb] = Date.now() - startedAt;
    const seen = await session.execute<number[]>('window.__watching = false; return window.__tailSeen;');
    latencies = seen.map((at, i) => at - tailLeftAt[i]!);
  }
  // The longest main-thread task while a 20 KB answer streams in and becomes a finished entry, in a
  // run of its own (the probe keeps a core busy, which the CPU figures above must not include).
  await session.execute(`
    window.__streamTask = 0; window.__probing = true;
    ${mainThreadProbe('window.__streamTask = Math.max(window.__streamTask, to - from);', 'window.__probing')}`);
  const streamedBefore = await session.execute<number>(`return ${answers};`);
  await session.type('textarea[aria-label="Message"]', 'stream 20 KB');
  await session.click('button[aria-label="Send"]');
  await until(`return ${answers} >= ${streamedBefore + 2} && !document.querySelector('button[aria-label="Stop answer"]');`, 'the streamed answer, finished');
  await pause(500);
  const streamTask = await session.execute<number>('window.__probing = false; return window.__streamTask;');

  // For comparison: the same time spent waiting for an answer that never comes, when the page
  // draws only its busy animations (the typing dots and the ring of the stop button).
  const idleBefore = cpuMs();
  await session.type('textarea[aria-label="Message"]', 'hold on');
  await session.click('button[aria-label="Send"]');
  await new Promise((resolve) => setTimeout(resolve, streamedFor[20]));
  const waiting = cpuMs() - idleBefore;
  await session.click('button[aria-label="Stop answer"]');
  console.log(
    `streamed answer in ${PIECES} pieces, one every ${PIECE_GAP_MS} ms: web process CPU ${work[5]} ms for 5 KB, ${work[20]} ms for 20 KB ` +
      `(ratio ${(work[20]! / work[5]!).toFixed(1)}; the answer is 4 times longer); waiting as long with only the busy animations: ${waiting} ms; ` +
      `20 KB against waiting ${(work[20]! / waiting).toFixed(2)}× (goal <= 2×)`,
  );
  console.log(
    `piece → first frame showing it, last ${TAIL_PIECES} pieces of the 20 KB answer: median ${median(latencies).toFixed(0)} ms ` +
      `(goal <= 16 ms), longest ${Math.max(...latencies).toFixed(0)} ms (goal <= 33 ms); longest main-thread task while it streams and ends ${streamTask.toFixed(0)} ms`,
  );

  // saveMessage at the cap in this WebKit, through the store harness put into the page; it
  // replaces the history, so it comes last.
  const stores: [string, string][] = [['', fileURLToPath(new URL('../../testing/storeHarnessPage.ts', import.meta.url))]];
  if (process.env.BENCH_COMPARE_STORE) stores.push([` (store of ${process.env.BENCH_COMPARE_STORE})`, process.env.BENCH_COMPARE_STORE]);
  for (const [label, entry] of stores) {
    await session.execute(await bundleForPage(entry));
    const atCap = await session.executeAsync<{ save: number[]; read: number[]; pages: number; pageChars: number } | { error: string }>(
      `(${storeSavesAtCap.toString()})(arguments[0]).then(arguments[1], (error) => arguments[1]({ error: String(error) }));`,
      [200],
    );
    if ('error' in atCap) throw new Error(`the store figures failed in the page: ${atCap.error}`);
    console.log(
      `saveMessage at the 500 cap in WebKit${label}, 200 saves: ${medianAndP90(atCap.save, 'goal <= 2 ms', 'goal <= 4 ms')}, every save written before it returns ` +
        `(${atCap.pages} keys, ${(atCap.pageChars / 1024).toFixed(0)} Ki characters); getMessages(50) ${medianAndP90(atCap.read)}`,
    );
  }
} finally {
  await session.close().catch(() => undefined);
  await driver.stop();
  await Promise.all([anthropic.close(), quiet.close()]);
}
