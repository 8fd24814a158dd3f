import { describe, expect, test } from 'vitest';
import { questionWords, scoreArticle, type KnowledgeArticle } from './knowledgeScore';

const MAC = 'Mozilla/5.0 (Macintosh; Intel Mac OS X 14_4) AppleWebKit/605.1.15 (KHTML, like Gecko)';
const WINDOWS = 'Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36';
const LINUX = 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko)';

function article(fields: Partial<KnowledgeArticle>): KnowledgeArticle {
  return { id: 1, title: '', content: '', keywords: [], category: 'help', ...fields };
}

const install = article({ keywords: ['install'], title: 'Install guide', content: 'Run the installer and follow the steps.' });

describe('scoreArticle', () => {
  test.each<[string, KnowledgeArticle, string, string, number]>([
    ['the install example', install, 'How do I INSTALL it', LINUX, 19],
    ['a "windows" article on a Mac', { ...install, platform: 'windows' }, 'install', MAC, 9.5],
    ['a "windows" article on Windows', { ...install, platform: 'windows' }, 'install', WINDOWS, 19],
    ['a "mac" article on Linux', { ...install, platform: 'mac' }, 'install', LINUX, 9.5],
    ['a "mac" article without a user agent', { ...install, platform: 'mac' }, 'install', '', 9.5],
    ['an "all" article anywhere', { ...install, platform: 'all' }, 'install', '', 19],
    ['another platform value', { ...install, platform: 'linux' }, 'install', MAC, 19],
    ['short words only, through a keyword the question contains', article({ keywords: ['go to'], title: 'go to', content: 'go to' }), 'go to', LINUX, 10],
    ['a phrase keyword with several question words', article({ keywords: ['Reset Password'] }), 'reset my password', LINUX, 3 + 3],
    ['each repeated question word', article({ title: 'backup' }), 'backup backup', LINUX, 10],
    ['no match', install, 'weather today', LINUX, 0],
  ])('%s', (_name, subject, question, userAgent, score) => {
    expect(scoreArticle(subject, question, userAgent)).toBe(score);
  });

  test.each(['keywords', 'title', 'content'])('an article without %s cannot be scored', (field) => {
    const broken = { ...install, id: 'a-7', [field]: undefined } as KnowledgeArticle;
    expect(() => scoreArticle(broken, 'install', LINUX)).toThrow('Knowledge article "a-7" lacks its keywords, title or content');
  });
});

test('question words are the pieces between white space longer than two characters', () => {
  // Characters, not UTF-16 units: two emoji are two characters and take no part.
  expect(questionWords('  Où  est la\tGare?\n日本語 👍👍')).toEqual(['est', 'gare?', '日本語']);
});
