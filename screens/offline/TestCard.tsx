import type { OfflineModel } from './offlineModel';

export function TestCard({ model, modelName }: { model: OfflineModel; modelName: string }) {
  const { question, answer, generating, canAsk } = model;
  const submit = (event: Event) => {
    event.preventDefault();
    void model.ask();
  };
  return (
    <section class="cv-offline-card" aria-labelledby="cv-offline-test">
      <h2 id="cv-offline-test" class="cv-offline-card-title">
        💬 Test Local AI
      </h2>
      <p class="cv-offline-hint">Chat with {modelName} — 100% on your device</p>
      <form onSubmit={submit}>
        <input
          type="text"
          class="cv-offline-field"
          aria-label="Question for the local AI"
          placeholder="Ask something..."
          value={question.value}
          readOnly={generating.value}
          onInput={(event) => (question.value = event.currentTarget.value)}
        />
        <button type="submit" class={`cv-offline-button cv-offline-ask${generating.value ? ' cv-offline-ask-busy' : ''}`} disabled={!canAsk.value}>
          {generating.value ? '⏳ Generating...' : '⚡ Ask Local AI'}
        </button>
      </form>
      {answer.value !== '' && (
        <div class="cv-offline-answer" role="status" aria-label="Answer">
          {answer.value}
        </div>
      )}
      <button type="button" class="cv-offline-unload" onClick={() => void model.unload()}>
        Unload model (free memory)
      </button>
    </section>
  );
}
