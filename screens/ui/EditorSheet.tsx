// A full-window sheet that slides in from the bottom and holds one editor.
// It takes the focus when it opens, keeps Tab inside, closes on Escape and
// gives the focus back to what opened it. Escape is a key that is easily hit
// by mistake, so while the editor inside has unsaved changes it asks first.
import { createContext, type ComponentChildren } from 'preact';
import { useContext, useEffect, useRef } from 'preact/hooks';
import { showAlert } from './dialogs';
import { wrapTabInside } from './focusTrap';
import './editor.css';

type UnsavedCheck = () => boolean;

const UnsavedGuard = createContext<{ current: UnsavedCheck } | null>(null);

/** Tells the sheet around an editor whether it has unsaved changes (read at the moment Escape is pressed). */
export function useUnsavedGuard(unsaved: UnsavedCheck): void {
  const guard = useContext(UnsavedGuard);
  if (guard) guard.current = unsaved;
}

export const DISCARD_TITLE = 'Unsaved changes';
export const DISCARD_MESSAGE = 'Discard changes?';

export function EditorSheet({ title, onClose, children }: { title: string; onClose: () => void; children: ComponentChildren }) {
  const panel = useRef<HTMLDivElement>(null);
  const closeRef = useRef(onClose);
  closeRef.current = onClose;
  const unsaved = useRef<UnsavedCheck>(() => false);
  // One question at a time: a second Escape that comes before the question
  // listens for keys itself must not queue another behind it.
  const asking = useRef(false);
  const escape = () => {
    if (asking.current) return;
    if (!unsaved.current()) return closeRef.current();
    asking.current = true;
    showAlert(DISCARD_TITLE, DISCARD_MESSAGE, [
      {
        text: 'Keep editing',
        style: 'cancel',
        onPress: () => {
          asking.current = false;
        },
      },
      {
        text: 'Discard',
        style: 'destructive',
        onPress: () => {
          asking.current = false;
          closeRef.current();
        },
      },
    ]);
  };
  const escapeRef = useRef(escape);
  escapeRef.current = escape;
  useEffect(() => {
    const opener = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    panel.current?.querySelector<HTMLElement>('button, input, textarea')?.focus();
    // On the document, so Escape works even when the focus has fallen back to the page
    // (a disabled button cannot keep it); an open dialog takes Escape first.
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.defaultPrevented) return;
      if (event.key === 'Escape') {
        event.preventDefault();
        escapeRef.current();
      } else if (event.key === 'Tab') {
        if (panel.current) wrapTabInside(panel.current, event);
      }
    };
    document.addEventListener('keydown', onKeyDown);
    return () => {
      document.removeEventListener('keydown', onKeyDown);
      if (opener?.isConnected) opener.focus();
    };
  }, []);
  return (
    <div ref={panel} class="cv-editor-sheet" role="dialog" aria-modal="true" aria-label={title}>
      <UnsavedGuard.Provider value={unsaved}>{children}</UnsavedGuard.Provider>
    </div>
  );
}
