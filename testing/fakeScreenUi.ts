// A stand-in for the page's dialogs and haptics in flow tests: it records
// every alert and prompt, and lets the test answer them the way a user would.
import type { DialogButton } from '../screens/ui/dialogs';
import type { HapticKind, ScreenUi } from '../screens/ui/screenUi';

export type Shown =
  | { kind: 'alert'; title: string; message?: string; buttons: DialogButton[] }
  | { kind: 'prompt'; title: string; message: string; onAnswer: (answer: string) => void };

/** Lets every pending store operation and follow-up finish. */
export function settle(): Promise<void> {
  return new Promise((resolve) => setTimeout(resolve, 0));
}

export class FakeScreenUi {
  readonly shown: Shown[] = [];
  readonly felt: HapticKind[] = [];
  readonly ui: ScreenUi = {
    alert: (title, message, buttons) => {
      this.shown.push({ kind: 'alert', title, message, buttons: buttons ? [...buttons] : [{ text: 'OK' }] });
    },
    askText: (title, message, onAnswer) => {
      this.shown.push({ kind: 'prompt', title, message, onAnswer });
    },
    haptic: (kind) => {
      this.felt.push(kind);
    },
  };

  /** The titles (and messages) shown so far, oldest first. */
  get titles(): string[] {
    return this.shown.map((d) => (d.message ? `${d.title} / ${d.message}` : d.title));
  }

  private take<K extends Shown['kind']>(kind: K, title: string): Extract<Shown, { kind: K }> {
    const at = this.shown.findIndex((d) => d.kind === kind && d.title === title);
    if (at < 0) throw new Error(`No ${kind} "${title}" is open; shown: ${JSON.stringify(this.titles)}`);
    return this.shown.splice(at, 1)[0] as Extract<Shown, { kind: K }>;
  }

  /** Presses a button of the open alert with this title. */
  async press(title: string, button: string): Promise<void> {
    const alert = this.take('alert', title);
    const chosen = alert.buttons.find((b) => b.text === button);
    if (!chosen) throw new Error(`"${title}" has no button "${button}"`);
    chosen.onPress?.();
    await settle();
  }

  /** Answers the open prompt with this title; the empty answer is a cancel, as on the page. */
  async answer(title: string, text: string): Promise<void> {
    const prompt = this.take('prompt', title);
    if (text !== '') prompt.onAnswer(text);
    await settle();
  }
}
