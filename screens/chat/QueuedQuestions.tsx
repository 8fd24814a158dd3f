// The questions asked offline that wait for the network, drawn from the
// session's state, each with a way to take it back before it is answered.
import type { QueuedMessage } from '../../storage/sqlite';

export function QueuedQuestions({ queued, onCancel }: { queued: readonly QueuedMessage[]; onCancel: (id: number) => void }) {
  if (queued.length === 0) return null;
  return (
    <ul class="cv-queued" aria-label="Queued questions">
      {queued.map((entry) => (
        <li key={entry.id} class="cv-queued-row">
          <span class="cv-queued-label">📋 Queued</span>
          <span class="cv-queued-text">{entry.message}</span>
          <button type="button" class="cv-queued-cancel" aria-label={`Cancel queued question: ${entry.message}`} onClick={() => onCancel(entry.id)}>
            Cancel
          </button>
        </li>
      ))}
    </ul>
  );
}
