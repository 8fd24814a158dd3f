// Three pulsing dots while an answer is being produced.
export function TypingIndicator() {
  return (
    <div class="cv-typing" aria-label="Corvanta is typing" role="status">
      <div class="cv-typing-avatar" aria-hidden="true">
        🧠
      </div>
      <div class="cv-typing-bubble" aria-hidden="true">
        <span class="cv-typing-dot" />
        <span class="cv-typing-dot" />
        <span class="cv-typing-dot" />
      </div>
    </div>
  );
}
