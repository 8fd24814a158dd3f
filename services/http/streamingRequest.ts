// One request whose answer streams in. Its head has the usual time-out; after
// that the answer may take as long as it likes so long as bytes keep coming,
// and it is given up once none came for the stall time-out. The user's stop
// ends it at any point, and a stop is told apart from a failure.
import { cutOffError, stallError, stoppedError, timeoutError, unreachableError } from './outsideFetch';

export interface StreamTimeouts {
  /** Until the head (status and headers) arrives. */
  headMs: number;
  /** Between two pieces of the body. */
  stallMs: number;
}

export class StreamingRequest {
  private readonly controller = new AbortController();
  /** The time-out that ended the request, if one did. */
  private expired: Error | null = null;
  private readonly unlink: () => void;

  constructor(
    private readonly url: string,
    private readonly timeouts: StreamTimeouts,
    private readonly stop?: AbortSignal,
  ) {
    const forward = (): void => this.controller.abort();
    if (stop?.aborted) this.controller.abort();
    else stop?.addEventListener('abort', forward, { once: true });
    this.unlink = () => stop?.removeEventListener('abort', forward);
  }

  /** For the request itself: aborted by a stop or a time-out. */
  get signal(): AbortSignal {
    return this.controller.signal;
  }

  /** Whether the user's stop, not a failure, ended the request. */
  get stopped(): boolean {
    return this.stop?.aborted === true && this.expired === null;
  }

  /** Whether a time-out ended the request. */
  get timedOut(): boolean {
    return this.expired !== null;
  }

  /** The head, from `opening` given this request's signal. Its own failures pass unchanged. */
  head<T>(opening: (signal: AbortSignal) => Promise<T>): Promise<T> {
    return this.within(opening(this.signal), this.timeouts.headMs, () => timeoutError(this.url, this.timeouts.headMs));
  }

  /** The head of a fetch: a request that cannot be made is a network failure. */
  async fetchHead(url: string, init: RequestInit): Promise<Response> {
    try {
      return await this.head((signal) => fetch(url, { ...init, signal }));
    } catch (error) {
      if (this.stopped || this.timedOut) throw error;
      throw unreachableError(error);
    }
  }

  /** A whole (small) body, such as an error page, within the stall time-out. */
  async text(response: Response): Promise<string> {
    try {
      return await this.within(response.text(), this.timeouts.stallMs, () => stallError(this.url, this.timeouts.stallMs));
    } catch (error) {
      if (this.stopped || this.timedOut) throw error;
      throw cutOffError(error);
    }
  }

  /**
   * The body's pieces as they come. Leaving the loop early closes the
   * connection. An answer comes in a thousand pieces or more, so the stall is
   * watched by one timer for the whole body, not one per piece: it looks at
   * how long the read under way has waited and sleeps again for the rest.
   */
  async *pieces(body: ReadableStream<Uint8Array>): AsyncGenerator<Uint8Array, void, undefined> {
    const reader = body.getReader();
    const signal = this.controller.signal;
    const stallMs = this.timeouts.stallMs;
    let finished = false;
    /** When the read under way began; null between reads. */
    let waitingSince: number | null = null;
    let timer: ReturnType<typeof setTimeout> | undefined;
    const watch = (ms: number): void => {
      timer = setTimeout(() => {
        const waited = waitingSince === null ? 0 : performance.now() - waitingSince;
        if (waited < stallMs) return watch(stallMs - waited);
        this.expired = stallError(this.url, stallMs);
        this.controller.abort();
      }, ms);
    };
    // One promise for the whole body that fails when the request is aborted: a
    // body stream that never hears of the abort still lets go at once.
    let unlisten = (): void => undefined;
    const aborted = new Promise<never>((_resolve, reject) => {
      const fail = (): void => reject(this.expired ?? stoppedError());
      if (signal.aborted) fail();
      else {
        signal.addEventListener('abort', fail, { once: true });
        unlisten = () => signal.removeEventListener('abort', fail);
      }
    });
    aborted.catch(() => undefined);
    watch(stallMs);
    try {
      for (;;) {
        waitingSince = performance.now();
        let result: ReadableStreamReadResult<Uint8Array>;
        try {
          result = await Promise.race([reader.read(), aborted]);
        } catch (error) {
          // The body fails when the request is aborted too: a stop is then told as a stop.
          if (this.expired === null && signal.aborted) throw stoppedError();
          throw this.expired ?? (error instanceof Error ? error : new Error(String(error)));
        }
        waitingSince = null;
        if (result.done) {
          finished = true;
          return;
        }
        yield result.value;
      }
    } finally {
      clearTimeout(timer);
      unlisten();
      if (!finished) {
        this.controller.abort();
        reader.cancel().catch(() => undefined);
      }
    }
  }

  /** Forgets the user's signal; call once the request is over. */
  close(): void {
    this.unlink();
  }

  /**
   * `work`, unless the time runs out or the request is aborted first. The race
   * does not count on the abort reaching `work`: a body stream that never
   * hears of it still lets go at once.
   */
  private within<T>(work: Promise<T>, ms: number, expiry: () => Error): Promise<T> {
    const signal = this.controller.signal;
    return new Promise<T>((resolve, reject) => {
      const aborted = (): void => {
        clearTimeout(timer);
        reject(this.expired ?? stoppedError());
      };
      const timer = setTimeout(() => {
        this.expired = expiry();
        this.controller.abort();
      }, ms);
      work.then(
        (value) => {
          clearTimeout(timer);
          signal.removeEventListener('abort', aborted);
          resolve(value);
        },
        (error: unknown) => {
          clearTimeout(timer);
          signal.removeEventListener('abort', aborted);
          reject(this.expired ?? (error instanceof Error ? error : new Error(String(error))));
        },
      );
      if (signal.aborted) aborted();
      else signal.addEventListener('abort', aborted, { once: true });
    });
  }
}
