// The quick-command menu: a sheet at the bottom over a dimmed backdrop, with
// the quick commands and the screens. The backdrop, Escape or a choice close
// it; focus moves into it and back to the menu button afterwards.
import { useEffect, useRef } from 'preact/hooks';
import { focusableIn, wrapTabInside } from '../ui/focusTrap';
import { QUICK_COMMANDS, SCREEN_SHORTCUTS, type QuickCommand, type ScreenShortcut } from './quickCommands';

interface QuickCommandSheetProps {
  onClose: () => void;
  onCommand: (command: QuickCommand) => void;
  onScreen: (shortcut: ScreenShortcut) => void;
}

export function QuickCommandSheet({ onClose, onCommand, onScreen }: QuickCommandSheetProps) {
  const sheet = useRef<HTMLDivElement>(null);
  const close = useRef(onClose);
  close.current = onClose;

  useEffect(() => {
    const root = sheet.current;
    if (!root) return;
    focusableIn(root)[0]?.focus();
    const onKey = (event: KeyboardEvent) => {
      if (event.key === 'Escape') {
        event.preventDefault();
        close.current();
      } else {
        wrapTabInside(root, event);
      }
    };
    document.addEventListener('keydown', onKey);
    return () => document.removeEventListener('keydown', onKey);
  }, []);

  return (
    <div class="cv-sheet-backdrop" onClick={(event) => event.target === event.currentTarget && onClose()}>
      <div ref={sheet} class="cv-sheet" role="dialog" aria-modal="true" aria-labelledby="cv-sheet-title">
        <h2 id="cv-sheet-title" class="cv-sheet-title">
          Quick Commands
        </h2>
        {QUICK_COMMANDS.map((command) => (
          <button key={command.label} type="button" class="cv-sheet-row" onClick={() => onCommand(command)}>
            <span class="cv-sheet-emoji" aria-hidden="true">
              {command.emoji}
            </span>
            {command.label}
          </button>
        ))}
        <div class="cv-sheet-divider" role="separator" />
        <h2 class="cv-sheet-title">Screens</h2>
        {SCREEN_SHORTCUTS.map((shortcut) => (
          <button key={shortcut.tab} type="button" class="cv-sheet-row" onClick={() => onScreen(shortcut)}>
            <span class="cv-sheet-emoji" aria-hidden="true">
              {shortcut.emoji}
            </span>
            {shortcut.label}
          </button>
        ))}
      </div>
    </div>
  );
}
