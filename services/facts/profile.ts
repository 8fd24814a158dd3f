// The user's profile and the assistant's personality settings, turned into the
// two short texts the system prompt carries.
import { getSetting } from '../../storage/sqlite';

/** Profile settings in the order the context lists them, with their labels. */
export const PROFILE_FIELDS: readonly (readonly [key: string, label: string])[] = [
  ['profile_name', 'Name'],
  ['profile_location', 'Location'],
  ['profile_language', 'Preferred language'],
  ['profile_birthday', 'Birthday'],
  ['profile_role', 'Role'],
  ['profile_company', 'Company/Projects'],
  ['profile_industry', 'Industry'],
  ['profile_family', 'Family'],
  ['profile_hobbies', 'Hobbies'],
  ['profile_goals', 'Goals'],
  ['profile_challenges', 'Challenges'],
  ['profile_tone', 'Preferred tone'],
  ['profile_response_length', 'Response length'],
  ['profile_topics', 'Topics of interest'],
  ['profile_avoid', 'Avoid'],
];

/** The setting's text with surrounding white space removed; empty when absent. */
async function trimmedSetting(key: string): Promise<string> {
  const value = await getSetting(key);
  return typeof value === 'string' ? value.trim() : '';
}

/** One "- **{label}**: {value}" line per profile field with any non-blank text. */
export async function buildProfileContext(): Promise<string> {
  const values = await Promise.all(PROFILE_FIELDS.map(([key]) => trimmedSetting(key)));
  return PROFILE_FIELDS.flatMap(([, label], i) => (values[i] ? [`- **${label}**: ${values[i]}`] : [])).join('\n');
}

export async function isProfileEmpty(): Promise<boolean> {
  const values = await Promise.all(PROFILE_FIELDS.map(([key]) => trimmedSetting(key)));
  return values.every((value) => value === '');
}

/**
 * The assistant's name, tone, length, creativity, language and custom
 * instructions, one line each where set. Values are used as stored; only the
 * custom instructions are trimmed, and the "auto" language adds nothing.
 */
export async function buildPersonalityContext(): Promise<string> {
  const [name, tone, length, creativity, language, custom] = await Promise.all(
    ['ai_name', 'ai_tone', 'ai_length', 'ai_creativity', 'ai_language', 'ai_custom_instructions'].map(
      async (key) => (await getSetting(key)) ?? '',
    ),
  );
  const lines: string[] = [];
  if (name) lines.push(`Your name is ${name}.`);
  if (tone) lines.push(`Tone: ${tone}`);
  if (length) lines.push(`Response length: ${length}`);
  if (creativity) lines.push(`Creativity: ${creativity}`);
  if (language && language !== 'auto') lines.push(`Respond in: ${language}`);
  if (custom?.trim()) lines.push(`Custom instructions: ${custom.trim()}`);
  return lines.join('\n');
}
