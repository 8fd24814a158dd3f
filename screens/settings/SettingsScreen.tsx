// The settings screen: one long scrolling page of sections. It keeps no data
// of its own; it reads what it shows once, when it is first created, and
// stores what the user changes through the store and the services.
import { useMemo, useRef, useState, useEffect } from 'preact/hooks';
import { failureText } from '../../platform/failure';
import { consolidateMemory, needsConsolidation } from '../../services/memory/consolidation';
import { clearMessages } from '../../storage/sqlite';
import { useTabFocused } from '../frame/navigation';
import { showAlert } from '../ui/dialogs';
import { AccountSection } from './AccountSection';
import { CloudSection } from './CloudSection';
import { DataSection } from './DataSection';
import { KeysSection } from './KeysSection';
import { Hint, Section } from './parts';
import { PrivateAiSection } from './PrivateAiSection';
import { RoutingSection } from './RoutingSection';
import { SearchSection } from './SearchSection';
import { createSettingsState, loadSettings, refreshStats } from './settingsState';
import { AnalyticsSection, GraphSection, MemoryFilesSection, UsageSection } from './StatsSections';
import './settings.css';

export const VERSION_LINE = `Corvanta v${__APP_VERSION__} · Phase 1`;

function MemoryToolsSection() {
  const [running, setRunning] = useState(false);
  const consolidate = async () => {
    setRunning(true);
    try {
      if (!(await needsConsolidation())) {
        showAlert('✅ Memory is clean', 'Less than 30 entries — no consolidation needed.');
      } else {
        const result = await consolidateMemory();
        if (result) showAlert('✅ Consolidated!', `${result.before} → ${result.after} entries. Backup saved.`);
        else showAlert('⚠️', 'Consolidation failed — check API key.');
      }
    } catch (error) {
      showAlert('Error', failureText(error));
    } finally {
      setRunning(false);
    }
  };
  return (
    <Section title="🧹 Memory Tools">
      <button type="button" class="cv-button cv-button-grey" disabled={running} onClick={() => void consolidate()}>
        {running ? '🔄 Consolidating...' : '🧹 Consolidate Memory'}
      </button>
      <Hint>Merges similar entries in MEMORY.md using AI. Backup is saved automatically.</Hint>
    </Section>
  );
}

function DangerZone() {
  const clear = () =>
    showAlert('Clear Chat History', 'This will delete all messages. Your memory files are preserved.', [
      { text: 'Cancel', style: 'cancel' },
      {
        text: 'Clear',
        style: 'destructive',
        onPress: () =>
          void clearMessages().then(
            () => showAlert('Done', 'Chat history cleared.'),
            (error: unknown) => showAlert('Error', failureText(error)),
          ),
      },
    ]);
  return (
    <Section title="⚠️ Danger Zone">
      <button type="button" class="cv-button cv-button-danger" onClick={clear}>
        🗑 Clear Chat History
      </button>
    </Section>
  );
}

export function SettingsScreen() {
  const state = useMemo(createSettingsState, []);
  const focused = useTabFocused('Settings');
  useEffect(() => {
    void loadSettings(state);
  }, [state]);
  // The first showing is covered by the load above; later ones bring the day's numbers up to date.
  const shownBefore = useRef(false);
  useEffect(() => {
    if (!focused) return;
    if (shownBefore.current) void refreshStats(state);
    shownBefore.current = true;
  }, [focused, state]);
  const stats = state.stats.value;
  const graph = state.graph.value;
  return (
    <main class="cv-settings" aria-labelledby="cv-settings-title" aria-busy={state.loading.value}>
      <h1 id="cv-settings-title" class="cv-settings-title">
        Settings
      </h1>
      <UsageSection state={state} />
      <AccountSection state={state} />
      {stats && stats.messages > 0 ? <AnalyticsSection stats={stats} /> : null}
      <SearchSection />
      <KeysSection state={state} />
      <RoutingSection state={state} />
      <MemoryFilesSection files={state.memoryFiles.value} />
      {graph && graph.entities > 0 ? <GraphSection entities={graph.entities} relations={graph.relations} /> : null}
      <MemoryToolsSection />
      <DataSection />
      <PrivateAiSection />
      <CloudSection state={state} />
      <DangerZone />
      <p class="cv-version">{VERSION_LINE}</p>
    </main>
  );
}
