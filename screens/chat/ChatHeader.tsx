// The header: avatar with its green dot, the name, the status line, and the
// "⚡ Local" pill while an on-device model is loaded.
interface ChatHeaderProps {
  loading: boolean;
  statusLabel: string;
  localBadge: boolean;
}

export function ChatHeader({ loading, statusLabel, localBadge }: ChatHeaderProps) {
  return (
    <header class="cv-chat-header">
      <div class="cv-header-avatar" aria-hidden="true">
        🤖
      </div>
      <div class="cv-header-text">
        <h1 class="cv-header-name">Corvanta</h1>
        <span class="cv-header-status" role="status">
          {loading ? 'typing...' : `● ${statusLabel}`}
        </span>
      </div>
      {localBadge && (
        <span class="cv-local-pill" title={`Answered on this computer: ${statusLabel.replace(/^⚡ /, '')}`}>
          ⚡ Local
        </span>
      )}
    </header>
  );
}
