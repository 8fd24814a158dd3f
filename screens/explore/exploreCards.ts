// The Explore hub's cards and the page each one opens, in display order.
export interface ExploreCard {
  key: 'Timeline' | 'Habits' | 'Tasks';
  icon: string;
  title: string;
  description: string;
  /** Six-digit colour; the icon square is this colour made faint. */
  color: string;
  pageTitle: string;
  pageIcon: string;
  pageText: string;
}

export const EXPLORE_CARDS: readonly ExploreCard[] = [
  {
    key: 'Timeline',
    icon: '🕰️',
    title: 'Timeline',
    description: 'What did you do & when',
    color: '#3b82f6',
    pageTitle: '🕰️ Timeline',
    pageIcon: '📅',
    pageText: 'See what you did and when. Your conversation history will appear here as you chat.',
  },
  {
    key: 'Habits',
    icon: '📊',
    title: 'Habits & Insights',
    description: 'Streaks, trends, self-improvement',
    color: '#f59e0b',
    pageTitle: '📊 Habits & Insights',
    pageIcon: '📈',
    pageText: 'Track your streaks, trends, and self-improvement patterns. Start chatting to build your habits data.',
  },
  {
    key: 'Tasks',
    icon: '📋',
    title: 'Task Queue',
    description: 'Offline tasks & follow-ups',
    color: '#8b5cf6',
    pageTitle: '📋 Task Queue',
    pageIcon: '✅',
    pageText: 'Offline tasks and follow-ups will appear here. Ask Corvanta to remind you or create tasks.',
  },
];
