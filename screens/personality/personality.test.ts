// The personality editor's flows over a real in-memory store.
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { readFile } from '../../services/memory/memory';
import { getCustomPersonas, getSetting, setSetting } from '../../storage/sqlite';
import { FakeScreenUi } from '../../testing/fakeScreenUi';
import { resetStore, useFreshStore } from '../../testing/freshStore';
import { centredSquare } from './avatarImage';
import { BUILT_IN_PERSONAS, soulText } from './personas';
import { createPersonalityEditor, storeDeps } from './personalityState';
import { dragStarts, revealOf, swipeOutcome } from './swipe';

let fake: FakeScreenUi;
let clock: number;

async function openEditor() {
  const editor = createPersonalityEditor(fake.ui, { ...storeDeps, nowMs: () => clock });
  await editor.load();
  return editor;
}

async function create(editor: Awaited<ReturnType<typeof openEditor>>, answers: [string, string, string, string]) {
  editor.createPersona();
  const titles = ['New Persona', 'Description', 'Icon', 'Instructions'];
  for (const [i, answer] of answers.entries()) {
    // A flow that has ended asks nothing more.
    if (!fake.shown.some((d) => d.title === titles[i])) return;
    await fake.answer(titles[i]!, answer);
  }
}

beforeEach(() => {
  useFreshStore();
  fake = new FakeScreenUi();
  clock = 1_700_000_000_000;
});
afterEach(() => resetStore());

describe('SOUL.md', () => {
  it('is written line by line with the style keys and the instructions', () => {
    expect(soulText({ name: 'Ada', tone: 'direct', length: 'short', creativity: 'wild', language: 'en', instructions: 'Be brief.\nNo emojis.' })).toBe(
      '# Ada\n\n## Style\n- Tone: direct\n- Response length: short\n- Creativity: wild\n- Language: en\n\n## Custom Instructions\nBe brief.\nNo emojis.\n',
    );
  });
});

describe('personality editor', () => {
  it('a fresh store loads the defaults with "default" active', async () => {
    const e = await openEditor();
    expect([e.name.value, e.style.tone.value, e.style.length.value, e.style.creativity.value, e.style.language.value, e.instructions.value]).toEqual([
      'Corvanta',
      'friendly',
      'medium',
      'balanced',
      'auto',
      '',
    ]);
    expect([e.active.value, e.tab.value, e.unsaved.value, e.avatar.value]).toEqual(['default', 'avatar', false, null]);
  });

  it('activating writes the active key at once and nothing else; the language stays', async () => {
    const e = await openEditor();
    e.choose('language', 'fr');
    await e.activate(BUILT_IN_PERSONAS.find((p) => p.key === 'coder')!);
    expect(await getSetting('ai_active_persona')).toBe('coder');
    expect(await getSetting('ai_name')).toBeNull();
    expect(await getSetting('ai_tone')).toBeNull();
    expect([e.name.value, e.style.tone.value, e.style.length.value, e.style.language.value]).toEqual(['Code Wizard', 'direct', 'short', 'fr']);
    expect(e.unsaved.value).toBe(true);
  });

  it('save writes every setting, empty instructions included, and SOUL.md with "(none)"', async () => {
    const e = await openEditor();
    e.setName('Ada');
    await e.save();
    expect(await getSetting('ai_custom_instructions')).toBe('');
    expect(await getSetting('ai_language')).toBe('auto');
    expect(await getSetting('ai_avatar')).toBeNull();
    expect(await readFile('SOUL.md')).toContain('## Custom Instructions\n(none)\n');
    expect(fake.titles).toEqual(["✅ Saved! / Ada's personality updated."]);
    expect(e.unsaved.value).toBe(false);
  });

  it('a refused save keeps the editor unsaved and says why', async () => {
    useFreshStore(40);
    const e = await openEditor();
    e.setInstructions('x'.repeat(100));
    await e.save();
    expect(fake.titles[0]).toMatch(/^Error \/ Local storage is full/);
    expect(e.unsaved.value).toBe(true);
  });

  it('creates a persona with a blank icon as 🎭 and makes it active, keeping length and creativity', async () => {
    const e = await openEditor();
    e.choose('length', 'detailed');
    await create(e, [' Snarky ', ' Sarcastic friend ', '  ', ' Be dry. ']);
    const expected = {
      key: 'custom_1700000000000',
      icon: '🎭',
      name: 'Snarky',
      description: 'Sarcastic friend',
      tone: 'friendly',
      length: 'medium',
      creativity: 'balanced',
      instructions: 'Be dry.',
    };
    expect(await getCustomPersonas()).toEqual([expected]);
    expect(e.customs.value).toEqual([expected]);
    expect(await getSetting('ai_active_persona')).toBe(expected.key);
    expect([e.name.value, e.instructions.value, e.style.length.value, e.unsaved.value]).toEqual(['Snarky', 'Be dry.', 'detailed', true]);
  });

  it.each([
    ['the name', ['', 'x', 'x', 'x']],
    ['a blank name', ['   ', 'x', 'x', 'x']],
    ['the description', ['Nobody', '', 'x', 'x']],
    ['the icon', ['Nobody', 'd', '', 'x']],
    ['the instructions', ['Nobody', 'd', '🙂', '']],
  ] as const)('cancelling %s creates nothing', async (_case, answers) => {
    const e = await openEditor();
    await create(e, [...answers]);
    expect(await getCustomPersonas()).toEqual([]);
    expect(e.customs.value).toEqual([]);
    expect(await getSetting('ai_active_persona')).toBeNull();
    expect(fake.shown).toEqual([]);
  });

  it('editing the active persona updates the editor and sets unsaved; a blank answer keeps the old value', async () => {
    const e = await openEditor();
    await create(e, ['Snarky', 'Sarcastic', '😏', 'Be dry.']);
    await e.save();
    fake.shown.length = 0;
    e.editPersona('custom_1700000000000');
    await fake.answer('Edit Name', ' Dry ');
    expect(fake.shown[0]).toMatchObject({ title: 'Edit Description', message: 'Current: Sarcastic' });
    await fake.answer('Edit Description', '  ');
    await fake.answer('Edit Instructions', 'Be very dry.');
    expect(await getCustomPersonas()).toEqual([expect.objectContaining({ name: 'Dry', description: 'Sarcastic', instructions: 'Be very dry.', icon: '😏' })]);
    expect([e.name.value, e.instructions.value, e.unsaved.value]).toEqual(['Dry', 'Be very dry.', true]);
    expect(fake.felt).toEqual(['success']);
  });

  it('deleting the active custom persona makes "default" active and keeps the other values', async () => {
    const e = await openEditor();
    await create(e, ['Snarky', 'Sarcastic', '😏', 'Be dry.']);
    e.confirmDelete('custom_1700000000000');
    await fake.press('Delete Persona?', 'Delete');
    expect(await getCustomPersonas()).toEqual([]);
    expect(await getSetting('ai_active_persona')).toBe('default');
    expect([e.active.value, e.name.value]).toEqual(['default', 'Snarky']);
  });

  it('the next opening starts afresh from the store', async () => {
    await setSetting('ai_name', 'Stored');
    const e = await openEditor();
    e.setName('Typed');
    const again = await openEditor();
    expect([again.name.value, again.unsaved.value]).toEqual(['Stored', false]);
  });
});

describe('swipe', () => {
  it.each([
    [15, 0, false],
    [16, 0, true],
    [-16, 3, true],
    [20, 25, false],
  ])('a move of %i, %i starts a drag: %s', (dx, dy, starts) => {
    expect(dragStarts(dx, dy)).toBe(starts);
  });

  it.each([
    [-60, 'back'],
    [-80, 'back'],
    [-81, 'delete'],
    [81, 'edit'],
    [0, 'back'],
  ])('a release at %i is %s', (dx, outcome) => {
    expect(swipeOutcome(dx)).toBe(outcome);
  });

  it('fades the actions in over 80', () => {
    expect(revealOf(40)).toEqual({ edit: 0.5, delete: 0 });
    expect(revealOf(-200)).toEqual({ edit: 0, delete: 1 });
  });
});

describe('avatar crop', () => {
  it.each([
    [300, 150, { sx: 75, sy: 0, side: 150 }],
    [150, 301, { sx: 0, sy: 75, side: 150 }],
    [256, 256, { sx: 0, sy: 0, side: 256 }],
  ])('%i × %i → the centred square', (w, h, crop) => {
    expect(centredSquare(w, h)).toEqual(crop);
  });
});
