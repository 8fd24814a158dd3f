// Store figures, printed and never asserted: saveMessage and getMessages(50)
// with 500 stored messages of realistic length (English, Russian, Japanese,
// emoji, Markdown), in Debian's Chromium over its real local storage; what
// the word index adds to a save; searches over the 500 messages and a full
// activity log of 200 entries, and building the index from scratch. Each
// call is timed on its own inside the page; the median is the headline.
// Usage: node scripts/ui-bench/store-bench.mjs [calls]
/* global corvanta */
import { createServer } from 'node:http';
import { fileURLToPath } from 'node:url';
import { chromium } from '@playwright/test';
import { bundleForPage } from '../../testing/bundleForPage.mjs';
import { medianAndP90, storeSavesAtCap } from './storeSavesAtCap.mjs';

const calls = Number(process.argv[2] ?? 300);
const entry = fileURLToPath(new URL('../../testing/storeHarnessPage.ts', import.meta.url));
const script = await bundleForPage(entry);

const server = createServer((request, response) => {
  if (request.url === '/harness.js') {
    response.writeHead(200, { 'Content-Type': 'text/javascript' }).end(script);
    return;
  }
  response
    .writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' })
    .end('<!doctype html><html><head><meta charset="utf-8"><script src="/harness.js"></script></head><body></body></html>');
});
await new Promise((done) => server.listen(0, '127.0.0.1', done));
const url = `http://127.0.0.1:${server.address().port}/`;

const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
});
let figures;
let atCap;
try {
  const page = await browser.newPage();
  await page.goto(url);
  atCap = await page.evaluate(storeSavesAtCap, calls);
  figures = await page.evaluate(async (count) => {
    const { store, textIndex } = corvanta;
    const pieces = [
      'Could you summarise the meeting notes from Tuesday?',
      'Привет! Напомни мне, пожалуйста, купить молоко и хлеб завтра утром.',
      '明日の天気はどうですか？東京で傘が必要かどうか知りたいです。',
      'Here is the plan:\n- **Monday**: review the draft\n- **Tuesday**: call Anna about the budget ($1,250)\n',
      'Конечно! Вот краткое резюме: проект идёт по плану, следующая встреча 2025-03-04. 🚀',
      '```ts\nconst total = items.reduce((sum, item) => sum + item.price, 0);\n```\n',
      'Great question 🙂 The short answer is yes, but there are a few caveats worth knowing about. ',
      'Das Wetter in Berlin bleibt heute größtenteils trocken, mit Höchstwerten um 12 °C. ☀️🌤️ ',
    ];
    let seed = 7;
    const random = () => ((seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648);
    const text = (min, max) => {
      const target = min + Math.floor(random() * (max - min));
      let out = '';
      while (out.length < target) out += pieces[Math.floor(random() * pieces.length)];
      return out.slice(0, target);
    };
    const message = (i) => (i % 2 === 0 ? ['user', text(40, 300)] : ['assistant', text(400, 1600)]);

    localStorage.clear();
    for (let i = 0; i < 500; i++) {
      const [role, content] = message(i);
      await store.saveMessage(role, content, role === 'assistant' ? 'claude-sonnet-4' : undefined, role === 'assistant' ? 'online' : undefined, role === 'assistant' ? 420 : undefined);
    }
    let listChars = 0;
    for (let i = 0; i < localStorage.length; i++) if (localStorage.key(i).startsWith('cv_messages')) listChars += localStorage.getItem(localStorage.key(i)).length;

    const time = async (run) => {
      const samples = [];
      for (let i = 0; i < count; i++) {
        const start = performance.now();
        await run(i);
        samples.push(performance.now() - start);
      }
      return samples;
    };
    // Each save lands on a full list, so it also trims the oldest record.
    const save = await time((i) => {
      const [role, content] = message(i);
      return store.saveMessage(role, content, role === 'assistant' ? 'gpt-4o' : undefined, role === 'assistant' ? 'online' : undefined, 300);
    });
    const read = await time(() => store.getMessages(50));

    // The same saves with no index to keep up (it is dropped before each), then with one.
    const saveUnindexed = await time((i) => {
      textIndex.forgetIndexes();
      const [role, content] = message(i);
      return store.saveMessage(role, content, role === 'assistant' ? 'gpt-4o' : undefined, role === 'assistant' ? 'online' : undefined, 300);
    });
    // The first search builds the index; each save after it adds its words.
    await store.searchHistory('x');
    const saveIndexed = await time((i) => {
      const [role, content] = message(i);
      return store.saveMessage(role, content, role === 'assistant' ? 'gpt-4o' : undefined, role === 'assistant' ? 'online' : undefined, 300);
    });

    // The index's own share of a save, alone: the message's words (the postings are a few set insertions).
    const words = await time((i) => new Set(textIndex.tokenize(message(i)[1])).size);

    for (let i = 0; i < 200; i++) {
      const [role, content] = message(i);
      await store.appendRawLog({ ts: new Date().toISOString(), type: role, content });
    }
    const queries = ['молоко', 'budget', 'мол', 'plan tuesday', 'Берлин', 'xyzzy'];
    const searchMessages = await time((i) => store.searchHistory(queries[i % queries.length], 10));
    const searchLog = await time((i) => store.searchRawLog(queries[i % queries.length]));
    const build = await time((i) => {
      textIndex.forgetIndexes();
      return store.searchHistory(queries[i % queries.length], 10);
    });
    return { listChars, save, read, saveUnindexed, saveIndexed, words, searchMessages, searchLog, build, stored: (await store.getMessages(1000)).length };
  }, calls);
} finally {
  await browser.close();
  server.close();
}

const stat = (values) => {
  const v = [...values].sort((a, b) => a - b);
  const at = (q) => v[Math.min(v.length - 1, Math.floor(q * v.length))].toFixed(3);
  return `median ${at(0.5)} ms, min ${v[0].toFixed(3)} ms, p90 ${at(0.9)} ms`;
};
console.log(`== store in Chromium: ${figures.stored} messages stored (the history ${(figures.listChars / 1024).toFixed(0)} Ki characters), ${calls} calls each`);
console.log(`  saveMessage at the cap ${medianAndP90(atCap.save, 'goal in WebKit <= 2 ms', 'goal in WebKit <= 4 ms')} (${atCap.pages} keys, ${(atCap.pageChars / 1024).toFixed(0)} Ki characters)`);
console.log(`  saveMessage            ${stat(figures.save)}`);
console.log(`  getMessages(50)        ${stat(figures.read)}`);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
console.log(`  saveMessage, no index  ${stat(figures.saveUnindexed)}`);
console.log(`  saveMessage, indexed   ${stat(figures.saveIndexed)}`);
console.log(`  indexing per save      ${(median(figures.saveIndexed) - median(figures.saveUnindexed)).toFixed(3)} ms (difference of the medians, noisy)`);
console.log(`  words of one message   ${stat(figures.words)} (the index's own work in a save)`);
console.log(`  searchHistory, 500     ${stat(figures.searchMessages)}`);
console.log(`  searchRawLog, 200      ${stat(figures.searchLog)}`);
console.log(`  index built + search   ${stat(figures.build)} (500 messages: the first search, or the first after an outside change)`);
