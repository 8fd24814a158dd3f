// The page's side of the store figures at the cap, shared by the Chromium
// store benchmark and the app benchmark in WebKit: fills the history to its
// 500 messages of realistic length (English, Russian, Japanese, emoji,
// Markdown) through the store harness (`corvanta.store`, testing/storeHarnessPage.ts),
// then times `count` saves, each landing on a full history (so each also
// drops the oldest), and `count` reads of the newest 50. Each call is timed
// on its own. The function is whole in itself: it is sent to the page as
// text, and it removes only the history's keys.
/* global corvanta */

/**
 * @param {number} count
 * @returns {Promise<{ save: number[], read: number[], pageChars: number, pages: number, stored: number }>}
 */
export async function storeSavesAtCap(count) {
  const { store } = corvanta;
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
  const random = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648;
  /** @type {(min: number, max: number) => string} */
  const text = (min, max) => {
    const target = min + Math.floor(random() * (max - min));
    let out = '';
    while (out.length < target) out += pieces[Math.floor(random() * pieces.length)];
    return out.slice(0, target);
  };
  /** @type {(i: number) => ['user' | 'assistant', string]} */
  const message = (i) => (i % 2 === 0 ? ['user', text(40, 300)] : ['assistant', text(400, 1600)]);
  /** @type {(i: number, model: string) => Promise<void>} */
  const save = (i, model) => {
    const [role, content] = message(i);
    return store.saveMessage(role, content, role === 'assistant' ? model : undefined, role === 'assistant' ? 'online' : undefined, role === 'assistant' ? 300 : undefined);
  };
  await store.clearMessages();
  for (let i = 0; i < 500; i++) await save(i, 'claude-sonnet-4');
  /** @type {(run: (i: number) => Promise<unknown>) => Promise<number[]>} */
  const time = async (run) => {
    const samples = [];
    for (let i = 0; i < count; i++) {
      const start = performance.now();
      await run(i);
      samples.push(performance.now() - start);
    }
    return samples;
  };
  const saves = await time((i) => save(i, 'gpt-4o'));
  const read = await time(() => store.getMessages(50));
  let pageChars = 0;
  let pages = 0;
  for (let i = 0; i < localStorage.length; i++) {
    const key = localStorage.key(i);
    if (key && key.startsWith('cv_messages')) {
      pages += 1;
      pageChars += (localStorage.getItem(key) ?? '').length;
    }
  }
  return { save: saves, read, pageChars, pages, stored: (await store.getMessages(1000)).length };
}

/**
 * "median x ms (goal), p90 y ms (goal)" of a list of samples.
 * @param {number[]} values
 * @param {string} [medianGoal]
 * @param {string} [p90Goal]
 */
export function medianAndP90(values, medianGoal, p90Goal) {
  const v = [...values].sort((a, b) => a - b);
  /** @type {(q: number) => string} */
  const at = (q) => (v[Math.min(v.length - 1, Math.floor(q * v.length))] ?? NaN).toFixed(2);
  return `median ${at(0.5)} ms${medianGoal ? ` (${medianGoal})` : ''}, p90 ${at(0.9)} ms${p90Goal ? ` (${p90Goal})` : ''}`;
}
