// The dialogs every screen shares: an alert with one dismiss button, a
// confirmation with the buttons the caller names, and askText, a one-line
// text prompt. One host (DialogHost, mounted once by the app root) draws them
// as modals. Nothing blocks the caller: whatever depends on the user's choice
// lives in a button's onPress or in askText's callback, which run after the
// dialog has closed and focus has gone back to where it was.
import { computed, signal } from '@preact/signals';
import { focusableIn, wrapTabInside } from './focusTrap';
import { useEffect, useRef } from 'preact/hooks';
import type { JSX } from 'preact';
import './dialogs.css';

export type DialogButtonStyle = 'default' | 'cancel' | 'destructive';

export interface DialogButton {
  text: string;
  /** 'cancel' is also what Escape presses; 'destructive' is drawn as a warning. */
  style?: DialogButtonStyle;
  onPress?: () => void;
}

export interface AskTextOptions {
  /** Text already in the field when the prompt opens. */
  defaultValue?: string;
  placeholder?: string;
}

/** The alert's own dismiss button, used when the caller names none. */
export const ALERT_DISMISS_TEXT = 'OK';
export const PROMPT_CONFIRM_TEXT = 'OK';
export const PROMPT_CANCEL_TEXT = 'Cancel';

interface AlertRequest {
  kind: 'alert';
  title: string;
  message?: string;
  buttons: DialogButton[];
}

interface PromptRequest {
  kind: 'prompt';
  title: string;
  message: string;
  onAnswer: (answer: string) => void;
  options: AskTextOptions;
}

type DialogRequest = (AlertRequest | PromptRequest) & { id: number; opener: HTMLElement | null };

// Dialogs asked for while one is open wait their turn.
const queue = signal<DialogRequest[]>([]);
let nextId = 1;

/** Whether a dialog is on screen. */
export const dialogOpen = computed(() => queue.value.length > 0);

function enqueue(request: AlertRequest | PromptRequest): void {
  const active = document.activeElement;
  const opener = active instanceof HTMLElement && active !== document.body ? active : null;
  queue.value = [...queue.value, { ...request, id: nextId++, opener }];
}

/**
 * An alert (title, optional message, one "OK") or, given buttons, a
 * confirmation with those buttons. The pressed button's onPress runs after
 * the dialog has closed.
 */
export function showAlert(title: string, message?: string, buttons?: readonly DialogButton[]): void {
  const named = buttons && buttons.length > 0 ? [...buttons] : [{ text: ALERT_DISMISS_TEXT }];
  enqueue({ kind: 'alert', title, message, buttons: named });
}

/**
 * A modal one-line prompt. onAnswer receives the answer exactly as typed
 * (untrimmed) when the user confirms a non-empty one; an empty answer or a
 * cancel closes the prompt with nothing done.
 */
export function askText(title: string, message: string, onAnswer: (answer: string) => void, options: AskTextOptions = {}): void {
  enqueue({ kind: 'prompt', title, message, onAnswer, options });
}

// Removes the front dialog, gives focus back to its opener, then runs the action.
function close(request: DialogRequest, action?: () => void): void {
  if (queue.value[0]?.id !== request.id) return;
  queue.value = queue.value.slice(1);
  if (request.opener?.isConnected) request.opener.focus();
  action?.();
}

// Keeps Tab and Shift+Tab inside the dialog, and pulls focus back if a click
// elsewhere took it. Once the dialog has closed (it may still be drawn for a
// moment) it lets focus go back to the opener.
function useFocusTrap(id: number, panel: { current: HTMLElement | null }, onEscape: () => void): void {
  const escape = useRef(onEscape);
  escape.current = onEscape;
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      const root = panel.current;
      if (!root || queue.value[0]?.id !== id) return;
      if (event.key === 'Escape') {
        event.preventDefault();
        event.stopPropagation();
        escape.current();
      } else {
        wrapTabInside(root, event);
      }
    };
    const onFocusIn = (event: FocusEvent) => {
      const root = panel.current;
      if (!root || queue.value[0]?.id !== id) return;
      if (event.target instanceof Node && !root.contains(event.target)) focusableIn(root)[0]?.focus();
    };
    document.addEventListener('keydown', onKey, true);
    document.addEventListener('focusin', onFocusIn);
    return () => {
      document.removeEventListener('keydown', onKey, true);
      document.removeEventListener('focusin', onFocusIn);
    };
  }, [id, panel]);
}

function buttonClass(style: DialogButtonStyle | undefined): string {
  return `cv-dialog-button cv-dialog-button-${style ?? 'default'}`;
}

function AlertDialog({ request }: { request: DialogRequest & AlertRequest }) {
  const panel = useRef<HTMLDivElement>(null);
  const cancel = request.buttons.find((b) => b.style === 'cancel');
  useFocusTrap(request.id, panel, () => close(request, cancel?.onPress));
  useEffect(() => {
    // Start on the safe choice: the cancel button if there is one, else the last (the usual confirm).
    const buttons = panel.current?.querySelectorAll<HTMLButtonElement>('button');
    if (!buttons || buttons.length === 0) return;
    const index = cancel ? request.buttons.indexOf(cancel) : buttons.length - 1;
    buttons[index]?.focus();
  }, [request, cancel]);
  const titleId = `cv-dialog-title-${request.id}`;
  const messageId = `cv-dialog-message-${request.id}`;
  return (
    <div
      ref={panel}
      class="cv-dialog-panel"
      role="alertdialog"
      aria-modal="true"
      aria-labelledby={titleId}
      aria-describedby={request.message ? messageId : undefined}
    >
      <h2 id={titleId} class="cv-dialog-title">
        {request.title}
      </h2>
      {request.message ? (
        <p id={messageId} class="cv-dialog-message">
          {request.message}
        </p>
      ) : null}
      <div class={`cv-dialog-buttons${request.buttons.length > 2 ? ' cv-dialog-buttons-stacked' : ''}`}>
        {request.buttons.map((button, index) => (
          <button key={index} type="button" class={buttonClass(button.style)} onClick={() => close(request, button.onPress)}>
            {button.text}
          </button>
        ))}
      </div>
    </div>
  );
}

function PromptDialog({ request }: { request: DialogRequest & PromptRequest }) {
  const panel = useRef<HTMLFormElement>(null);
  const input = useRef<HTMLInputElement>(null);
  useFocusTrap(request.id, panel, () => close(request));
  useEffect(() => {
    input.current?.focus();
    input.current?.select();
  }, [request]);
  const submit = (event: JSX.TargetedEvent<HTMLFormElement>) => {
    event.preventDefault();
    const answer = input.current?.value ?? '';
    close(request, answer === '' ? undefined : () => request.onAnswer(answer));
  };
  const titleId = `cv-dialog-title-${request.id}`;
  const messageId = `cv-dialog-message-${request.id}`;
  return (
    <form
      ref={panel}
      class="cv-dialog-panel"
      role="dialog"
      aria-modal="true"
      aria-labelledby={titleId}
      aria-describedby={messageId}
      onSubmit={submit}
    >
      <h2 id={titleId} class="cv-dialog-title">
        {request.title}
      </h2>
      <p id={messageId} class="cv-dialog-message">
        {request.message}
      </p>
      <input
        ref={input}
        class="cv-dialog-input"
        type="text"
        aria-labelledby={titleId}
        aria-describedby={messageId}
        defaultValue={request.options.defaultValue ?? ''}
        placeholder={request.options.placeholder}
        autocomplete="off"
        autocapitalize="off"
        spellcheck={false}
      />
      <div class="cv-dialog-buttons">
        <button type="button" class={buttonClass('cancel')} onClick={() => close(request)}>
          {PROMPT_CANCEL_TEXT}
        </button>
        <button type="submit" class={buttonClass('default')}>
          {PROMPT_CONFIRM_TEXT}
        </button>
      </div>
    </form>
  );
}

/** Draws the front dialog over the whole window; mounted once by the app root. */
export function DialogHost() {
  const request = queue.value[0];
  if (!request) return null;
  return (
    <div class="cv-dialog-overlay">
      {request.kind === 'alert' ? <AlertDialog key={request.id} request={request} /> : <PromptDialog key={request.id} request={request} />}
    </div>
  );
}
