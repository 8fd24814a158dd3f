import type { Integration, IntegrationStatus } from '../../services/integrations/integrations';
import { colors, withAlpha } from '../ui/theme';

const BADGES: Record<IntegrationStatus, { label: string; color: string }> = {
  requested: { label: 'Requested', color: colors.text.muted },
  planned: { label: 'Planned', color: colors.accent.secondary },
  'in-progress': { label: 'In Progress', color: colors.status.warning },
  live: { label: 'Live', color: colors.status.success },
};

const VOTED_LOOK = { background: withAlpha(colors.status.error, '18') };

export function IntegrationCard({ item, voted, onVote }: { item: Integration; voted: boolean; onVote: () => void }) {
  const badge = BADGES[item.status];
  return (
    <li class="cv-ideas-card">
      <span class="cv-ideas-emoji" aria-hidden="true">
        {item.emoji}
      </span>
      <div class="cv-ideas-middle">
        <div class="cv-ideas-name-row">
          <h2 class="cv-ideas-name" title={item.name}>
            {item.name}
          </h2>
          <span class="cv-ideas-badge" style={{ color: badge.color, background: withAlpha(badge.color, '22') }}>
            {badge.label}
          </span>
        </div>
        <p class="cv-ideas-description">{item.description}</p>
      </div>
      <button
        type="button"
        class={`cv-ideas-vote${voted ? ' cv-ideas-voted' : ''}`}
        style={voted ? VOTED_LOOK : undefined}
        aria-pressed={voted}
        aria-label={`Vote for ${item.name}, ${item.votes} ${item.votes === 1 ? 'vote' : 'votes'}`}
        onClick={onVote}
      >
        <span class="cv-ideas-heart" aria-hidden="true">
          {voted ? '❤️' : '🤍'}
        </span>
        <span class="cv-ideas-count">{item.votes}</span>
      </button>
    </li>
  );
}
