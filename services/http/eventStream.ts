// Server-sent events, as the providers and OpenAI-compatible servers stream
// their answers: bytes in, events out. Each chunk is decoded and scanned once,
// whatever its size and wherever the network cut it (inside a character, a
// line, or a line break), so reading an answer costs work in proportion to
// its length.

export interface ServerSentEvent {
  /** The `event:` name, "message" when the event named none. */
  event: string;
  /** The `data:` lines joined with "\n". */
  data: string;
  /**
   * A line outside the event-stream format that servers send to report a
   * failure: llama.cpp's `error: {...}` line (`event` "error"), or a bare
   * JSON line such as Ollama's `{"error": "..."}` (`event` "message").
   */
  stray?: true;
}

export class EventStreamDecoder {
  // Stream mode keeps the first bytes of a character cut between chunks.
  private readonly decoder = new TextDecoder('utf-8');
  /** The pieces of a line whose end has not arrived yet. */
  private lineParts: string[] = [];
  /** A chunk ended on "\r": a "\n" that starts the next one belongs to that line break. */
  private afterCarriageReturn = false;
  private eventName = '';
  private dataLines: string[] = [];

  /** The events that `bytes` completed, in order. */
  push(bytes: Uint8Array): ServerSentEvent[] {
    return this.scan(this.decoder.decode(bytes, { stream: true }));
  }

  /**
   * Ends the stream. An event whose last line arrived whole is still given
   * out even without the blank line after it; `cutOff` tells that the stream
   * stopped inside a line, which only a dropped connection does.
   */
  end(): { events: ServerSentEvent[]; cutOff: boolean } {
    const events = this.scan(this.decoder.decode());
    const cutOff = this.lineParts.some((part) => part.length > 0);
    this.lineParts = [];
    // Half an event is no event: its data may lack the lines that were cut.
    const last = this.dispatch();
    if (last && !cutOff) events.push(last);
    return { events, cutOff };
  }

  private scan(text: string): ServerSentEvent[] {
    const events: ServerSentEvent[] = [];
    let start = 0;
    if (this.afterCarriageReturn && text.length > 0) {
      if (text.charCodeAt(0) === 0x0a) start = 1;
      this.afterCarriageReturn = false;
    }
    for (let i = start; i < text.length; i += 1) {
      const code = text.charCodeAt(i);
      if (code !== 0x0a && code !== 0x0d) continue;
      this.lineParts.push(text.slice(start, i));
      const line = this.lineParts.length === 1 ? (this.lineParts[0] ?? '') : this.lineParts.join('');
      this.lineParts = [];
      if (code === 0x0d) {
        if (i + 1 < text.length) {
          if (text.charCodeAt(i + 1) === 0x0a) i += 1;
        } else {
          this.afterCarriageReturn = true;
        }
      }
      start = i + 1;
      const event = this.takeLine(line);
      if (event) events.push(event);
    }
    if (start < text.length) this.lineParts.push(text.slice(start));
    return events;
  }

  private takeLine(line: string): ServerSentEvent | null {
    if (line === '') return this.dispatch();
    // Comments (": keep-alive") only keep the connection busy.
    if (line.startsWith(':')) return null;
    if (line.startsWith('{')) return { event: 'message', data: line, stray: true };
    const colon = line.indexOf(':');
    const field = colon < 0 ? line : line.slice(0, colon);
    let value = colon < 0 ? '' : line.slice(colon + 1);
    if (value.startsWith(' ')) value = value.slice(1);
    if (field === 'event') this.eventName = value;
    else if (field === 'data') this.dataLines.push(value);
    else if (field === 'error') return { event: 'error', data: value, stray: true };
    // "id" and "retry" serve reconnection, which an answer never does.
    return null;
  }

  private dispatch(): ServerSentEvent | null {
    const event = this.dataLines.length > 0 ? { event: this.eventName || 'message', data: this.dataLines.join('\n') } : null;
    this.eventName = '';
    this.dataLines = [];
    return event;
  }
}
