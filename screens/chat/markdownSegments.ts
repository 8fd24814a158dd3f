// A long answer is rendered in parts: its text is cut into runs of whole
// top-level Markdown blocks, and each part becomes HTML on its own. A large
// answer then never costs one long task, and an answer that is still being
// written re-renders only its last, unfinished part.
//
// A cut is made only where rendering the two sides apart gives the same HTML
// as rendering them together: before a line that starts at the margin after
// a blank line, outside fenced code, and not before a list item (items of one
// list apart by blank lines form one loose list) or an indented line (which
// continues the block above). An answer with reference-style link
// definitions is never cut, since a definition may serve any part.

/**
 * Parts are at least this long, so a chatty answer is not a heap of tiny
 * parts; and not much longer, since the open part of a growing answer is
 * rendered again on every drawn frame.
 */
export const MIN_PART_CHARS = 600;

const FENCE = /^ {0,3}(`{3,}|~{3,})/;
const LIST_ITEM = /^(?:[-+*]|\d{1,9}[.)])(?:[ \t]|$)/;
const REFERENCE_DEFINITION = /^ {0,3}\[[^\]\n]+\]:/;

export interface Segments {
  /** Parts that are complete: their text does not change however the answer goes on. */
  closed: readonly string[];
  /** The rest, still open while the answer grows. */
  tail: string;
}

export interface Segmenter {
  /**
   * The parts of `text`, which is the previous text with more appended
   * (anything else starts again from the beginning). Only lines not seen
   * before are read, so feeding an answer piece by piece costs time in
   * proportion to its length.
   */
  update(text: string): Segments;
}

function isBlank(line: string): boolean {
  return line.trim() === '';
}

export function createSegmenter(minPartChars = MIN_PART_CHARS): Segmenter {
  let seen = '';
  let scanned = 0; // start of the first line not read yet
  let partStart = 0;
  let closed: string[] = [];
  let fence: { char: string; length: number } | null = null;
  let previousBlank = false;
  let uncuttable = false;

  function reset(): void {
    seen = '';
    scanned = 0;
    partStart = 0;
    closed = [];
    fence = null;
    previousBlank = false;
    uncuttable = false;
  }

  function readLine(line: string, lineStart: number): void {
    if (fence) {
      const match = FENCE.exec(line);
      if (match?.[1] && match[1][0] === fence.char && match[1].length >= fence.length && isBlank(line.slice(match[0].length))) fence = null;
      previousBlank = false;
      return;
    }
    if (REFERENCE_DEFINITION.test(line)) uncuttable = true;
    const cuttable = previousBlank && !isBlank(line) && !/^[ \t]/.test(line) && !LIST_ITEM.test(line);
    if (cuttable && !uncuttable && lineStart - partStart >= minPartChars) {
      closed.push(seen.slice(partStart, lineStart));
      partStart = lineStart;
    }
    const open = FENCE.exec(line);
    if (open?.[1]) fence = { char: open[1][0]!, length: open[1].length };
    previousBlank = isBlank(line);
  }

  return {
    update(text) {
      if (!text.startsWith(seen)) reset();
      seen = text;
      // Only complete lines are read: the start of an unfinished line cannot yet tell what it begins.
      for (let end = text.indexOf('\n', scanned); end !== -1; end = text.indexOf('\n', scanned)) {
        readLine(text.slice(scanned, end), scanned);
        scanned = end + 1;
      }
      if (uncuttable && closed.length > 0) {
        // A definition arrived after parts were cut: the whole answer is one part again.
        closed = [];
        partStart = 0;
      }
      return { closed: [...closed], tail: text.slice(partStart) };
    },
  };
}

/** The parts of a finished answer, in order. */
export function splitAnswer(text: string, minPartChars = MIN_PART_CHARS): string[] {
  const { closed, tail } = createSegmenter(minPartChars).update(`${text}\n`);
  // The added line end only lets the last line be read; the parts keep the text as it is.
  const parts = [...closed, tail.slice(0, -1)];
  return parts.filter((part, i) => part !== '' || i === parts.length - 1);
}
