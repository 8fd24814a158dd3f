// Suggestions for a conversation that has not started yet; each sends its label.
export const STARTER_CHIPS = ['What can you do?', 'Morning briefing', 'Search the web', 'My calendar'] as const;

export function StarterChips({ onSend }: { onSend: (text: string) => void }) {
  return (
    <div class="cv-chips" role="group" aria-label="Suggestions">
      {STARTER_CHIPS.map((label) => (
        <button key={label} type="button" class="cv-chip" onClick={() => onSend(label)}>
          {label}
        </button>
      ))}
    </div>
  );
}
