// Stored records become entries after a restart: the marks of an answer come
// back only from values the screen knows, since a stored value may hold anything.
import { describe, expect, test } from 'vitest';
import type { MessageRecord } from '../../../storage/sqlite';
import { fromRecord } from './entries';

const BASE = { id: 1740816930123, role: 'assistant', content: 'an answer', model: 'gpt-4o', model_type: 'online', tokens_used: 0, created_at: '2025-03-01T08:15:30.123Z' };
const ENTRY = { id: 'msg_1740816930123', role: 'assistant', content: 'an answer', model: 'gpt-4o', modelType: 'online', timestamp: '2025-03-01T08:15:30.123Z' };

describe('fromRecord', () => {
  test.each<[string, Record<string, unknown>, Record<string, unknown>]>([
    ['a record of older versions, without marks', {}, {}],
    ['stopped', { stopped: true }, { stopped: true }],
    ['cut at the length limit', { ending: 'length' }, { ending: 'length' }],
    ['ended by a safety filter', { ending: 'safety' }, { ending: 'safety' }],
    ['stopped and cut', { stopped: true, ending: 'length' }, { stopped: true, ending: 'length' }],
    ['stopped as a text', { stopped: 'true' }, {}],
    ['stopped as a number', { stopped: 1 }, {}],
    ['stopped false', { stopped: false }, {}],
    ['stopped null', { stopped: null }, {}],
    ['an ending no answer has', { ending: 'timeout' }, {}],
    ['an ending in other letter case', { ending: 'Length' }, {}],
    ['an ending that is not a text', { ending: ['length'] }, {}],
    ['an empty ending', { ending: '' }, {}],
    ['an ending named like an object property', { ending: 'toString' }, {}],
  ])('%s', (_label, marks, restored) => {
    const record = { ...BASE, ...marks } as unknown as MessageRecord;
    expect(fromRecord(record)).toEqual({ ...ENTRY, ...restored });
  });
});
