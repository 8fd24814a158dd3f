// Appending to a stored list splices the stored text when it can; the text
// must always be exactly what writing the whole list afresh would give.
import { afterEach, beforeEach, describe, expect, test } from 'vitest';
import { resetStore, useFreshStore, type FreshStore } from '../testing/freshStore';
import { appendCapped, primeAppends, readList, writeList, type StoredRecord } from './lists';

let store: FreshStore;
beforeEach(() => {
  store = useFreshStore();
});
afterEach(resetStore);

const KEY = 'cv_test_list';
const records: StoredRecord[] = [
  { id: 1, content: 'plain' },
  { id: 2, content: 'quotes " and \\ and\nnew lines', nested: { a: [1, 2] } },
  { id: 3, content: 'Ж 日本 🙂' },
  { id: 4, content: ',],[' },
  { id: 5, content: '' },
];

describe('appending to a capped list', () => {
  test.each([1, 2, 3, 10])('with a cap of %i, every stored text equals the whole list written afresh', (cap) => {
    const expected: StoredRecord[] = [];
    for (const record of [...records, ...records]) {
      appendCapped(KEY, record, cap);
      expected.push(record);
      if (expected.length > cap) expected.shift();
      expect(store.storage.getItem(KEY)).toBe(JSON.stringify(expected));
    }
  });

  test('a primed list is spliced the same way; a list not in the compact form is rewritten whole', () => {
    store.storage.setItem(KEY, JSON.stringify(records.slice(0, 3)));
    primeAppends(KEY);
    appendCapped(KEY, records[3]!, 3);
    expect(store.storage.getItem(KEY)).toBe(JSON.stringify(records.slice(1, 4)));

    store.storage.setItem(KEY, JSON.stringify(records.slice(0, 2), null, 2));
    primeAppends(KEY);
    appendCapped(KEY, records[2]!, 3);
    expect(store.storage.getItem(KEY)).toBe(JSON.stringify(records.slice(0, 3)));
  });

  test('a change between appends by any other write is kept', () => {
    appendCapped(KEY, records[0]!, 10);
    writeList(KEY, [records[1]!]);
    appendCapped(KEY, records[2]!, 10);
    expect(readList(KEY)).toEqual([records[1], records[2]]);
  });

  test('the caller changing its record afterwards changes nothing stored', () => {
    const record: StoredRecord = { id: 9, content: 'as saved' };
    appendCapped(KEY, record, 10);
    record.content = 'changed later';
    appendCapped(KEY, records[0]!, 10);
    expect(readList(KEY)).toEqual([{ id: 9, content: 'as saved' }, records[0]]);
  });
});
