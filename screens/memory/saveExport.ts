// Hands the export to the user as a file. In the desktop app an app-origin
// download is answered by the native save dialog (suggested name, the user
// picks the place); in a plain browser it is an ordinary download. The page
// cannot tell a cancelled save from a finished one here, so both resolve.
export type SaveOutcome = 'saved' | 'cancelled';

export function saveTextFile(name: string, type: string, text: string): Promise<SaveOutcome> {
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
    // The download has taken its copy once the click has run.
    setTimeout(() => URL.revokeObjectURL(url), 1000);
  }
  return Promise.resolve('saved');
}
