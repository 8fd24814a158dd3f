// Pull-to-refresh with a pointer: dragging the list down from its top by more
// than PULL_DISTANCE and letting go refreshes. The drag distance is given back
// so the screen can show how far the user has pulled.
import { useSignal, type Signal } from '@preact/signals';
import type { JSX } from 'preact';
import { useRef } from 'preact/hooks';

export const PULL_DISTANCE = 64;
// Below this a drag is still a click on whatever is under the pointer.
const DRAG_START = 8;

type PointerHandlers = Pick<JSX.HTMLAttributes<HTMLElement>, 'onPointerDown' | 'onPointerMove' | 'onPointerUp' | 'onPointerCancel'>;

export function usePullToRefresh(onRefresh: () => void): { pulled: Signal<number>; handlers: PointerHandlers } {
  const pulled = useSignal(0);
  const start = useRef<{ y: number; id: number } | null>(null);

  const end = (element: HTMLElement, id: number, release: boolean) => {
    if (start.current?.id !== id) return;
    const distance = pulled.value;
    start.current = null;
    pulled.value = 0;
    if (element.hasPointerCapture(id)) element.releasePointerCapture(id);
    if (release && distance >= PULL_DISTANCE) onRefresh();
  };

  return {
    pulled,
    handlers: {
      onPointerDown(event) {
        if (event.button !== 0 || event.currentTarget.scrollTop > 0) return;
        start.current = { y: event.clientY, id: event.pointerId };
      },
      onPointerMove(event) {
        const from = start.current;
        if (!from || from.id !== event.pointerId) return;
        const distance = event.clientY - from.y;
        if (distance < DRAG_START && pulled.value === 0) return;
        if (!event.currentTarget.hasPointerCapture(event.pointerId)) event.currentTarget.setPointerCapture(event.pointerId);
        pulled.value = Math.max(0, Math.min(distance, PULL_DISTANCE * 1.5));
      },
      onPointerUp(event) {
        end(event.currentTarget, event.pointerId, true);
      },
      onPointerCancel(event) {
        end(event.currentTarget, event.pointerId, false);
      },
    },
  };
}
