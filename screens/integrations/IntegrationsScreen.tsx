// The Ideas tab: the integrations wish list. The list loads when the screen
// is first shown and again on pull-to-refresh, the refresh button or F5.
import { useEffect, useMemo } from 'preact/hooks';
import { useTabFocused } from '../frame/navigation';
import { showAlert } from '../ui/dialogs';
import { IntegrationCard } from './IntegrationCard';
import { createIntegrationsModel } from './integrationsModel';
import { SuggestDialog } from './SuggestDialog';
import { PULL_DISTANCE, usePullToRefresh } from './usePullToRefresh';
import { colors, withAlpha } from '../ui/theme';
import './integrations.css';

const SUGGEST_LOOK = { background: withAlpha(colors.accent.primary, '18'), borderColor: withAlpha(colors.accent.primary, '44') };

export function IntegrationsScreen() {
  const model = useMemo(() => createIntegrationsModel(), []);
  const focused = useTabFocused('Ideas');
  const { pulled, handlers } = usePullToRefresh(() => void model.refresh());

  useEffect(() => void model.load(), [model]);

  useEffect(() => {
    if (!focused) return;
    const onKey = (event: KeyboardEvent) => {
      if (event.key !== 'F5') return;
      // F5 reloads the list, never the whole page.
      event.preventDefault();
      if (!model.dialogOpen.value) void model.refresh();
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, [focused, model]);

  const submitSuggestion = () => {
    void model.suggest().then((result) => {
      if (result === 'name-required') showAlert('Name required', 'Please enter an integration name.');
    });
  };

  const showIndicator = model.refreshing.value || pulled.value > 0;
  return (
    <main class="cv-ideas">
      <header class="cv-ideas-header">
        <div>
          <h1 class="cv-ideas-title">🔌 Integrations</h1>
          <p class="cv-ideas-subtitle">Vote for what you want next</p>
        </div>
        <button type="button" class="cv-ideas-refresh" aria-label="Refresh (F5)" title="Refresh (F5)" disabled={model.refreshing.value} onClick={() => void model.refresh()}>
          ↻
        </button>
      </header>
      <button type="button" class="cv-ideas-suggest" style={SUGGEST_LOOK} onClick={model.openDialog}>
        💡 Suggest Integration
      </button>
      <div class="cv-ideas-scroll" {...handlers}>
        {showIndicator && (
          <div class="cv-ideas-pull" style={{ height: model.refreshing.value ? 40 : pulled.value }} role={model.refreshing.value ? 'status' : undefined}>
            <span
              class={`cv-ideas-spinner${model.refreshing.value ? ' cv-ideas-spinning' : ''}`}
              style={{ opacity: model.refreshing.value ? 1 : Math.min(1, pulled.value / PULL_DISTANCE) }}
              aria-hidden="true"
            />
            {model.refreshing.value && <span class="cv-visually-hidden">Refreshing…</span>}
          </div>
        )}
        <ul class="cv-ideas-list" aria-label="Integrations">
          {model.list.value.map((item) => (
            <IntegrationCard key={item.id} item={item} voted={model.voted.value.has(item.id)} onVote={() => void model.vote(item.id)} />
          ))}
        </ul>
      </div>
      {model.dialogOpen.value && <SuggestDialog model={model} onSubmit={submitSuggestion} />}
    </main>
  );
}
