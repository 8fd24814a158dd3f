// Copying a text to the system clipboard. The asynchronous clipboard needs a
// secure context and a recent user action; where it refuses, the older
// copy command over a hidden text field is tried.

function copyWithCommand(text: string): boolean {
  const field = document.createElement('textarea');
  field.value = text;
  field.setAttribute('readonly', '');
  field.style.position = 'fixed';
  field.style.opacity = '0';
  document.body.append(field);
  try {
    field.select();
    return document.execCommand('copy');
  } finally {
    field.remove();
  }
}

/** Copies `text`; rejects with a readable text when no way works. */
export async function copyText(text: string): Promise<void> {
  try {
    await navigator.clipboard.writeText(text);
    return;
  } catch {
    // Fall through to the copy command.
  }
  if (!copyWithCommand(text)) throw new Error('The clipboard refused the text');
}
