// The Markdown body of an answer, drawn part by part (markdownSegments.ts):
// a finished answer's parts come from the Markdown queue, the newest answer's
// as they go on screen (reveal.ts); an answer that is still arriving renders
// its new closed parts once and its open last part again on each drawn frame.
import { useMemo, useRef, useState, useEffect, useLayoutEffect } from 'preact/hooks';
import type { MarkdownRenderer } from './markdownLoader';
import { markdownQueue } from './markdownQueue';
import { createSegmenter, splitAnswer } from './markdownSegments';
import { useRevealedCount } from './reveal';

function Part({ html, text }: { html: string | null; text: string }) {
  // Until its HTML is ready a part shows its own text, as text.
  if (html === null) return <div class="cv-md-part cv-md-pending">{text}</div>;
  return <HtmlPart html={html} />;
}

/**
 * A part's HTML, put into the page only when it is other than what the part
 * holds: the open part of a growing answer changes on every drawn frame, and
 * the renderer's own check would read the part's markup back each time.
 */
function HtmlPart({ html }: { html: string }) {
  const element = useRef<HTMLDivElement>(null);
  const shown = useRef<string | null>(null);
  useLayoutEffect(() => {
    if (!element.current || shown.current === html) return;
    element.current.innerHTML = html;
    shown.current = html;
  }, [html]);
  return <div ref={element} class="cv-md-part" />;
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

interface PartView {
  text: string;
  html: string | null;
}

/**
 * The parts of a finished answer. `newest`: the last entry in the list, which
 * is in sight at once, so its parts are rendered as they go on screen, a
 * frame's share at a time from the top (all at once when `gradual` is off);
 * older answers' parts wait for the queue. Null text: not a finished answer.
 */
function useFinishedParts(text: string | null, render: MarkdownRenderer, newest: boolean, gradual: boolean): PartView[] {
  const parts = useMemo(() => (text === null ? [] : splitAnswer(text)), [text]);
  // Parts rendered before (an answer that streamed in) cost a frame nothing.
  const costs = useMemo(() => parts.map((part) => (markdownQueue.peek(part) === undefined ? part.length : 0)), [parts]);
  const shown = useRevealedCount(costs, newest && gradual);
  const redraw = useRedraw();
  return parts.slice(0, shown).map((part) => ({ text: part, html: newest ? renderedNow(part, render) : markdownQueue.request(part, render, redraw) }));
}

/**
 * The parts of an answer still arriving (its text changes at most once per
 * drawn frame): a closed part never changes, so each is rendered once and
 * kept for the finished answer; the open last part is rendered on each
 * frame. Null text: not an answer that is arriving.
 */
function useArrivingParts(text: string | null, render: MarkdownRenderer): PartView[] {
  const segmenter = useRef(createSegmenter());
  const closedHtml = useRef<string[]>([]);
  if (text === null) return [];
  const { closed, tail } = segmenter.current.update(text);
  // The parts start again only if the text was replaced rather than continued.
  if (closedHtml.current.length > closed.length) closedHtml.current = [];
  for (let i = closedHtml.current.length; i < closed.length; i++) {
    const html = render(closed[i]!);
    markdownQueue.store(closed[i]!, html);
    closedHtml.current.push(html);
  }
  return [...closed.map((part, i) => ({ text: part, html: closedHtml.current[i] ?? null })), { text: tail, html: render(tail) }];
}

/**
 * An answer's Markdown body. One component for an answer arriving (`live`)
 * and finished: when the last piece is in, the same parts stay on screen and
 * only the open last one is drawn again, where a new body would lay out the
 * whole answer once more.
 */
export function AnswerBody({ text, render, newest, live }: { text: string; render: MarkdownRenderer; newest: boolean; live: boolean }) {
  const arrived = useRef(live);
  arrived.current ||= live;
  const arriving = useArrivingParts(live ? text : null, render);
  // An answer that was on screen as it arrived is all there already: no reveal.
  const finished = useFinishedParts(live ? null : text, render, newest, !arrived.current);
  return (
    <>
      {(live ? arriving : finished).map((part, i) => (
        <Part key={i} html={part.html} text={part.text} />
      ))}
    </>
  );
}
