// The Memory screen's rules without a page: entry rows, line removal, the
// composed views and the export text.
import { afterEach, describe, expect, it } from 'vitest';
import { resetClock, setFixedClock } from '../../platform/clock';
import type { RawEntry } from '../../services/memory/rawLog';
import { areaTarget, MEMORY_AREAS } from './areas';
import { composeDerived, digestText, rawBlock, type DerivedSources } from './derivedViews';
import { buildMemoryExport } from './exportMemory';
import { memoryListRows, withoutLine } from './memoryEntries';

afterEach(() => resetClock());

describe('memory list rows', () => {
  it('reads an entry line and shows its stamp in the local time zone', () => {
    setFixedClock('2025-03-02T00:00:00Z', { timeZone: 'Asia/Tokyo' });
    const { entries } = memoryListRows('- [2025-03-01T08:15:30.123Z] likes green tea');
    expect(entries).toHaveLength(1);
    expect(entries[0]?.text).toBe('likes green tea');
    // 08:15:30 UTC is 17:15:30 in Tokyo, however the locale writes the hour.
    expect(entries[0]?.when).toMatch(/(17|5):15:30/);
    expect(entries[0]?.when).toMatch(/2025/);
  });

  it.each([
    ['a line that does not fit the pattern', '- [no closing bracket', '[no closing bracket', ''],
    ['a stamp that is not a moment', '- [t1] I like cats', 'I like cats', ''],
    ['surrounding blanks', '   - [t2] cats  ', 'cats', ''],
  ])('%s', (_case, line, text, when) => {
    expect(memoryListRows(line).entries).toEqual([{ line, text, when }]);
  });

  it('keeps headings and notes below in file order and drops blank lines', () => {
    const { entries, others } = memoryListRows('# Memory\n\n## About\n- [t] x\nA note\n   \n');
    expect(others).toEqual(['# Memory', '## About', 'A note']);
    expect(entries.map((e) => e.text)).toEqual(['x']);
  });

  it('the starting MEMORY.md has only other lines', () => {
    const rows = memoryListRows('# MEMORY.md - Long-term Memory\n\n## About User\n(Nothing yet)\n');
    expect(rows.entries).toEqual([]);
    expect(rows.others.length).toBeGreaterThan(0);
  });
});

describe('removing an entry line', () => {
  it.each([
    ['only the identical line goes', '- [t1] I like cats and dogs\n- [t2] cats', '- [t2] cats', '- [t1] I like cats and dogs'],
    ['two identical lines both go', 'a\n- [t] x\nb\n- [t] x', '- [t] x', 'a\nb'],
    ['a line with other blanks stays', '- [t] x\n - [t] x', '- [t] x', ' - [t] x'],
  ])('%s', (_case, text, line, expected) => {
    expect(withoutLine(text, line)).toBe(expected);
  });
});

describe('area table', () => {
  it('opens each area by the opening rule', () => {
    expect(MEMORY_AREAS.map((area) => areaTarget(area))).toEqual([
      { kind: 'file', name: 'MEMORY.md' },
      { kind: 'personality' },
      { kind: 'derived', keyword: 'raw' },
      { kind: 'derived', keyword: 'daily' },
      { kind: 'derived', keyword: 'facts' },
      { kind: 'file', name: 'graph.json' },
      { kind: 'derived', keyword: 'digests' },
      { kind: 'derived', keyword: 'timeline' },
      ...['grounding', 'proactive', 'habits', 'emotions', 'consolidation', 'sync'].map((name) => ({ kind: 'file', name })),
    ]);
  });
});

const entry = (over: Partial<RawEntry>): RawEntry => ({ ts: '2025-03-01T08:15:30.000Z', type: 'user', content: 'hi', facts: [], ...over });

function sources(over: Partial<DerivedSources>): DerivedSources {
  const stats = { messages: 0, aiResponses: 0, totalTokens: 0, avgResponseMs: 0, topIntents: {} };
  return {
    getDailyLog: () => Promise.resolve(''),
    getTodayRaw: () => Promise.resolve([]),
    getTodayStats: () => Promise.resolve(stats),
    listMemoryFiles: () => Promise.resolve([]),
    getTodayDigest: () => Promise.resolve(null),
    ...over,
  };
}

describe('composed views', () => {
  it.each([
    ['user', '👤'],
    ['assistant', '🤖'],
    ['error', '⚙️'],
    ['system', '⚙️'],
  ])('a raw block of type %s carries %s', (type, icon) => {
    setFixedClock(0, { timeZone: 'UTC' });
    expect(rawBlock(entry({ type, content: 'hello' }))).toMatch(new RegExp(`^\\[(8|08):15:30( AM)?\\] ${icon} hello$`));
  });

  it('cuts a 250-character entry at 200 and marks it', () => {
    const block = rawBlock(entry({ content: 'a'.repeat(200) + 'b'.repeat(50) }));
    expect(block.endsWith(` ${'a'.repeat(200)}...`)).toBe(true);
    expect(rawBlock(entry({ content: 'c'.repeat(200) })).endsWith('c'.repeat(200))).toBe(true);
  });

  it.each([
    ['daily', 'No daily log yet. It builds as you chat.'],
    ['raw', 'No conversations logged today yet. Start chatting!'],
    ['facts', "No facts extracted yet. Chat more and I'll learn!"],
    ['digests', 'No digest yet. It builds as you chat throughout the day.'],
    ['timeline', 'No timeline files yet. Nothing creates them automatically.'],
  ])('"%s" with nothing to show alerts', async (keyword, message) => {
    const raw = [entry({ facts: [] })];
    expect(await composeDerived(keyword, sources({ getTodayRaw: () => Promise.resolve(keyword === 'raw' ? [] : raw), listMemoryFiles: () => Promise.resolve(['timelines', 'timeline.md']) }))).toEqual({
      kind: 'empty',
      message,
    });
  });

  it('any failure reads as "No files here yet."', async () => {
    const broken = sources({ getTodayRaw: () => Promise.reject(new Error('store gone')) });
    expect(await composeDerived('facts', broken)).toEqual({ kind: 'empty', message: 'No files here yet.' });
  });

  it('numbers the facts of all entries in order, and blocks are two line breaks apart', async () => {
    const raw = [entry({ facts: ['likes tea'], content: 'one' }), entry({ type: 'assistant', facts: ['has a dog', 'runs'], content: 'two' })];
    const from = sources({ getTodayRaw: () => Promise.resolve(raw) });
    expect(await composeDerived('facts', from)).toEqual({ kind: 'file', name: 'facts/today', text: '1. likes tea\n2. has a dog\n3. runs' });
    const rawView = await composeDerived('raw', from);
    expect(rawView.kind === 'file' && rawView.text.split('\n\n').length).toBe(2);
  });

  it('a folder keeps the names under its prefix or equal to it', async () => {
    const list = () => Promise.resolve(['timeline', 'timeline/a', 'timeline/b/c', 'timelines', 'x/timeline/d']);
    expect(await composeDerived('timeline', sources({ listMemoryFiles: list }))).toEqual({ kind: 'folder', prefix: 'timeline', names: ['timeline', 'timeline/a', 'timeline/b/c'] });
  });

  it("the digest view heads the day's written digest with its numbers", async () => {
    const stats = { messages: 1, aiResponses: 1, totalTokens: 3, avgResponseMs: 10, topIntents: {} };
    const digest = { day: '2025-03-01', stats, asked: ['plan the week'], decided: [], learned: ['likes tea'] };
    const view = await composeDerived('digests', sources({ getTodayStats: () => Promise.resolve(stats), getTodayDigest: () => Promise.resolve(digest) }));
    expect(view).toEqual({
      kind: 'file',
      name: 'digests/today',
      text: "# Today's Digest\n\n📊 Messages: 1\n🤖 AI Responses: 1\n⚡ Tokens: 3\n⏱ Avg response: 10ms\n\n🎯 Intents:\n\n## Asked\n- plan the week\n\n## Decided\n- (nothing)\n\n## Learned\n- likes tea",
    });
  });

  it('writes the digest line by line, intents in the object order', () => {
    const text = digestText({ messages: 3, aiResponses: 2, totalTokens: 40, avgResponseMs: 120, topIntents: { code: 2, chat: 1 } });
    expect(text).toBe("# Today's Digest\n\n📊 Messages: 3\n🤖 AI Responses: 2\n⚡ Tokens: 40\n⏱ Avg response: 120ms\n\n🎯 Intents:\n- code: 2\n- chat: 1");
  });
});

describe('export text', () => {
  it('MEMORY.md and SOUL.md first, then the rest by character code, empty files skipped', async () => {
    const files: Record<string, string> = { 'A.md': 'a', 'MEMORY.md': 'mem', 'SOUL.md': 'soul', 'a.md': '', 'B.md': 'b\n' };
    const text = await buildMemoryExport({
      readFile: (name) => Promise.resolve(files[name] ?? ''),
      listMemoryFiles: () => Promise.resolve(Object.keys(files).sort()),
      isoNow: () => '2025-03-01T08:15:30.123Z',
    });
    const rule = '='.repeat(60);
    const block = (name: string, body: string) => `\n${rule}\n## FILE: ${name}\n${rule}\n\n${body}\n`;
    expect(text).toBe(
      '# Corvanta Memory Export\n# Date: 2025-03-01T08:15:30.123Z\n\n' + block('MEMORY.md', 'mem') + block('SOUL.md', 'soul') + block('A.md', 'a') + block('B.md', 'b\n'),
    );
  });
});
