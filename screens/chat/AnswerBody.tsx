// The Markdown body of an answer, drawn part by part (markdownSegments.ts):
// a finished answer's parts come from the Markdown queue, the newest answer's
// small parts at once; an answer that is still arriving renders its new
// closed parts once and its open last part again on each drawn frame.
import { useMemo, useRef, useState, useEffect } from 'preact/hooks';
import type { MarkdownRenderer } from './markdownLoader';
import { markdownQueue } from './markdownQueue';
import { createSegmenter, splitAnswer } from './markdownSegments';

/** Parts of the newest answer still to render are rendered at once up to this size: no plain-text frame. */
const RENDER_AT_ONCE_CHARS = 3000;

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

/** A finished answer. `newest`: the last entry in the list, which is in sight at once. */
export function AnswerParts({ text, render, newest }: { text: string; render: MarkdownRenderer; newest: boolean }) {
  const parts = useMemo(() => splitAnswer(text), [text]);
  const redraw = useRedraw();
  let atOnce = newest ? RENDER_AT_ONCE_CHARS : 0;
  return (
    <>
      {parts.map((part, i) => {
        let html = markdownQueue.request(part, render, redraw);
        if (html === null && part.length <= atOnce) {
          atOnce -= part.length;
          html = render(part);
          markdownQueue.store(part, html);
        }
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
