// Files the user saves or opens on purpose. Inside the native shell a save
// goes over the IPC scheme: the shell asks where to save with the system's
// file chooser (suggesting the name), writes the file and answers whether it
// was saved or the user cancelled. In a plain browser the stand-in offers a
// download, whose outcome the page cannot learn. Opening is the same: the
// shell's open dialog, or a file input in a plain browser.
import { getBridge } from './bridge';
import { fail } from './failure';
import { callNative } from './ipc';

export type SaveOutcome = 'saved' | 'cancelled';

export interface PickedFile {
  name: string;
  text: string;
}

function downloadStandIn(name: string, type: string, text: string): SaveOutcome {
  const url = URL.createObjectURL(new Blob([text], { type }));
  try {
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    link.style.display = 'none';
    document.body.append(link);
    link.click();
    link.remove();
  } finally {
    // The browser has taken its copy once the click has run.
    setTimeout(() => URL.revokeObjectURL(url), 0);
  }
  return 'saved';
}

/** Offers `text` for saving under the suggested `name`. A write that fails rejects with its reason. */
export async function saveTextFile(name: string, type: string, text: string): Promise<SaveOutcome> {
  const bridge = getBridge();
  if (!bridge) return downloadStandIn(name, type, text);
  const reply = await callNative(bridge, 'file/save', { name, type, text });
  const saved = typeof reply === 'object' && reply !== null ? (reply as Record<string, unknown>).saved : undefined;
  if (typeof saved !== 'boolean') return fail('Malformed reply from the native shell (file/save)');
  return saved ? 'saved' : 'cancelled';
}

/**
 * Lets the user pick one JSON file and reads it as text; null when the user
 * cancels. Inside the native shell the shell shows the open dialog and reads
 * the file (so a cancel is always reported); elsewhere a file input does.
 */
export async function pickJsonFile(): Promise<PickedFile | null> {
  const bridge = getBridge();
  if (!bridge) return pickWithInput('.json,application/json');
  const reply = await callNative(bridge, 'file/open', {});
  const fields = typeof reply === 'object' && reply !== null ? (reply as Record<string, unknown>) : {};
  if (fields.cancelled === true) return null;
  if (typeof fields.name !== 'string' || typeof fields.text !== 'string') return fail('Malformed reply from the native shell (file/open)');
  return { name: fields.name, text: fields.text };
}

function pickWithInput(accept: string): Promise<PickedFile | null> {
  return new Promise((resolve, reject) => {
    const input = document.createElement('input');
    input.type = 'file';
    input.accept = accept;
    input.style.display = 'none';
    const done = () => input.remove();
    input.addEventListener('change', () => {
      const file = input.files?.[0];
      done();
      if (!file) return resolve(null);
      file.text().then((text) => resolve({ name: file.name, text }), reject);
    });
    input.addEventListener('cancel', () => {
      done();
      resolve(null);
    });
    document.body.append(input);
    input.click();
  });
}
