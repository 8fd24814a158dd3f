// A paged list must hold, page after page, exactly the newest `cap` records
// appended, whatever the cap and the page size, and keep records as they
// were when appended.
import { afterEach, beforeEach, describe, expect, test } from 'vitest';
import { resetStore, useFreshStore, type FreshStore } from '../testing/freshStore';
import { storedHistory } from '../testing/storedHistory';
import { readList, writeList, type StoredRecord } from './lists';
import { PagedList } from './pagedList';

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

describe('appending to a paged list', () => {
  test.each([
    [1, 1],
    [3, 2],
    [4, 2],
    [10, 3],
    [7, 25],
  ])('with a cap of %i and pages of %i, reads give exactly the newest records after each append', (cap, pageSize) => {
    const list = new PagedList(KEY, cap, pageSize);
    const expected: StoredRecord[] = [];
    for (const record of [...records, ...records, ...records]) {
      list.append(record);
      expected.push(record);
      if (expected.length > cap) expected.shift();
      const stored = storedHistory(store.storage, KEY);
      // What lies beyond the cap stays only until its whole page does.
      expect(stored.slice(-cap)).toEqual(expected);
      expect(stored.length).toBeLessThan(cap + pageSize);
      expect(list.readAll()).toEqual(expected);
      expect(list.readNewest(cap)).toEqual([...expected].reverse());
    }
    // Each page is the compact JSON of its records, never over the page size.
    for (let i = 0; i < store.storage.length; i++) {
      const key = store.storage.key(i)!;
      if (!key.startsWith(`${KEY}.`)) continue;
      const page = JSON.parse(store.storage.getItem(key)!) as StoredRecord[];
      expect(page.length).toBeLessThanOrEqual(pageSize);
      expect(store.storage.getItem(key)).toBe(JSON.stringify(page));
    }
  });

  test('the caller changing its record, or what it read, afterwards changes nothing stored', () => {
    const list = new PagedList(KEY, 10);
    const record: StoredRecord = { id: 9, content: 'as saved' };
    list.append(record);
    record.content = 'changed later';
    list.readNewest(1)[0]!.content = 'changed by a reader';
    list.append(records[0]!);
    expect(list.readAll()).toEqual([{ id: 9, content: 'as saved' }, records[0]]);
  });

  test('the plain lists are still one array under their key', () => {
    writeList(KEY, records);
    expect(store.storage.getItem(KEY)).toBe(JSON.stringify(records));
    expect(readList(KEY)).toEqual(records);
  });
});
