// The profile card's counter, notes and saving rules over a real in-memory store.
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { getSetting, setSetting } from '../../storage/sqlite';
import { FakeScreenUi } from '../../testing/fakeScreenUi';
import { resetStore, useFreshStore } from '../../testing/freshStore';
import { PROFILE_FIELDS, filledCount, parseNotes } from './profileFields';
import { createProfileCard, storeDeps } from './profileState';

let fake: FakeScreenUi;

async function openCard() {
  const card = createProfileCard(fake.ui, { ...storeDeps, nowMs: () => 1_700_000_000_000 });
  await card.load();
  return card;
}

beforeEach(() => {
  useFreshStore();
  fake = new FakeScreenUi();
});
afterEach(() => resetStore());

describe('profile fields', () => {
  it('thirteen fields, counted when not blank', () => {
    expect(PROFILE_FIELDS).toHaveLength(13);
    expect(filledCount({})).toBe(0);
    expect(filledCount({ a: 'x', b: '  ', c: '' })).toBe(1);
  });

  it.each([
    [null, []],
    ['not json', []],
    ['{"id":"1"}', []],
    ['[{"id":"1","topic":"T","details":"D"}, 5]', [{ id: '1', topic: 'T', details: 'D' }]],
    ['[{"id":1,"topic":"T"}]', [{ id: '1', topic: 'T', details: '' }]],
  ])('notes from %j', (stored, notes) => {
    expect(parseNotes(stored)).toEqual(notes);
  });
});

describe('profile card', () => {
  it('a blank field writes nothing, so the stored value stays; notes are always written', async () => {
    await setSetting('profile_location', 'Porto');
    const card = await openCard();
    expect(card.values.value).toEqual({ profile_location: 'Porto' });
    card.setField('profile_location', '   ');
    card.setField('profile_name', ' Sam ');
    await card.save();
    expect(await getSetting('profile_location')).toBe('Porto');
    expect(await getSetting('profile_name')).toBe('Sam');
    expect(await getSetting('profile_custom_notes')).toBe('[]');
    expect(fake.titles).toEqual(['✅ Profile Saved! / Your AI will use this in every conversation.']);
    expect(fake.felt).toEqual(['success']);
    expect((await openCard()).values.value).toEqual({ profile_location: 'Porto', profile_name: 'Sam' });
  });

  it('a note Travel / Loves Japan is saved as one record with a decimal id', async () => {
    const card = await openCard();
    card.addNote();
    await fake.answer('New Note', ' Travel ');
    expect(fake.shown[0]).toMatchObject({ title: 'Details', message: 'Details for "Travel"' });
    await fake.answer('Details', 'Loves Japan ');
    expect(card.unsaved.value).toBe(true);
    await card.save();
    expect(JSON.parse((await getSetting('profile_custom_notes'))!)).toEqual([{ id: '1700000000000', topic: 'Travel', details: 'Loves Japan' }]);
  });

  it('editing keeps old values for blank answers; deleting asks first', async () => {
    await setSetting('profile_custom_notes', '[{"id":"1","topic":"Health","details":"Runs"}]');
    const card = await openCard();
    card.editNote('1');
    await fake.answer('Edit Topic', '  ');
    await fake.answer('Edit Details', 'Runs daily');
    expect(card.notes.value).toEqual([{ id: '1', topic: 'Health', details: 'Runs daily' }]);
    card.deleteNote('1');
    expect(fake.shown[0]).toMatchObject({ title: 'Delete note?', message: '' });
    await fake.press('Delete note?', 'Cancel');
    expect(card.notes.value).toHaveLength(1);
    card.deleteNote('1');
    await fake.press('Delete note?', 'Delete');
    expect(card.notes.value).toEqual([]);
  });

  it('a cancelled topic or details adds nothing', async () => {
    const card = await openCard();
    card.addNote();
    await fake.answer('New Note', '   ');
    card.addNote();
    await fake.answer('New Note', 'Travel');
    await fake.answer('Details', '');
    expect(card.notes.value).toEqual([]);
    expect(card.unsaved.value).toBe(false);
  });
});
