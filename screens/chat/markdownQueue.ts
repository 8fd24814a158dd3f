// Answers are turned into HTML a slice of time at a time, newest first, so
// that a conversation of fifty stored answers never blocks the page in one
// long task: the answers at the bottom (the ones in sight) come first, and
// the rest follow in slices of a few milliseconds. Finished HTML is kept by
// text, so drawing an answer again costs nothing.

export type RenderMarkdown = (text: string) => string;

/** Work per slice; one answer that alone takes longer still ends its slice. */
export const SLICE_MS = 8;
/** Finished answers kept; the chat shows at most a few dozen. */
export const CACHE_SIZE = 200;

interface Job {
  text: string;
  render: RenderMarkdown;
  /** Everyone who asked for this text while it waited. */
  done: (() => void)[];
}

export interface MarkdownQueue {
  /** The HTML when it is ready; otherwise null, and `done` is called once it is. */
  request(text: string, render: RenderMarkdown, done: () => void): string | null;
  /** HTML made elsewhere (an answer rendered as it arrived), kept for the next request of `text`. */
  store(text: string, html: string): void;
  /** The HTML when it is ready, without asking for it. */
  peek(text: string): string | undefined;
}

export function createMarkdownQueue(schedule: (run: () => void) => void = (run) => setTimeout(run, 0), now: () => number = () => performance.now()): MarkdownQueue {
  const finished = new Map<string, string>();
  // A stack: the bubble asked for last (the newest, at the bottom) is served first.
  const waiting: Job[] = [];
  const waitingByText = new Map<string, Job>();
  let scheduled = false;

  function keep(text: string, html: string): void {
    finished.set(text, html);
    if (finished.size > CACHE_SIZE) finished.delete(finished.keys().next().value as string);
  }

  function runSlice(): void {
    scheduled = false;
    const start = now();
    while (waiting.length > 0 && now() - start < SLICE_MS) {
      const job = waiting.pop()!;
      waitingByText.delete(job.text);
      if (!finished.has(job.text)) {
        let html: string;
        try {
          html = job.render(job.text);
        } catch {
          // The renderer escapes everything it is given; should it fail, the text still shows, as text.
          html = `<p style="white-space: pre-wrap">${escapeHtml(job.text)}</p>`;
        }
        keep(job.text, html);
      }
      for (const done of job.done) done();
    }
    if (waiting.length > 0) later();
  }

  function later(): void {
    if (scheduled) return;
    scheduled = true;
    schedule(runSlice);
  }

  return {
    request(text, render, done) {
      const html = finished.get(text);
      if (html !== undefined) return html;
      const queued = waitingByText.get(text);
      if (queued) {
        queued.done.push(done);
        return null;
      }
      const job: Job = { text, render, done: [done] };
      waiting.push(job);
      waitingByText.set(text, job);
      later();
      return null;
    },
    store: keep,
    peek: (text) => finished.get(text),
  };
}

function escapeHtml(text: string): string {
  return text.replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);
}

/** The page's one queue. */
export const markdownQueue = createMarkdownQueue();
