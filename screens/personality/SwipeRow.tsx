// A custom persona card that can be dragged sideways with the mouse (or a
// finger): right past 80 edits, left past 80 asks to delete, anything less
// springs back. Edit and Delete buttons beside the card do the same from the
// keyboard.
import type { ComponentChildren } from 'preact';
import { useRef, useState } from 'preact/hooks';
import { DELETE_SLIDE, SLIDE_MS, dragStarts, revealOf, swipeOutcome } from './swipe';

type Motion = 'none' | 'slide' | 'spring';

interface Props {
  label: string;
  onTap: () => void;
  onEdit: () => void;
  /** Asks to delete; calls back when the user cancels, so the card springs back. */
  onDelete: (springBack: () => void) => void;
  onFeel: (kind: 'light' | 'medium') => void;
  card: ComponentChildren;
  cardClass: string;
  active: boolean;
}

export function SwipeRow({ label, onTap, onEdit, onDelete, onFeel, card, cardClass, active }: Props) {
  const [offset, setOffset] = useState(0);
  const [motion, setMotion] = useState<Motion>('none');
  const drag = useRef<{ id: number; x: number; y: number; moving: boolean } | null>(null);
  const swallowClick = useRef(false);

  const springBack = () => {
    setMotion('spring');
    setOffset(0);
  };

  const onPointerDown = (event: PointerEvent) => {
    if (event.button !== 0) return;
    drag.current = { id: event.pointerId, x: event.clientX, y: event.clientY, moving: false };
  };
  const onPointerMove = (event: PointerEvent) => {
    const d = drag.current;
    if (!d || d.id !== event.pointerId) return;
    const dx = event.clientX - d.x;
    const dy = event.clientY - d.y;
    if (!d.moving) {
      if (!dragStarts(dx, dy)) return;
      d.moving = true;
      (event.currentTarget as HTMLElement).setPointerCapture?.(event.pointerId);
    }
    setMotion('none');
    setOffset(dx);
  };
  const onPointerUp = (event: PointerEvent) => {
    const d = drag.current;
    drag.current = null;
    if (!d || d.id !== event.pointerId || !d.moving) return;
    swallowClick.current = true;
    const outcome = swipeOutcome(event.clientX - d.x);
    if (outcome === 'delete') {
      setMotion('slide');
      setOffset(DELETE_SLIDE);
      onFeel('medium');
      onDelete(springBack);
    } else if (outcome === 'edit') {
      setMotion('slide');
      setOffset(0);
      onFeel('light');
      onEdit();
    } else {
      springBack();
    }
  };
  const onPointerCancel = () => {
    if (drag.current?.moving) springBack();
    drag.current = null;
  };
  const onClick = () => {
    // The click that ends a drag is not a tap.
    if (swallowClick.current) {
      swallowClick.current = false;
      return;
    }
    onTap();
  };

  const reveal = revealOf(offset);
  const transition = motion === 'slide' ? `transform ${SLIDE_MS}ms ease-out` : motion === 'spring' ? 'transform 350ms cubic-bezier(0.34, 1.56, 0.64, 1)' : 'none';
  return (
    <div class="cv-swipe-row">
      <div class="cv-swipe-track">
        <div class="cv-swipe-actions" aria-hidden="true">
          <span class="cv-swipe-edit" style={{ opacity: reveal.edit }}>
            ✏️ Edit
          </span>
          <span class="cv-swipe-delete" style={{ opacity: reveal.delete }}>
            🗑 Delete
          </span>
        </div>
        <button
          type="button"
          class={`${cardClass} cv-swipe-card`}
          aria-pressed={active}
          style={{ transform: `translateX(${offset}px)`, transition }}
          onPointerDown={onPointerDown}
          onPointerMove={onPointerMove}
          onPointerUp={onPointerUp}
          onPointerCancel={onPointerCancel}
          onClick={onClick}
        >
          {card}
        </button>
      </div>
      <div class="cv-swipe-buttons">
        <button type="button" class="cv-swipe-button" aria-label={`Edit ${label}`} title="Edit" onClick={onEdit}>
          ✏️
        </button>
        <button type="button" class="cv-swipe-button" aria-label={`Delete ${label}`} title="Delete" onClick={() => onDelete(() => undefined)}>
          🗑
        </button>
      </div>
    </div>
  );
}
