import { describe, expect, test } from 'vitest';
import { renderMarkdown } from './markdown';

/** Every href in the output. */
function hrefs(html: string): string[] {
  return [...html.matchAll(/href="([^"]*)"/g)].map((m) => m[1]!);
}

describe('renderMarkdown: what becomes markup', () => {
  test.each<[string, string, string]>([
    ['strong and emphasis', '**bold** and *it*', '<p><strong>bold</strong> and <em>it</em></p>\n'],
    ['a heading', '## Step 2', '<h2>Step 2</h2>\n'],
    ['inline code', 'run `ls`', '<p>run <code>ls</code></p>\n'],
    ['a fenced block', '```\nollama serve\n```', '<pre><code>ollama serve\n</code></pre>\n'],
    ['a bullet list', '- a\n- b', '<ul>\n<li>a</li>\n<li>b</li>\n</ul>\n'],
    ['a block quote', '> note', '<blockquote>\n<p>note</p>\n</blockquote>\n'],
    ['a line break inside a paragraph', 'one\ntwo', '<p>one<br>\ntwo</p>\n'],
  ])('%s', (_name, text, html) => {
    expect(renderMarkdown(text)).toBe(html);
  });

  test('a table', () => {
    expect(renderMarkdown('| a | b |\n|---|---|\n| 1 | 2 |')).toContain('<table>');
  });
});

describe('renderMarkdown: links', () => {
  test.each<[string, string]>([
    ['[site](https://example.com/a?b=1&c=2)', 'https://example.com/a?b=1&amp;c=2'],
    ['[plain](http://example.com)', 'http://example.com'],
    ['[mail](mailto:ana@example.com)', 'mailto:ana@example.com'],
    ['see https://example.org/x', 'https://example.org/x'],
  ])('%s becomes a link that names its destination and opens outside', (text, href) => {
    const html = renderMarkdown(text);
    expect(hrefs(html)).toEqual([href]);
    expect(html).toContain(`title="${href}"`);
    expect(html).toContain('target="_blank"');
    expect(html).toContain('rel="noopener noreferrer nofollow"');
  });

  test.each([
    '[x](javascript:alert(1))',
    '[x](JaVaScRiPt:alert(1))',
    '[x](data:text/html;base64,PHNjcmlwdD5hbGVydCgxKTwvc2NyaXB0Pg==)',
    '[x](vbscript:msgbox(1))',
    '[x](file:///etc/passwd)',
    '[x](corvanta://localhost/index.html)',
    '[x](ipc://localhost/cmd/scan_local_ai)',
    '[x](/relative/path)',
    '[x](#top)',
    '<javascript:alert(1)>',
    '[x][r]\n\n[r]: javascript:alert(1)',
  ])('%s stays plain text', (text) => {
    expect(hrefs(renderMarkdown(text))).toEqual([]);
  });
});

describe('renderMarkdown: nothing runs or loads', () => {
  test.each([
    '<script>alert(1)</script>',
    '<img src=x onerror=alert(1)>',
    '<svg onload=alert(1)><circle/></svg>',
    '<iframe src="https://evil.example"></iframe>',
    '<style>body{background:url(https://evil.example/x)}</style>',
    '<a href="javascript:alert(1)">x</a>',
    '<div style="background:url(https://evil.example)">x</div>',
    '**<b onclick=alert(1)>x</b>**',
  ])('raw HTML %s is shown as text', (text) => {
    const html = renderMarkdown(text);
    expect(html).not.toMatch(/<(script|img|svg|iframe|style|div|b)\b/i);
    expect(html).toContain('&lt;');
  });

  test.each<[string, string, string]>([
    ['an image', '![secret chart](https://evil.example/leak?d=abc)', 'https://evil.example/leak?d=abc'],
    ['an image without alt text', '![](https://example.com/p.png)', 'https://example.com/p.png'],
  ])('%s becomes a link showing its alt text and destination, never <img>', (_name, text, src) => {
    const html = renderMarkdown(text);
    expect(html).not.toContain('<img');
    expect(hrefs(html)).toEqual([src]);
    expect(html).toContain(`(${src})</a>`);
  });

  test('HTML and quotes in an image\'s alt text stay text inside the link', () => {
    const html = renderMarkdown('![<img src=x onerror=alert(1)> "say" \'hi\' & <b>bold</b>](https://example.com/p.png)');
    expect(html).toBe(
      '<p><a href="https://example.com/p.png" title="https://example.com/p.png" target="_blank" rel="noopener noreferrer nofollow" class="cv-md-image">' +
        '🖼️ &lt;img src=x onerror=alert(1)&gt; &quot;say&quot; \'hi\' &amp; &lt;b&gt;bold&lt;/b&gt; (https://example.com/p.png)</a></p>\n',
    );
  });

  test('an image with a script destination is plain text', () => {
    const html = renderMarkdown('![x](javascript:alert(1))');
    expect(html).not.toContain('<img');
    expect(hrefs(html)).toEqual([]);
  });

  test('quotes in a destination cannot open an attribute', () => {
    const html = renderMarkdown('[x](https://example.com/"onmouseover="alert(1))');
    expect(html).not.toMatch(/"\s*onmouseover=/);
  });
});
