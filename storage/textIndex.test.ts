import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import { setClock } from '../platform/clock';
import { appendRawLog, clearMessages, indexMessageFTS, saveMessage, searchHistory, searchRawLog, type RawLogEntry } from './sqlite';
import { tokenize } from './textIndex';
import { resetStore, useFreshStore, type FreshStore } from '../testing/freshStore';

let store: FreshStore;
let ms = 0;

beforeEach(() => {
  store = useFreshStore();
  ms = Date.parse('2025-03-01T10:00:00.000Z');
  // Each save a millisecond after the last, so ids tell the order.
  setClock(() => new Date(ms++));
});
afterEach(resetStore);

describe('tokenize', () => {
  test.each([
    ['Latin, case-folded, signs separate', 'Hello, WORLD! e-mail', ['hello', 'world', 'e', 'mail']],
    ['Cyrillic, case-folded, ё as е', 'Привет, МИР! Ёлка', ['привет', 'мир', 'елка']],
    ['mixed scripts and digits', 'Купи milk 2шт 👍 v2.5', ['купи', 'milk', '2шт', 'v2', '5']],
    ['accents kept with their letter (compatibility form)', 'Größe café ﬁle', ['größe', 'café', 'file']],
    ['nothing but signs', '?! 👋 …', []],
  ])('%s', (_label, text, words) => {
    expect(tokenize(text)).toEqual(words);
  });
});

describe('scripts written without spaces', () => {
  const texts = ['我喜欢喝咖啡', '明天去北京开会', 'コーヒーが好きです', 'ฉันชอบกาแฟมาก', 'coffee time'];

  test.each([
    ['a Chinese word inside a sentence', '咖啡', ['我喜欢喝咖啡']],
    ['two Chinese words, both needed', '北京 开会', ['明天去北京开会']],
    ['Chinese words typed together are split the same way', '北京开会', ['明天去北京开会']],
    ['a Japanese word', '好き', ['コーヒーが好きです']],
    ['a Thai word', 'กาแฟ', ['ฉันชอบกาแฟมาก']],
    ['a Chinese word not there', '茶', []],
  ])('%s', async (_label, query, found) => {
    for (const text of texts) await saveMessage('user', text);
    expect((await searchHistory(query)).map((m) => m.content)).toEqual(found);
  });

  test('where the engine has no word segmenter, a run of such letters stays one word', async () => {
    vi.stubGlobal('Intl', { ...Intl, Segmenter: undefined });
    try {
      expect(tokenize('我喜欢喝咖啡 and tea')).toEqual(['我喜欢喝咖啡', 'and', 'tea']);
      await saveMessage('user', '我喜欢喝咖啡');
      expect((await searchHistory('我喜欢')).map((m) => m.content)).toEqual(['我喜欢喝咖啡']);
      expect(await searchHistory('咖啡')).toEqual([]);
    } finally {
      vi.unstubAllGlobals();
    }
  });
});

describe('searchHistory over the word index', () => {
  const texts = ['Купи молоко и хлеб завтра', 'Buy milk tomorrow', 'Молоко закончилось, milk is gone', 'Запомни: пароль от WiFi — кот123', 'Nothing related'];

  test.each([
    ['a Cyrillic word in another case', 'МОЛОКО', ['Молоко закончилось, milk is gone', 'Купи молоко и хлеб завтра']],
    ['a word beginning', 'мол', ['Молоко закончилось, milk is gone', 'Купи молоко и хлеб завтра']],
    ['a Russian word in another case', 'хлебу', ['Купи молоко и хлеб завтра']],
    ['a Russian word with another ending', 'молока', ['Молоко закончилось, milk is gone', 'Купи молоко и хлеб завтра']],
    ['a Latin word is matched as typed', 'milks', []],
    ['words of two scripts, any order', 'milk молоко', ['Молоко закончилось, milk is gone']],
    ['every word must be there', 'milk хлеб', []],
    ['digits inside a word', 'кот12', ['Запомни: пароль от WiFi — кот123']],
    ['latin in another case', 'wifi ПАРОЛЬ', ['Запомни: пароль от WiFi — кот123']],
    ['a word that is only inside another is not a match', 'олоко', []],
    ['signs only: a plain substring', '—', ['Запомни: пароль от WiFi — кот123']],
  ])('%s', async (_label, query, found) => {
    for (const text of texts) await saveMessage('user', text);
    expect((await searchHistory(query)).map((m) => m.content)).toEqual(found);
  });

  test('the index follows saves, the cap, a clear and a write behind its back', async () => {
    // The first search builds the index; the saves after it add to it.
    expect(await searchHistory('первое')).toEqual([]);
    await saveMessage('user', 'первое слово');
    expect((await searchHistory('первое')).map((m) => m.content)).toEqual(['первое слово']);
    // 500 more push the first out of the history, and so out of the index.
    for (let i = 0; i < 500; i++) await saveMessage('assistant', `ответ ${i}`);
    expect(await searchHistory('первое')).toEqual([]);
    expect((await searchHistory('ответ', 2)).map((m) => m.content)).toEqual(['ответ 499', 'ответ 498']);
    await clearMessages();
    expect(await searchHistory('ответ')).toEqual([]);
    // A restore or another window writes the list directly.
    store.storage.setItem('cv_messages', JSON.stringify([{ id: 1, role: 'user', content: 'восстановлено из копии', tokens_used: 0, created_at: '2025-03-01T00:00:00.000Z' }]));
    expect((await searchHistory('копии')).map((m) => m.id)).toEqual([1]);
    await saveMessage('user', 'и снова');
    await indexMessageFTS('и снова');
    expect((await searchHistory('снова')).map((m) => m.content)).toEqual(['и снова']);
  });

  test('a save refused by a full storage adds nothing to the index and loses nothing found before', async () => {
    store = useFreshStore(2048);
    await saveMessage('user', 'кошка');
    expect(await searchHistory('собака')).toEqual([]);
    await expect(saveMessage('user', `собака ${'я'.repeat(2000)}`)).rejects.toThrow(/Local storage is full/);
    expect(await searchHistory('собака')).toEqual([]);
    expect((await searchHistory('кошка')).map((m) => m.content)).toEqual(['кошка']);
  });

  test('results are copies: changing one does not change the next search', async () => {
    await saveMessage('user', 'tea time');
    const [first] = await searchHistory('tea');
    first!.content = 'changed';
    expect((await searchHistory('tea')).map((m) => m.content)).toEqual(['tea time']);
  });
});

describe('searchRawLog', () => {
  const entry = (ts: string, content: string, type: RawLogEntry['type'] = 'user'): RawLogEntry => ({ ts, type, content });

  beforeEach(async () => {
    await appendRawLog(entry('2025-02-28T09:00:00.000Z', 'Вчера спрашивал про отпуск в Праге'));
    await appendRawLog(entry('2025-03-01T09:00:00.000Z', 'Отпуск: билеты в Прагу купить', 'assistant'));
    await appendRawLog(entry('2025-03-01T09:01:00.000Z', 'отпускные посчитать'));
    await appendRawLog(entry('2025-03-01T09:02:00.000Z', 'Когда отпуск? Прага или Вена'));
  });

  test.each([
    ['whole words first, then newest', 'отпуск', undefined, ['Когда отпуск? Прага или Вена', 'Отпуск: билеты в Прагу купить', 'Вчера спрашивал про отпуск в Праге', 'отпускные посчитать']],
    ['one day only', 'отпуск', '2025-03-01', ['Когда отпуск? Прага или Вена', 'Отпуск: билеты в Прагу купить', 'отпускные посчитать']],
    ['words side by side rank first', 'отпуск прага', undefined, ['Когда отпуск? Прага или Вена', 'Отпуск: билеты в Прагу купить', 'Вчера спрашивал про отпуск в Праге']],
    ['no match', 'xyzzy', undefined, []],
    ['blank', '   ', undefined, []],
  ])('%s', async (_label, query, day, found) => {
    expect((await searchRawLog(query, day)).map((e) => e.content)).toEqual(found);
  });

  test('the log keeps its newest 200 entries and so does its index', async () => {
    for (let i = 0; i < 200; i++) await appendRawLog(entry('2025-03-01T10:00:00.000Z', `запись ${i}`));
    expect(await searchRawLog('отпуск')).toEqual([]);
    expect(await searchRawLog('запись')).toHaveLength(200);
  });
});
