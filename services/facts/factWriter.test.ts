import { afterEach, beforeEach, expect, test } from 'vitest';
import { setFixedClock } from '../../platform/clock';
import { resetStore, useFreshStore } from '../../testing/freshStore';
import { processExtractedFacts } from './facts';
import { DEFAULT_MEMORY, readFile, writeFile } from '../memory/memory';

beforeEach(() => {
  useFreshStore();
  // 23:30 UTC: the date key is the UTC day whatever the local zone.
  setFixedClock('2025-03-01T23:30:00.000Z');
});

afterEach(resetStore);

const files = async () => ({
  memory: await readFile('MEMORY.md'),
  tasks: await readFile('TASKS.md'),
  contacts: await readFile('CONTACTS.md'),
});

test('two preferences and one task: each block after an empty line, dated with the UTC day', async () => {
  await writeFile('MEMORY.md', DEFAULT_MEMORY);
  await processExtractedFacts({
    preferences: ['likes green tea', 'prefers short answers'],
    decisions: [],
    facts: [],
    tasks: ['buy tea'],
    contacts: [],
  });
  expect(await files()).toEqual({
    memory: `${DEFAULT_MEMORY}\n\n- [2025-03-01] 🎯 likes green tea\n- [2025-03-01] 🎯 prefers short answers`,
    tasks: '\n\n## 2025-03-01\n- [ ] buy tea',
    contacts: '',
  });
});

test('all five lists are written in order with their line formats', async () => {
  await processExtractedFacts({
    preferences: ['tea'],
    decisions: ['moving to Lisbon'],
    facts: ['born 1990-04-02'],
    tasks: ['call Anna', 'pack'],
    contacts: [{ name: 'Anna', context: 'sister, lives in Porto' }],
  });
  expect(await files()).toEqual({
    memory:
      '\n\n- [2025-03-01] 🎯 tea' + '\n\n- [2025-03-01] ✅ moving to Lisbon' + '\n\n- [2025-03-01] 📌 born 1990-04-02',
    tasks: '\n\n## 2025-03-01\n- [ ] call Anna\n- [ ] pack',
    contacts: '\n\n## 2025-03-01\n- **Anna**: sister, lives in Porto',
  });
});

test.each([
  ['decisions missing', { preferences: ['tea'], facts: ['x'], tasks: ['y'], contacts: [] }, '\n\n- [2025-03-01] 🎯 tea', ''],
  ['preferences not a list', { preferences: 'tea', decisions: ['d'], tasks: ['y'] }, '', ''],
  [
    'contacts missing',
    { preferences: [], decisions: [], facts: ['x'], tasks: ['y'] },
    '\n\n- [2025-03-01] 📌 x',
    '\n\n## 2025-03-01\n- [ ] y',
  ],
])('stops at the first missing list and keeps what it wrote (%s)', async (_name, result, memory, tasks) => {
  await processExtractedFacts(result);
  expect(await files()).toEqual({ memory, tasks, contacts: '' });
});

test('items that are not texts are left out rather than written as garbage', async () => {
  await processExtractedFacts({
    preferences: [42, null, 'tea', { text: 'x' }],
    decisions: [],
    facts: [],
    tasks: [7],
    contacts: [null, 'Anna', { name: 'Bo' }, { context: 'no name' }],
  });
  expect(await files()).toEqual({
    memory: '\n\n- [2025-03-01] 🎯 tea',
    tasks: '',
    contacts: '\n\n## 2025-03-01\n- **Bo**: ',
  });
});
