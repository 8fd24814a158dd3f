// The Markdown body of an answer, drawn part by part (markdownSegments.ts):
// a finished answer's parts come from the Markdown queue, the newest answer's
// as they go on screen (reveal.ts); an answer that is still arriving renders
// its new closed parts once and its open last part again on each drawn frame.
import { useMemo, useRef, useState, useEffect } from 'preact/hooks';
import type { MarkdownRenderer } from './markdownLoader';
import { markdownQueue } from './markdownQueue';
import { createSegmenter, splitAnswer } from './markdownSegments';
import { useRevealedCount } from './reveal';

function Part({ html, text }: { html: string | null; text: string }) {
  // Until its HTML is ready a part shows its own text, as text.
  if (html === null) return <div class="cv-md-part cv-md-pending">{text}</div>;
  return <div class="cv-md-part" dangerouslySetInnerHTML={{ __html: html }} />;
}

function useRedraw(): () => void {
  const [, redraw] = useState(0);
  const mounted = useRef(true);
  useEffect(
    () => () => {
      mounted.current = false;
    },
    [],
  );
  return () => {
    if (mounted.current) redraw((n) => n + 1);
  };
}

/** A part's HTML from the queue's cache, or rendered now (and kept there). */
function renderedNow(part: string, render: MarkdownRenderer): string {
  const cached = markdownQueue.peek(part);
  if (cached !== undefined) return cached;
  const html = render(part);
  markdownQueue.store(part, html);
  return html;
}

/**
 * A finished answer. `newest`: the last entry in the list, which is in sight
 * at once, so its parts are rendered as they go on screen, a frame's share at
 * a time from the top; older answers' parts wait for the queue.
 */
export function AnswerParts({ text, render, newest }: { text: string; render: MarkdownRenderer; newest: boolean }) {
  const parts = useMemo(() => splitAnswer(text), [text]);
  // Parts rendered before (an answer that streamed in) cost a frame nothing.
  const costs = useMemo(() => parts.map((part) => (markdownQueue.peek(part) === undefined ? part.length : 0)), [parts]);
  const shown = useRevealedCount(costs, newest);
  const redraw = useRedraw();
  return (
    <>
      {parts.slice(0, shown).map((part, i) => {
        const html = newest ? renderedNow(part, render) : markdownQueue.request(part, render, redraw);
        return <Part key={i} html={html} text={part} />;
      })}
    </>
  );
}

/** An answer still arriving; `text` changes at most once per drawn frame. */
export function LiveAnswerParts({ text, render }: { text: string; render: MarkdownRenderer }) {
  const segmenter = useRef(createSegmenter());
  const closedHtml = useRef<string[]>([]);
  const { closed, tail } = segmenter.current.update(text);
  // A closed part never changes: each is rendered once, and kept for the finished answer.
  // (The parts start again only if the text was replaced rather than continued.)
  if (closedHtml.current.length > closed.length) closedHtml.current = [];
  for (let i = closedHtml.current.length; i < closed.length; i++) {
    const html = render(closed[i]!);
    markdownQueue.store(closed[i]!, html);
    closedHtml.current.push(html);
  }
  const tailHtml = render(tail);
  return (
    <>
      {closed.map((part, i) => (
        <Part key={i} html={closedHtml.current[i] ?? null} text={part} />
      ))}
      <Part key={closed.length} html={tailHtml} text={tail} />
    </>
  );
}
