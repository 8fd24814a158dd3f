// The profile card's thirteen questions in five sections, how many are
// answered, and the stored notes.

export interface ProfileField {
  key: string;
  label: string;
  placeholder: string;
}

export interface ProfileSection {
  title: string;
  fields: readonly ProfileField[];
}

export const PROFILE_SECTIONS: readonly ProfileSection[] = [
  {
    title: '👤 About Me',
    fields: [
      { key: 'profile_name', label: '📛 Name', placeholder: 'How should I call you?' },
      { key: 'profile_location', label: '📍 Location', placeholder: 'City, country' },
      { key: 'profile_language', label: '🌐 Language', placeholder: 'Russian, English...' },
      { key: 'profile_birthday', label: '🎂 Birthday', placeholder: 'e.g. March 15' },
    ],
  },
  {
    title: '💼 Work',
    fields: [
      { key: 'profile_role', label: '🏷 Role', placeholder: 'CEO, Developer...' },
      { key: 'profile_company', label: '🏢 Company', placeholder: 'What are you building?' },
      { key: 'profile_industry', label: '🎯 Industry', placeholder: 'Tech, Finance...' },
    ],
  },
  {
    title: '❤️ Life',
    fields: [
      { key: 'profile_family', label: '👨‍👩‍👧 Family', placeholder: 'Partner, kids, pets...' },
      { key: 'profile_hobbies', label: '🎮 Hobbies', placeholder: 'What do you enjoy?' },
    ],
  },
  {
    title: '🚀 Goals',
    fields: [{ key: 'profile_goals', label: '🎯 Goals', placeholder: 'What are you working towards?' }],
  },
  {
    title: '⚙️ AI Preferences',
    fields: [
      { key: 'profile_tone', label: '🎭 Tone', placeholder: 'Casual, Professional, Direct' },
      { key: 'profile_response_length', label: '📏 Length', placeholder: 'Short, Medium, Detailed' },
      { key: 'profile_topics', label: '💡 Topics', placeholder: 'AI, business, travel...' },
    ],
  },
];

export const PROFILE_FIELDS: readonly ProfileField[] = PROFILE_SECTIONS.flatMap((section) => section.fields);
export const NOTES_SETTING = 'profile_custom_notes';

export interface ProfileNote {
  id: string;
  topic: string;
  details: string;
}

/** Answers that are not blank after trimming. */
export function filledCount(values: Readonly<Record<string, string>>): number {
  return Object.values(values).filter((value) => value.trim() !== '').length;
}

/** The stored notes; text that is not a JSON list of notes gives none. */
export function parseNotes(stored: string | null): ProfileNote[] {
  if (stored === null) return [];
  let parsed: unknown;
  try {
    parsed = JSON.parse(stored);
  } catch {
    return [];
  }
  if (!Array.isArray(parsed)) return [];
  return parsed
    .filter((item): item is Record<string, unknown> => typeof item === 'object' && item !== null)
    .map((item) => ({ id: text(item.id), topic: text(item.topic), details: text(item.details) }));
}

function text(value: unknown): string {
  if (typeof value === 'string') return value;
  return typeof value === 'number' && Number.isFinite(value) ? String(value) : '';
}
