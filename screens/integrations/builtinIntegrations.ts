import type { Integration } from '../../services/integrations/integrations';

// The list shown when the hosted service cannot be reached, in this order.
export const BUILTIN_INTEGRATIONS: readonly Readonly<Integration>[] = Object.freeze([
  { id: 'telegram', emoji: '✈️', name: 'Telegram', description: 'Send and receive messages via Telegram bot', votes: 0, status: 'requested' },
  { id: 'whatsapp', emoji: '💬', name: 'WhatsApp', description: 'Chat with Corvanta through WhatsApp', votes: 0, status: 'requested' },
  { id: 'notion', emoji: '📓', name: 'Notion', description: 'Sync notes and databases with Notion', votes: 0, status: 'requested' },
  { id: 'obsidian', emoji: '🔮', name: 'Obsidian', description: 'Export memory to Obsidian vault', votes: 0, status: 'requested' },
  { id: 'google-calendar', emoji: '📅', name: 'Google Calendar', description: 'Create and manage events in Google Calendar', votes: 0, status: 'planned' },
  { id: 'apple-reminders', emoji: '🍎', name: 'Apple Reminders', description: 'Add tasks to Apple Reminders', votes: 0, status: 'requested' },
  { id: 'spotify', emoji: '🎵', name: 'Spotify', description: 'Control music and get recommendations', votes: 0, status: 'requested' },
  { id: 'smart-home', emoji: '🏠', name: 'Smart Home', description: 'Control HomeKit, Alexa, and Google Home devices', votes: 0, status: 'requested' },
  { id: 'slack', emoji: '💼', name: 'Slack', description: 'Send messages and manage Slack channels', votes: 0, status: 'requested' },
  { id: 'discord', emoji: '🎮', name: 'Discord', description: 'Interact with Discord servers and DMs', votes: 0, status: 'requested' },
  { id: 'twitter', emoji: '🐦', name: 'Twitter / X', description: 'Post tweets and read timeline', votes: 0, status: 'requested' },
  { id: 'email', emoji: '📧', name: 'Email', description: 'Send and summarize emails via IMAP/SMTP', votes: 0, status: 'planned' },
  { id: 'todoist', emoji: '✅', name: 'Todoist', description: 'Manage tasks and projects in Todoist', votes: 0, status: 'requested' },
  { id: 'fitness', emoji: '💪', name: 'Fitness / Health', description: 'Sync with Apple Health and fitness trackers', votes: 0, status: 'requested' },
  { id: 'banking', emoji: '🏦', name: 'Banking', description: 'Track spending and budgets via Plaid', votes: 0, status: 'requested' },
] as const satisfies readonly Integration[]);
