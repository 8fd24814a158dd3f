// One entry of the conversation: the user's text at the right, an answer
// rendered as Markdown at the left behind the avatar, and the meta line.
// The text is copied by a long press, by the copy button (shown on hover and
// keyboard focus) or from the bubble's context menu.
import { useEffect, useRef, useState } from 'preact/hooks';
import { openOutsidePage } from '../../platform/outsidePages';
import { memoized } from '../ui/memoized';
import { colors } from '../ui/theme';
import { AnswerBody } from './AnswerBody';
import { copyMessage } from './copyMessage';
import type { DisplayMessage } from '../../services/conversation/answer/entries';
import { markdownRenderer } from './markdownLoader';
import { metaParts } from './messageMeta';

const LONG_PRESS_MS = 500;

function MessageMeta({ entry }: { entry: DisplayMessage }) {
  const { local, prefix, time, note, mark } = metaParts(entry);
  return (
    <div class="cv-meta">
      {local !== undefined && (
        <span class="cv-dot" style={{ width: 6, height: 6, background: local ? colors.status.local : colors.status.online }} aria-hidden="true" />
      )}
      <span>
        {prefix}
        {time}
        {note}
        {mark && <span class="cv-mark">{mark}</span>}
      </span>
    </div>
  );
}

/** Links in an answer open in the system browser and never navigate the app. */
function onAnswerClick(event: MouseEvent): void {
  const target = event.target instanceof Element ? event.target.closest('a') : null;
  if (!target) return;
  event.preventDefault();
  openOutsidePage(target.getAttribute('href') ?? '');
}

function useLongPress(onLongPress: () => void) {
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const cancel = () => {
    if (timer.current !== null) clearTimeout(timer.current);
    timer.current = null;
  };
  useEffect(() => cancel, []);
  return {
    onPointerDown: (event: PointerEvent) => {
      if (event.button !== 0) return;
      cancel();
      timer.current = setTimeout(() => {
        timer.current = null;
        onLongPress();
      }, LONG_PRESS_MS);
    },
    onPointerUp: cancel,
    onPointerLeave: cancel,
    onPointerCancel: cancel,
  };
}

function ContextMenu({ x, y, onCopy, onClose }: { x: number; y: number; onCopy: () => void; onClose: () => void }) {
  const first = useRef<HTMLButtonElement>(null);
  useEffect(() => {
    first.current?.focus();
    const close = (event: Event) => {
      if (event instanceof KeyboardEvent && event.key !== 'Escape') return;
      onClose();
    };
    window.addEventListener('keydown', close);
    window.addEventListener('pointerdown', close);
    window.addEventListener('blur', close);
    return () => {
      window.removeEventListener('keydown', close);
      window.removeEventListener('pointerdown', close);
      window.removeEventListener('blur', close);
    };
  }, [onClose]);
  return (
    <div class="cv-context-menu" role="menu" style={{ left: x, top: y }} onPointerDown={(e) => e.stopPropagation()}>
      <button ref={first} type="button" role="menuitem" onClick={onCopy}>
        Copy message
      </button>
    </div>
  );
}

interface MessageBubbleProps {
  entry: DisplayMessage;
  /** The last entry of the list: in sight at once, so its Markdown need not wait for the queue. */
  newest?: boolean;
  /** An answer still arriving. */
  live?: boolean;
}

function Bubble({ entry, newest = false, live = false }: MessageBubbleProps) {
  const isUser = entry.role === 'user';
  const render = markdownRenderer.value;
  const [menu, setMenu] = useState<{ x: number; y: number } | null>(null);
  const copy = () => void copyMessage(entry.content);
  const longPress = useLongPress(copy);

  const onContextMenu = (event: MouseEvent) => {
    // A selection keeps the system's own menu, which copies just the selected part.
    if (String(window.getSelection() ?? '') !== '') return;
    event.preventDefault();
    setMenu({ x: Math.min(event.clientX, window.innerWidth - 170), y: Math.min(event.clientY, window.innerHeight - 50) });
  };
  const closeMenu = () => setMenu(null);
  const who = isUser ? 'You' : 'Corvanta';

  return (
    <div class={`cv-row ${isUser ? 'cv-row-user' : 'cv-row-assistant'}`} data-entry-id={entry.id}>
      <div class="cv-row-line">
        {!isUser && (
          <div class="cv-avatar" aria-hidden="true">
            🤖
          </div>
        )}
        {isUser ? (
          <div class="cv-bubble cv-bubble-user" aria-label={`${who} said`} role="article" {...longPress} onContextMenu={onContextMenu}>
            {entry.content}
          </div>
        ) : render === null ? (
          // Until the renderer has loaded, the answer's own text, as text.
          <div class="cv-bubble cv-bubble-assistant cv-md-pending" role="article" aria-label={`${who} said`} {...longPress} onContextMenu={onContextMenu}>
            {entry.content}
          </div>
        ) : (
          <div
            class={`cv-bubble cv-bubble-assistant cv-md${live ? ' cv-live' : ''}`}
            role="article"
            aria-label={`${who} said`}
            aria-busy={live}
            {...longPress}
            onContextMenu={onContextMenu}
            onClick={onAnswerClick}
          >
            <AnswerBody text={entry.content} render={render} newest={newest} live={live} />
          </div>
        )}
        <button type="button" class="cv-copy" aria-label={`Copy message from ${who}`} title="Copy" onClick={copy}>
          ⧉
        </button>
      </div>
      <MessageMeta entry={entry} />
      {menu && (
        <ContextMenu
          x={menu.x}
          y={menu.y}
          onClose={closeMenu}
          onCopy={() => {
            closeMenu();
            copy();
          }}
        />
      )}
    </div>
  );
}

/**
 * Entries never change once made, so a bubble redraws only when given
 * another entry: an answer growing below fifty stored ones redraws itself
 * alone on each frame.
 */
export const MessageBubble = memoized(Bubble);
