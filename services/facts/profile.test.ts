import { afterEach, beforeEach, describe, expect, test } from 'vitest';
import { setSetting } from '../../storage/sqlite';
import { resetStore, useFreshStore } from '../../testing/freshStore';
import { buildPersonalityContext, buildProfileContext, isProfileEmpty } from './profile';

beforeEach(() => {
  useFreshStore();
});

afterEach(resetStore);

async function store(settings: Record<string, string>): Promise<void> {
  for (const [key, value] of Object.entries(settings)) await setSetting(key, value);
}

describe('profile context', () => {
  test.each<[string, Record<string, string>, string, boolean]>([
    ['nothing stored', {}, '', true],
    ['only blanks', { profile_name: '  ', profile_goals: '\n\t' }, '', true],
    ['a padded name', { profile_name: '  Ada Lovelace  ' }, '- **Name**: Ada Lovelace', false],
    [
      'several fields, listed in table order not storage order',
      { profile_avoid: 'small talk', profile_company: 'Analytical Engines', profile_name: 'Ada', profile_challenges: ' ' },
      '- **Name**: Ada\n- **Company/Projects**: Analytical Engines\n- **Avoid**: small talk',
      false,
    ],
    ['a setting outside the profile', { profile_custom_notes: '["x"]', ai_name: 'Max' }, '', true],
  ])('with %s', async (_name, settings, context, empty) => {
    await store(settings);
    expect(await buildProfileContext()).toBe(context);
    expect(await isProfileEmpty()).toBe(empty);
  });

  test('every field has its label', async () => {
    const keys = ['name', 'location', 'language', 'birthday', 'role', 'company', 'industry', 'family', 'hobbies'];
    const more = ['goals', 'challenges', 'tone', 'response_length', 'topics', 'avoid'];
    await store(Object.fromEntries([...keys, ...more].map((key) => [`profile_${key}`, key])));
    expect((await buildProfileContext()).split('\n')).toEqual([
      '- **Name**: name',
      '- **Location**: location',
      '- **Preferred language**: language',
      '- **Birthday**: birthday',
      '- **Role**: role',
      '- **Company/Projects**: company',
      '- **Industry**: industry',
      '- **Family**: family',
      '- **Hobbies**: hobbies',
      '- **Goals**: goals',
      '- **Challenges**: challenges',
      '- **Preferred tone**: tone',
      '- **Response length**: response_length',
      '- **Topics of interest**: topics',
      '- **Avoid**: avoid',
    ]);
  });
});

describe('personality context', () => {
  test.each<[string, Record<string, string>, string]>([
    ['nothing stored', {}, ''],
    [
      'every setting',
      {
        ai_custom_instructions: '  Use metric units.  ',
        ai_language: 'German',
        ai_creativity: 'creative',
        ai_length: 'short',
        ai_tone: 'playful',
        ai_name: 'Max',
      },
      'Your name is Max.\nTone: playful\nResponse length: short\nCreativity: creative\nRespond in: German\nCustom instructions: Use metric units.',
    ],
    ['the "auto" language and no name', { ai_language: 'auto', ai_tone: 'calm' }, 'Tone: calm'],
    // Only the custom instructions are trimmed; blank ones add nothing.
    ['padded values', { ai_name: ' Max ', ai_custom_instructions: '   ' }, 'Your name is  Max .'],
    ['empty values', { ai_name: '', ai_tone: '', ai_language: '' }, ''],
  ])('with %s', async (_name, settings, context) => {
    await store(settings);
    expect(await buildPersonalityContext()).toBe(context);
  });
});
