import { describe, expect, test } from 'vitest';
import type { DisplayMessage } from '../../services/conversation/answer/entries';
import { metaParts } from './messageMeta';

describe('the note under an answer', () => {
  const answer: DisplayMessage = { id: 'msg_1_ai', role: 'assistant', content: 'Hi', modelType: 'online', model: 'gpt-4o', timestamp: '2025-03-01T08:00:00.000Z' };
  test.each<[string, Partial<DisplayMessage>, string]>([
    ['whole', {}, ''],
    ['stopped by the user', { stopped: true }, ' · stopped'],
    ['cut at the length limit', { ending: 'length' }, ' · cut off at the length limit'],
    ['cut by a safety filter', { ending: 'safety' }, ' · cut off by a safety filter'],
  ])('%s', (_name, extra, note) => {
    expect(metaParts({ ...answer, ...extra }).note).toBe(note);
  });
});
