// Cutting answers into parts must never change what the user sees: every
// part rendered on its own and put together gives the HTML of the whole.
import { describe, expect, test } from 'vitest';
import { renderMarkdown } from './markdown';
import { createSegmenter, splitAnswer } from './markdownSegments';

const answers: Record<string, string> = {
  paragraphs: 'First paragraph\nwith a break.\n\nSecond **bold** one.\n\n\nThird after two blank lines.',
  'a loose list (blank lines between items)': '- one\n\n- two\n\n- three\n\nAfter the list.',
  'a numbered list with paragraphs inside items': '1. First\n\n   more of the first\n\n2. Second\n\n10) other list\n\nEnd.',
  'fenced code holding blank lines and fence-like text': 'Intro\n\n```ts\nconst a = 1;\n\n## not a heading\n\n~~~\nstill code\n```\n\nAfter.\n\n~~~~\n````\n\nstill code\n~~~~\n\nLast.',
  'an unclosed fence runs to the end': 'Before\n\n```\ncode\n\nmore code',
  'tables, headings, quotes and rules': '# Title\n\n| a | b |\n|---|---|\n| 1 | 2 |\n\n> quoted\n\n> again\n\n---\n\nText\n===\n\n## End',
  'indented code and continuation lines': 'Para\n\n    indented code\n\n    more code\n\n- item\n\n  continued item\n\nDone.',
  'reference-style links': 'See [the docs][1] and [more][two].\n\nMiddle.\n\n[1]: https://example.com/docs\n[two]: https://example.com/two',
  'hostile parts stay inert': '<script>alert(1)</script>\n\n[x](javascript:alert(1))\n\n![img](https://evil.example/p.png)',
  'windows line ends': 'One\r\n\r\nTwo\r\n\r\n- a\r\n\r\n- b',
};

describe('answers cut into parts', () => {
  test.each(Object.entries(answers))('%s: the parts render as the whole does', (_name, text) => {
    const parts = splitAnswer(text, 1);
    expect(parts.join('')).toBe(text);
    expect(parts.map(renderMarkdown).join('')).toBe(renderMarkdown(text));
  });

  test('parts are cut only once they are long enough', () => {
    const paragraph = `${'word '.repeat(80)}\n\n`; // 402 characters
    const parts = splitAnswer(paragraph.repeat(10), 1000);
    expect(parts.length).toBe(4);
    for (const part of parts.slice(0, -1)) expect(part.length).toBeGreaterThanOrEqual(1000);
  });
});

describe('an answer fed piece by piece', () => {
  const text = Object.values(answers)
    .filter((answer) => !answer.includes(']: '))
    .join('\n\n');

  test.each([1, 3, 17])('in pieces of %i characters: closed parts never change, end as the whole split does, and render with the open part as the text so far does', (size) => {
    const segmenter = createSegmenter(1);
    let closedBefore: readonly string[] = [];
    for (let end = size; end < text.length + size; end += size) {
      const soFar = text.slice(0, Math.min(end, text.length));
      const { closed, tail } = segmenter.update(soFar);
      expect(closed.slice(0, closedBefore.length)).toEqual(closedBefore);
      expect(closed.join('') + tail).toBe(soFar);
      // What the growing bubble shows at this moment: a piece may end inside a line, a fence or a table.
      expect(closed.map(renderMarkdown).join('') + renderMarkdown(tail)).toBe(renderMarkdown(soFar));
      closedBefore = closed;
    }
    expect(closedBefore).toEqual(splitAnswer(text, 1).slice(0, closedBefore.length));
  });

  test('a reference definition arriving late makes the answer one part again', () => {
    const segmenter = createSegmenter(1);
    expect(segmenter.update('See [a][1].\n\nMore.\n\nEven more.\n').closed.length).toBeGreaterThan(0);
    const { closed, tail } = segmenter.update('See [a][1].\n\nMore.\n\nEven more.\n\n[1]: https://example.com\n');
    expect(closed).toEqual([]);
    expect(tail).toContain('See [a][1].');
  });

  test('a text that is not a continuation starts again', () => {
    const segmenter = createSegmenter(1);
    segmenter.update('First answer.\n\nSecond paragraph.\n');
    expect(segmenter.update('Other.\n\nText.\n')).toEqual({ closed: ['Other.\n\n'], tail: 'Text.\n' });
  });
});
