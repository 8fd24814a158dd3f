import { describe, expect, test } from 'vitest';
import { confirmedBullets, forgetQuery, privateQuery, rememberText } from './memoryCommands';

describe('remember', () => {
  test.each<[string, ReturnType<typeof rememberText>]>([
    ['remember that my cat is Tom', { text: 'that my cat is Tom', fromRest: true }],
    ['REMEMBER my birthday is in May', { text: 'my birthday is in May', fromRest: true }],
    ['Запомни, что я люблю чай', { text: ',  я люблю чай', fromRest: true }],
    ['note that the gate code is 4411', { text: 'the gate code is 4411', fromRest: true }],
    ["Don't forget: dentist on Friday", { text: ': dentist on Friday', fromRest: true }],
    // Too little is left: the whole text is kept.
    ['remember me', { text: 'remember me', fromRest: false }],
    ['Remember', { text: 'Remember', fromRest: false }],
    ['what is the weather', null],
  ])('%j → %j', (text, expected) => {
    expect(rememberText(text)).toEqual(expected);
  });
});

describe('forget and private', () => {
  test.each<[string, string | null]>([
    ['forget about Tom', 'Tom'],
    ['Please FORGET my old address', 'Please  my old address'],
    ['забудь про кота', 'кота'],
    ['forget this', null],
    ['forget it', null],
    ['hello', null],
  ])('forget %j → %j', (text, expected) => {
    expect(forgetQuery(text)).toEqual(expected);
  });

  test.each<[string, string | null]>([
    ['this is private: my salary', 'is : my salary'],
    ['Secret: bank PIN hint', ': bank PIN hint'],
    ['это секретное', null],
    ['private', null],
    ['public info', null],
  ])('private %j → %j', (text, expected) => {
    expect(privateQuery(text)).toEqual(expected);
  });
});

describe('confirmedBullets', () => {
  test.each<[string, string, string[]]>([
    ['a confirmation with a bullet', 'Noted! I saved:\n- buy milk', ['buy milk']],
    ['every mark, in order', "I'll remember these:\n• likes tea\n· born in Oslo\n-   walks daily  ", ['likes tea', 'born in Oslo', 'walks daily']],
    ['no confirmation word', 'Here is a list:\n- buy milk', []],
    ['bullets of 3 characters or fewer', 'Saved.\n- abc\n- abcd', ['abcd']],
    ['a bullet of 200 characters', `Saved:\n- ${'x'.repeat(200)}\n- ${'y'.repeat(199)}`, ['y'.repeat(199)]],
    ['a hyphen inside a word', 'Noted: well-known facts stay', []],
    ['Russian confirmation', 'Записано:\n- купить хлеб', ['купить хлеб']],
  ])('%s', (_name, answer, expected) => {
    expect(confirmedBullets(answer)).toEqual(expected);
  });
});
