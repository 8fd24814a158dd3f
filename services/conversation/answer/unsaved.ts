// What a run could not store (local storage full). The entries stay on screen
// and one error entry says what will be gone after a restart; a refused store
// must not look like success, nor take the answer off the screen.
import { failureText } from '../../../platform/failure';
import { saveMessage, type MessageMarks, type MessageRole } from '../../../storage/sqlite';

export class UnsavedTracker {
  private readonly what: string[] = [];
  private reason = '';

  /** Notes that `what` ("your message", "the answer") was not stored because of `error`. */
  note(what: string, error: unknown): void {
    if (!this.what.includes(what)) this.what.push(what);
    this.reason ||= failureText(error);
  }

  /** Stores one message; a refusal is noted here instead of failing the run. */
  async save(what: string, role: MessageRole, content: string, model?: string, modelType?: string, marks?: MessageMarks): Promise<void> {
    try {
      await saveMessage(role, content, model, modelType, undefined, marks);
    } catch (error) {
      this.note(what, error);
    }
  }

  /** The error entry's text, or null when everything was stored. */
  report(): string | null {
    if (this.what.length === 0) return null;
    const list = this.what.length === 1 ? this.what[0] : `${this.what.slice(0, -1).join(', ')} and ${this.what.at(-1)}`;
    return `⚠️ **Not saved:** ${list} — shown now, gone after a restart.\n\n${this.reason}`;
  }
}
