// Page entry for the end-to-end dialog tests: buttons that open each kind of
// dialog, and a log of what the dialogs' actions saw when they ran. Never
// part of the app's build.
import { render } from 'preact';
import { DialogHost, askText, dialogOpen, showAlert } from '../screens/ui/dialogs';
import { applyThemeVariables } from '../screens/ui/theme';

declare global {
  var dialogLog: string[];
}

globalThis.dialogLog = [];

// Each entry says what ran, whether the dialog was still open, and where focus was.
function note(what: string): void {
  const focused = document.activeElement?.id || document.activeElement?.tagName || 'none';
  globalThis.dialogLog.push(`${what} open=${String(dialogOpen.value)} focus=${focused}`);
}

function Harness() {
  return (
    <main>
      <button id="alert" type="button" onClick={() => showAlert('Saved', 'Your note was saved.')}>
        Plain alert
      </button>
      <button
        id="confirm"
        type="button"
        onClick={() =>
          showAlert('Delete note?', 'This cannot be undone.', [
            { text: 'Cancel', style: 'cancel', onPress: () => note('cancel') },
            { text: 'Keep a copy', onPress: () => note('copy') },
            { text: 'Delete', style: 'destructive', onPress: () => note('delete') },
          ])
        }
      >
        Confirm
      </button>
      <button id="prompt" type="button" onClick={() => askText('Add Memory', 'What should I remember?', (answer) => note(`answer=[${answer}]`))}>
        Prompt
      </button>
      <button
        id="chain"
        type="button"
        onClick={() => askText('New Note', 'Topic', (topic) => askText('Details', `Details for "${topic.trim()}"`, (details) => note(`note=[${topic}|${details}]`)))}
      >
        Chain
      </button>
      <button
        id="two"
        type="button"
        onClick={() => {
          showAlert('First');
          showAlert('Second');
        }}
      >
        Two alerts
      </button>
      <DialogHost />
    </main>
  );
}

applyThemeVariables(document.documentElement);
document.addEventListener('DOMContentLoaded', () => {
  const root = document.createElement('div');
  document.body.appendChild(root);
  render(<Harness />, root);
});
