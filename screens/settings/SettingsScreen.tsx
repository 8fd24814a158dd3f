// The settings screen: one long scrolling page of sections. It keeps no data
// of its own; it reads what it shows once, when it is first created, and
// stores what the user changes through the store and the services.
import { useMemo, useRef, useState, useEffect } from 'preact/hooks';
import { failureText } from '../../platform/failure';
import {
  canUndoConsolidation,
  consolidateMemory,
  describeRemoval,
  needsConsolidation,
  previewConsolidation,
  undoConsolidation,
  type ConsolidationPlan,
} from '../../services/memory/consolidation';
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
  const [undoable, setUndoable] = useState(false);
  useEffect(() => {
    canUndoConsolidation().then(setUndoable, () => setUndoable(false));
  }, []);
  const undo = async () => {
    try {
      const undone = await undoConsolidation();
      setUndoable(false);
      showAlert(undone ? '↩️ Undone' : 'Nothing to undo', undone ? 'The previous MEMORY.md is back.' : undefined);
    } catch (error) {
      showAlert('Error', failureText(error));
    }
  };
  const apply = async (plan: ConsolidationPlan) => {
    setRunning(true);
    try {
      const result = await consolidateMemory(plan);
      if (!result) {
        showAlert('⚠️', 'Consolidation failed — check API key.');
        return;
      }
      setUndoable(await canUndoConsolidation());
      showAlert('✅ Consolidated!', `${result.before} → ${result.after} entries. Backup saved.`, [
        { text: 'Undo', onPress: () => void undo() },
        { text: 'OK', style: 'cancel' },
      ]);
    } catch (error) {
      showAlert('Error', failureText(error));
    } finally {
      setRunning(false);
    }
  };
  const consolidate = async () => {
    setRunning(true);
    try {
      if (!(await needsConsolidation())) {
        showAlert('✅ Memory is clean', 'No repeated or outdated entries — no consolidation needed.');
        return;
      }
      // Nothing is removed before the user has seen what.
      const plan = await previewConsolidation();
      showAlert('🧹 Consolidate Memory', `${plan.before} → ${plan.after} entries. These will be removed:\n${plan.removals.map(describeRemoval).join('\n')}`, [
        { text: 'Cancel', style: 'cancel' },
        { text: `Remove ${plan.removals.length}`, style: 'destructive', onPress: () => void apply(plan) },
      ]);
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
      {undoable ? (
        <button type="button" class="cv-button cv-button-grey" onClick={() => void undo()}>
          ↩️ Undo Last Consolidation
        </button>
      ) : null}
      <Hint>Merges repeated entries in MEMORY.md on your device and keeps the newest of conflicting ones. You see what goes before anything is removed; the previous version is kept for one undo.</Hint>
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
      {graph && graph.entities > 0 ? <GraphSection {...graph} /> : null}
      <MemoryToolsSection />
      <DataSection />
      <PrivateAiSection />
      <CloudSection state={state} />
      <DangerZone />
      <p class="cv-version">{VERSION_LINE}</p>
    </main>
  );
}
