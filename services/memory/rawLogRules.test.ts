import { describe, expect, test } from 'vitest';
import { detectIntent, detectSentiment, extractQuickFacts } from './rawLogRules';

describe('intent', () => {
  test.each([
    ['Can you remind me to translate this?', 'reminder'],
    ['Напомни мне позвонить', 'reminder'],
    ['Remember to search for flights', 'memory'],
    ['ЗАПОМНИ мой номер', 'memory'],
    ['Сохрани это', 'memory'],
    ['Search the web for news', 'search'],
    ['поищи рецепт', 'search'],
    ['Morning briefing please', 'briefing'],
    ['What is on my calendar?', 'calendar'],
    ['Покажи расписание', 'calendar'],
    ['Translate this to French', 'translate'],
    ['Переведи текст', 'translate'],
    ['Fix my CODE', 'coding'],
    ['Напиши функцию', 'coding'],
    ['Show me the file', 'question'],
    ['Why is the sky blue', 'question'],
    ['Как дела', 'question'],
    ['Ready?', 'question'],
    ['Привет', 'general'],
    ['hello there', 'general'],
    ['', 'general'],
  ])('%j is %s', (message, intent) => {
    expect(detectIntent(message)).toBe(intent);
  });
});

describe('sentiment', () => {
  test.each([
    ['Thanks!!!', 'neutral', '+1 thanks, -1 for !!!'],
    ['noooo', 'negative', 'one character four times in a row'],
    ['nooo', 'neutral', 'three times is not enough'],
    ['когда будет готово', 'positive', '"да" inside a longer word'],
    ['ДА!', 'positive', 'lower-cased before matching'],
    ['thanks thanks thanks, but this is wrong', 'neutral', 'each word counts once'],
    ['great, but bug bug bug', 'neutral', 'a negative word counts once too'],
    ['I love it ❤️ 🔥', 'positive', 'words and emoji add up'],
    ['👍👍👍👍', 'neutral', 'an emoji four times is one repeated character: +1 -1'],
    ['What???!!!', 'negative', '!!! and ??? together subtract once'],
    ['Это не работает, блин', 'negative', 'a two-word phrase and a word'],
    ['Hello', 'neutral', 'no listed word'],
  ])('%j is %s (%s)', (message, sentiment) => {
    expect(detectSentiment(message)).toBe(sentiment);
  });
});

describe('quick facts', () => {
  const long = (n: number, prefix = '') => prefix + 'x'.repeat(n - prefix.length);

  test.each([
    ['a bulleted line with a date gives two facts', '- Meeting with Anna on 2025-03-01', ['Meeting with Anna on 2025-03-01', '- Meeting with Anna on 2025-03-01']],
    ['a bullet of ten characters gives none', '- exactly10!', []],
    ['a bullet of eleven characters is a fact', '- eleven char', ['eleven char']],
    ['a short bullet with an amount gives the whole line', '- Tea: $3.50', ['- Tea: $3.50']],
    ['surrounding white space and the space after the bullet go', '   •   Bullet with indentation here  ', ['Bullet with indentation here']],
    ['star bullets count', '* Star bullet long enough', ['Star bullet long enough']],
    ['a dash without a space is no bullet', '-no space bullet that is long', []],
    ['a dollar amount anywhere', 'The plan costs $1,299.99 a year', ['The plan costs $1,299.99 a year']],
    ['a dollar sign alone is no amount', 'Costs $ nothing', []],
    ['a date anywhere in a line', 'Due 2025-12-31.', ['Due 2025-12-31.']],
    ['a bullet of 199 characters is a fact, 200 is not', `- ${long(199)}\n- ${long(200)}`, [long(199)]],
    ['a long line with a date is cut to 200 characters', long(300, 'On 2025-03-01 '), [long(300, 'On 2025-03-01 ').slice(0, 200)]],
    ['no facts in plain prose', 'Just a sentence.\nAnother one.', []],
  ])('%s', (_label, answer, facts) => {
    expect(extractQuickFacts(answer)).toEqual(facts);
  });

  test('keeps the first ten facts in order', () => {
    const answer = Array.from({ length: 8 }, (_, i) => `- Item ${i} on 2025-03-0${i + 1}`).join('\r\n');
    const facts = extractQuickFacts(answer);
    expect(facts).toHaveLength(10);
    expect(facts.slice(0, 3)).toEqual(['Item 0 on 2025-03-01', '- Item 0 on 2025-03-01', 'Item 1 on 2025-03-02']);
    expect(facts[9]).toBe('- Item 4 on 2025-03-05');
  });
});
