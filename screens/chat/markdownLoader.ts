// The Markdown renderer is the largest piece of the chat screen, so it is a
// chunk of its own, fetched as the screen starts: the first paint does not
// wait for it, and answers show as plain text for the moment it takes.
import { signal, type ReadonlySignal } from '@preact/signals';
import { failureText } from '../../platform/failure';

export type MarkdownRenderer = (text: string) => string;

const renderer = signal<MarkdownRenderer | null>(null);
let loading: Promise<void> | null = null;

/** The renderer once loaded; null until then (and if loading failed). */
export const markdownRenderer: ReadonlySignal<MarkdownRenderer | null> = renderer;

export function loadMarkdown(): Promise<void> {
  loading ??= import('./markdown').then(
    (module) => {
      renderer.value = module.renderMarkdown;
    },
    (error: unknown) => {
      console.error('[Chat] Could not load the Markdown renderer:', failureText(error));
      loading = null;
    },
  );
  return loading;
}
