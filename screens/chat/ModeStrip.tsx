// The strip under the banner that names the route of the latest answer.
import { colors } from '../ui/theme';
import type { ModeIndicator } from './chatState';

const MODES: Record<ModeIndicator, { dot: string; label: string }> = {
  local: { dot: colors.status.local, label: '⚡ Offline AI' },
  online: { dot: colors.status.online, label: '🌐 Online' },
  offline: { dot: colors.text.muted, label: '📴 Offline' },
};

export function ModeStrip({ mode }: { mode: ModeIndicator }) {
  const { dot, label } = MODES[mode];
  return (
    <div class="cv-mode-strip">
      <span class="cv-dot" style={{ width: 8, height: 8, background: dot }} aria-hidden="true" />
      <span>{label}</span>
    </div>
  );
}
