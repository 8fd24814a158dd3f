// The input bar: the menu button, the text field (Return adds a line,
// Ctrl+Enter or the send button sends), the attachment button, and the send
// button, which gives way to the microphone while the field is blank.
import { useLayoutEffect, useRef, useState } from 'preact/hooks';
import { haptic } from '../../platform/haptics';
import type { TabName } from '../frame/tabs';
import { showAlert } from '../ui/dialogs';
import { QuickCommandSheet } from './QuickCommandSheet';

export const MAX_INPUT_LENGTH = 4000;
const MAX_FIELD_HEIGHT = 120;

interface InputBarProps {
  loading: boolean;
  onSend: (text: string) => void;
  /** The user typed in the field. */
  onTyping?: () => void;
  /** Stops the answer being produced (the stop button, or Escape in the field). */
  onStop: () => void;
  onCamera: () => void;
  onOpenTab: (tab: TabName) => void;
}

/** The notice for a device feature that only the mobile app has. */
export function showMobileAppNotice(feature: string): void {
  showAlert('Mobile app', `${feature} is available in the mobile app. Download Corvanta for Android or iOS!`);
}

export function InputBar({ loading, onSend, onTyping, onStop, onCamera, onOpenTab }: InputBarProps) {
  const [text, setText] = useState('');
  const [menuOpen, setMenuOpen] = useState(false);
  const field = useRef<HTMLTextAreaElement>(null);
  const menuButton = useRef<HTMLButtonElement>(null);

  // The field grows with its text up to 120 high, then scrolls. An empty
  // field takes its one-line height without being measured: measuring lays
  // out the whole page, which right after a send holds the new bubble.
  useLayoutEffect(() => {
    const element = field.current;
    if (!element) return;
    if (text === '') {
      element.style.height = '';
      return;
    }
    element.style.height = 'auto';
    element.style.height = `${Math.min(element.scrollHeight + 2, MAX_FIELD_HEIGHT)}px`;
  }, [text]);

  const send = () => {
    const trimmed = text.trim();
    if (!trimmed || loading) return;
    haptic('light');
    onSend(trimmed);
    setText('');
  };

  const closeMenu = () => {
    setMenuOpen(false);
    menuButton.current?.focus();
  };

  const hasText = text.trim() !== '';
  return (
    <div class="cv-input-bar">
      <button
        ref={menuButton}
        type="button"
        class="cv-icon-button cv-icon-button-menu"
        aria-label="Quick commands"
        aria-haspopup="dialog"
        aria-expanded={menuOpen}
        onClick={() => {
          haptic('light');
          setMenuOpen(true);
        }}
      >
        ☰
      </button>
      <textarea
        ref={field}
        class="cv-input"
        rows={1}
        maxLength={MAX_INPUT_LENGTH}
        placeholder="Ask anything..."
        aria-label="Message"
        value={text}
        onInput={(event) => {
          setText(event.currentTarget.value);
          onTyping?.();
        }}
        onKeyDown={(event) => {
          if (event.key === 'Enter' && (event.ctrlKey || event.metaKey)) {
            event.preventDefault();
            send();
          } else if (event.key === 'Escape' && loading) {
            event.preventDefault();
            onStop();
          }
        }}
      />
      <button type="button" class="cv-icon-button" aria-label="Attach" onClick={() => showMobileAppNotice('📷 Camera & attachments')}>
        📎
      </button>
      {loading ? (
        // While an answer is produced the send button is its stop button; the ring around it says it is busy.
        <button type="button" class="cv-send cv-stop" aria-label="Stop answer" title="Stop (Esc)" aria-busy="true" onClick={onStop}>
          <span class="cv-spinner" aria-hidden="true" />
          <span class="cv-stop-square" aria-hidden="true" />
        </button>
      ) : hasText ? (
        <button type="button" class="cv-send" aria-label="Send" onClick={send}>
          ↑
        </button>
      ) : (
        <button type="button" class="cv-icon-button" aria-label="Voice input" onClick={() => showMobileAppNotice('🎤 Voice input')}>
          🎤
        </button>
      )}
      {menuOpen && (
        <QuickCommandSheet
          onClose={closeMenu}
          onCommand={(command) => {
            haptic('light');
            closeMenu();
            const { action } = command;
            if (action.kind === 'camera') onCamera();
            else if (action.kind === 'fill') {
              setText(action.text);
              field.current?.focus();
            } else onSend(action.text);
          }}
          onScreen={(shortcut) => {
            haptic('light');
            setMenuOpen(false);
            onOpenTab(shortcut.tab);
          }}
        />
      )}
    </div>
  );
}
