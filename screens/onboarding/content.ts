// The texts of onboarding: the two introduction pages and the providers
// whose key pages the key step links to.

export interface IntroPage {
  emoji: string;
  title: string;
  subtitle: string;
  details: readonly [string, string, string];
}

export const INTRO_PAGES: readonly IntroPage[] = [
  {
    emoji: '🧠',
    title: 'Many Brains. One Agent.',
    subtitle: 'Corvanta picks the best AI for each task — on your phone or online.',
    details: ['⚡ Offline AI for quick answers', '🌐 Online AI for complex tasks', '🔒 Your data stays on your device'],
  },
  {
    emoji: '📋',
    title: 'Works Even Offline',
    subtitle: "Queue tasks while offline. They execute automatically when you're back online.",
    details: ['✈️ "Find flights to Tokyo next week"', '📧 "Draft a reply to that email"', '🔍 "Research best restaurants in Dubai"'],
  },
];

export interface KeyProvider {
  emoji: string;
  name: string;
  tag: 'FREE' | 'PAID';
  tagColor: string;
  /** The provider's page for creating API keys; it opens in the system browser. */
  keyPage: string;
}

export const KEY_PROVIDERS: readonly KeyProvider[] = [
  { emoji: '✨', name: 'Gemini', tag: 'FREE', tagColor: '#10b981', keyPage: 'https://aistudio.google.com/apikey' },
  { emoji: '🟣', name: 'Claude', tag: 'PAID', tagColor: '#f59e0b', keyPage: 'https://console.anthropic.com/settings/keys' },
  { emoji: '🤖', name: 'OpenAI', tag: 'PAID', tagColor: '#f59e0b', keyPage: 'https://platform.openai.com/api-keys' },
];

export const TEXTS = {
  skip: 'Skip',
  next: 'Next',
  setUp: 'Set Up AI',
  keyTitle: 'Add Your AI Key',
  keyPlaceholder: 'Paste any API key or token here...',
  save: 'Save & Start',
  saving: 'Saving...',
  skipForNow: "Skip for now — I'll add it later in Settings",
  usePrivateModel: 'Use a private model on this computer',
  note: '🔒 Your key is stored only on this device. We never see it.',
  noKeyTitle: 'No key entered',
  noKeyMessage: 'Please paste your API key or tap "Skip for now"',
  saveErrorTitle: 'Error',
  saveErrorMessage: 'Could not save key. Try again.',
} as const;
