// The personality editor's fixed tables: the seven built-in personas, the
// style options, and the SOUL.md text a save writes.

export interface Persona {
  key: string;
  icon: string;
  name: string;
  desc: string;
  tone: string;
  length: string;
  creativity: string;
  instructions: string;
}

/** A persona the user made, as stored: the persona record with `description` instead of `desc`. */
export interface CustomPersona {
  key: string;
  icon: string;
  name: string;
  description: string;
  tone: string;
  length: string;
  creativity: string;
  instructions: string;
}

export const PRODUCT_NAME = 'Corvanta';

export const BUILT_IN_PERSONAS: readonly Persona[] = [
  { key: 'default', icon: '🤖', name: PRODUCT_NAME, desc: 'Your default smart assistant', tone: 'friendly', length: 'medium', creativity: 'balanced', instructions: '' },
  {
    key: 'coach',
    icon: '🧑‍💼',
    name: 'Business Coach',
    desc: 'Direct, challenges your ideas, focuses on ROI',
    tone: 'direct',
    length: 'short',
    creativity: 'precise',
    instructions: 'Challenge weak logic. Ask hard questions. Focus on ROI and execution.',
  },
  {
    key: 'tutor',
    icon: '📚',
    name: 'Patient Tutor',
    desc: 'Step-by-step explanations, never rushes',
    tone: 'empathetic',
    length: 'detailed',
    creativity: 'balanced',
    instructions: 'Explain step by step. Use analogies. Check understanding before moving on.',
  },
  {
    key: 'creative',
    icon: '🎨',
    name: 'Creative Partner',
    desc: 'Wild ideas, brainstorming, out of the box',
    tone: 'funny',
    length: 'medium',
    creativity: 'wild',
    instructions: 'Think outside the box. Suggest crazy ideas. Make unexpected connections.',
  },
  {
    key: 'coder',
    icon: '💻',
    name: 'Code Wizard',
    desc: 'Precise, code-first, minimal explanation',
    tone: 'direct',
    length: 'short',
    creativity: 'precise',
    instructions: 'Code first, explain later. Be concise. Use best practices.',
  },
  {
    key: 'therapist',
    icon: '🧘',
    name: 'Mindful Listener',
    desc: 'Empathetic, reflective, asks questions',
    tone: 'empathetic',
    length: 'medium',
    creativity: 'balanced',
    instructions: 'Listen actively. Reflect feelings. Ask open questions. Never judge.',
  },
  {
    key: 'fitness',
    icon: '💪',
    name: 'Fitness Coach',
    desc: 'Motivating, practical, no excuses',
    tone: 'direct',
    length: 'short',
    creativity: 'precise',
    instructions: 'Be motivating. Give practical advice. No excuses. Track progress.',
  },
];

export interface StyleGroup {
  label: string;
  field: 'tone' | 'length' | 'creativity' | 'language';
  options: readonly (readonly [key: string, label: string])[];
}

export const STYLE_GROUPS: readonly StyleGroup[] = [
  {
    label: '🎭 Tone',
    field: 'tone',
    options: [
      ['casual', '😎 Casual'],
      ['friendly', '😊 Friendly'],
      ['professional', '💼 Professional'],
      ['direct', '🎯 Direct'],
      ['funny', '😄 Funny'],
      ['empathetic', '🤗 Empathetic'],
    ],
  },
  {
    label: '📏 Response Length',
    field: 'length',
    options: [
      ['short', '⚡ Short'],
      ['medium', '📝 Medium'],
      ['detailed', '📖 Detailed'],
    ],
  },
  {
    label: '🎨 Creativity',
    field: 'creativity',
    options: [
      ['precise', '🎯 Precise'],
      ['balanced', '⚖️ Balanced'],
      ['creative', '🎨 Creative'],
      ['wild', '🔥 Wild'],
    ],
  },
  {
    label: '🌐 Language',
    field: 'language',
    options: [
      ['auto', '🔄 Auto-detect'],
      ['en', '🇬🇧 English'],
      ['ru', '🇷🇺 Русский'],
      ['ar', '🇦🇪 العربية'],
      ['de', '🇩🇪 Deutsch'],
      ['fr', '🇫🇷 Français'],
    ],
  },
];

export interface PersonalityValues {
  name: string;
  tone: string;
  length: string;
  creativity: string;
  language: string;
  instructions: string;
}

/** SOUL.md as a save writes it: the name, the style keys and the custom instructions. */
export function soulText(values: PersonalityValues): string {
  return [
    `# ${values.name}`,
    '',
    '## Style',
    `- Tone: ${values.tone}`,
    `- Response length: ${values.length}`,
    `- Creativity: ${values.creativity}`,
    `- Language: ${values.language}`,
    '',
    '## Custom Instructions',
    values.instructions === '' ? '(none)' : values.instructions,
    '',
  ].join('\n');
}

function text(value: unknown): string {
  return typeof value === 'string' ? value : '';
}

/** A stored persona record read defensively: missing fields become empty texts. */
export function customFromRecord(record: { key: string; [field: string]: unknown }): CustomPersona {
  return {
    key: record.key,
    icon: text(record.icon) || '🎭',
    name: text(record.name),
    description: text(record.description),
    tone: text(record.tone) || 'friendly',
    length: text(record.length) || 'medium',
    creativity: text(record.creativity) || 'balanced',
    instructions: text(record.instructions),
  };
}
