// "🔐 Data & Privacy": export everything, import a backup, export the chat.
import { showAlert } from '../ui/dialogs';
import { exportAllData, exportChatOnly, startImport } from './dataActions';
import { Hint, Section } from './parts';
import type { Notice } from './saveKeys';

function show(notice: Notice | null): void {
  if (notice) showAlert(notice.title, notice.message);
}

async function importData(): Promise<void> {
  const step = await startImport();
  if (step.kind === 'cancelled') return;
  if (step.kind === 'notice') return show(step.notice);
  showAlert(step.title, step.message, [
    { text: 'Cancel', style: 'cancel' },
    { text: 'Import', style: 'destructive', onPress: () => void step.restore().then(show) },
  ]);
}

export function DataSection() {
  return (
    <Section title="🔐 Data & Privacy">
      <Hint>Your data is stored locally. Export, import, or sync — you're always in control.</Hint>
      <button type="button" class="cv-button cv-button-accent" style={{ marginTop: 12 }} onClick={() => void exportAllData().then(show)}>
        📤 Export All Data
      </button>
      <Hint>Download memory, settings, profile, personas & chat as JSON file.</Hint>
      <button type="button" class="cv-button cv-button-blue" onClick={() => void importData()}>
        📥 Import Data
      </button>
      <Hint>Restore from a Corvanta backup file.</Hint>
      <button type="button" class="cv-button cv-button-quiet" onClick={() => void exportChatOnly().then(show)}>
        💬 Export Chat Only
      </button>
    </Section>
  );
}
