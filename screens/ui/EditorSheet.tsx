// A full-window sheet that slides in from the bottom and holds one editor.
// It takes the focus when it opens, keeps Tab inside, closes on Escape and
// gives the focus back to what opened it.
import type { ComponentChildren } from 'preact';
import { useEffect, useRef } from 'preact/hooks';
import { wrapTabInside } from './focusTrap';
import './editor.css';

export function EditorSheet({ title, onClose, children }: { title: string; onClose: () => void; children: ComponentChildren }) {
  const panel = useRef<HTMLDivElement>(null);
  const closeRef = useRef(onClose);
  closeRef.current = onClose;
  useEffect(() => {
    const opener = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    panel.current?.querySelector<HTMLElement>('button, input, textarea')?.focus();
    // On the document, so Escape works even when the focus has fallen back to the page
    // (a disabled button cannot keep it); an open dialog takes Escape first.
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.defaultPrevented) return;
      if (event.key === 'Escape') {
        event.preventDefault();
        closeRef.current();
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
      {children}
    </div>
  );
}
