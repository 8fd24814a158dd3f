// A model file read from its address in pieces. Its header is checked from
// the first bytes; the rest goes to the runtime piece by piece, so the page
// never gathers the whole file: no Blob of the weights, no second copy next
// to the runtime's own. Where the address answers byte ranges (the app's
// scheme does), each piece is asked for when the runtime is ready for it:
// one whole-file answer would pile the file up in the page while the runtime
// starts (WebKit reads it in regardless of the reader), and took twice as
// long. The pieces fail when the bytes end before the file's length or go
// past it, so the runtime never loads part of a file.
import { Failure } from '../../platform/failure';
import { needsMoreHead, readGgufHeader, TRUNCATED, type GgufHeader } from './ggufHeader';

/** A model file's bytes as the runtime takes them: its size, and its bytes once, in order. A Blob is one. */
export interface ModelBytes {
  readonly size: number;
  stream(): ReadableStream<Uint8Array>;
}

export interface OpenedModelFile {
  header: GgufHeader;
  bytes: ModelBytes;
  /** Lets go of what the runtime did not read (a failed or refused load). */
  close(): Promise<void>;
}

const MIB = 1024 * 1024;
const FIRST_HEAD = MIB;
/**
 * The runtime copies each piece into its memory in one message to its worker:
 * pieces of a few MiB keep those messages few (a 400 MB file in 50) while only
 * a piece or two is ever held in the page.
 */
export const PIECE_BYTES = 8 * MIB;

const unreadable = (why: string) => new Failure('provider', `The model file could not be read${why}`);

/** Reads and checks the header from the head of a whole file, reading more of it while the metadata goes on. */
export async function checkedHeader(file: Blob): Promise<GgufHeader> {
  for (let size = FIRST_HEAD; ; size *= 4) {
    const head = new Uint8Array(await file.slice(0, Math.min(size, file.size)).arrayBuffer());
    try {
      return readGgufHeader(head, file.size);
    } catch (error) {
      if (!needsMoreHead(error) || head.length >= file.size) throw error;
    }
  }
}

function joined(chunks: Uint8Array[], length: number): Uint8Array {
  const out = new Uint8Array(length);
  let at = 0;
  for (const chunk of chunks) {
    out.set(chunk, at);
    at += chunk.length;
  }
  return out;
}

/** The announced length of a plain (not re-encoded) answer, or null. */
function announcedLength(response: Response): number | null {
  const encoding = response.headers.get('Content-Encoding');
  if (encoding && encoding !== 'identity') return null;
  const length = Number(response.headers.get('Content-Length') ?? NaN);
  return Number.isSafeInteger(length) && length > 0 ? length : null;
}

/** Opens the model file at `url`: fetched, its header checked, the rest of its bytes not yet read. A missing file, an error status or a bad header is a clear failure. */
export async function openModelFile(url: string): Promise<OpenedModelFile> {
  const response = await fetchPiece(url, 0);
  const total = response.status === 206 ? rangeTotal(response) : null;
  let source: Source;
  if (total !== null) {
    source = rangedSource(url, total, new Uint8Array(await response.arrayBuffer()));
  } else {
    const size = announcedLength(response);
    if (size === null || !response.body) {
      // Nothing says how long it is (a data: address, a compressed answer): the whole file first, then its header.
      const whole = await response.blob();
      return { header: await checkedHeader(whole), bytes: whole, close: () => Promise.resolve() };
    }
    const reader = response.body.getReader();
    source = { size, next: async () => (await reader.read()).value ?? null, cancel: () => reader.cancel().catch(() => undefined) };
  }
  try {
    const head = await readHead(source);
    return { header: head.header, bytes: onceStream(source, head.chunks), close: () => source.cancel() };
  } catch (error) {
    await source.cancel();
    throw error;
  }
}

/** Where the bytes come from: the file's size, its next chunk in order (null at its end), and letting go. */
interface Source {
  size: number;
  next(): Promise<Uint8Array | null>;
  cancel(): Promise<void>;
}

/** The piece starting at `first`, asked as a range; an address that does not answer ranges sends the whole file (200). */
async function fetchPiece(url: string, first: number): Promise<Response> {
  let response: Response;
  try {
    response = await fetch(url, { headers: { Range: `bytes=${first}-${first + PIECE_BYTES - 1}` } });
  } catch (error) {
    throw unreadable(`: ${error instanceof Error ? error.message : String(error)}`);
  }
  if (!response.ok) {
    await response.body?.cancel().catch(() => undefined);
    throw unreadable(` (HTTP ${response.status})`);
  }
  return response;
}

/** The whole file's size from a range answer ("bytes 0-8388607/385935296"), or null. */
function rangeTotal(response: Response): number | null {
  const total = Number(/^bytes \d+-\d+\/(\d+)$/.exec(response.headers.get('Content-Range') ?? '')?.[1] ?? NaN);
  return Number.isSafeInteger(total) && total > 0 ? total : null;
}

/** The file in ranges of PIECE_BYTES, each asked for once the one before is taken, with one always on its way. */
function rangedSource(url: string, size: number, first: Uint8Array): Source {
  let at = first.length;
  let ahead: Promise<Uint8Array> | null = null;
  let cancelled = false;
  const ask = (start: number) =>
    fetchPiece(url, start).then(async (response) => {
      const bytes = new Uint8Array(await response.arrayBuffer());
      // The file changed on disk, or the range was not honoured: its pieces would not make one file.
      if (response.status !== 206 || rangeTotal(response) !== size || bytes.length !== Math.min(PIECE_BYTES, size - start)) {
        throw unreadable(` (its piece at byte ${start} did not fit the file)`);
      }
      return bytes;
    });
  const queue: Uint8Array[] = [first];
  return {
    size,
    async next() {
      const waiting = queue.shift();
      if (waiting) return waiting;
      if (cancelled || at >= size) return null;
      const piece = await (ahead ?? ask(at));
      at += piece.length;
      // The next piece travels while the runtime copies this one.
      ahead = at < size ? ask(at) : null;
      ahead?.catch(() => undefined);
      return piece;
    },
    cancel: () => {
      cancelled = true;
      ahead = null;
      return Promise.resolve();
    },
  };
}

/** Reads chunks until the header parses; they are kept to be handed on first. */
async function readHead(source: Source): Promise<{ header: GgufHeader; chunks: Uint8Array[] }> {
  const chunks: Uint8Array[] = [];
  let have = 0;
  let ended = false;
  for (let wanted = FIRST_HEAD; ; wanted *= 4) {
    while (!ended && have < Math.min(wanted, source.size)) {
      const chunk = await source.next();
      if (chunk === null) ended = true;
      else {
        chunks.push(chunk);
        have += chunk.length;
      }
    }
    try {
      return { header: readGgufHeader(joined(chunks, have), source.size), chunks };
    } catch (error) {
      if (!needsMoreHead(error)) throw error;
      if (ended || have >= source.size) throw new Failure('provider', TRUNCATED);
    }
  }
}

/** The file's bytes as pieces of PIECE_BYTES: the head read already, then the rest as it comes; readable once. */
function onceStream(source: Source, head: Uint8Array[]): ModelBytes {
  let taken = false;
  const { size } = source;
  return {
    size,
    stream() {
      if (taken) throw new Error('The model file has been read already');
      taken = true;
      const waiting = [...head];
      head.length = 0;
      let sent = 0;
      const nextChunk = async () => waiting.shift() ?? (await source.next());
      return new ReadableStream<Uint8Array>(
        {
          async pull(controller) {
            if (sent === size) {
              // Every byte of the file is handed on: the source must end here.
              if ((await nextChunk()) !== null) controller.error(unreadable(` (it is longer than its announced ${size} bytes)`));
              else controller.close();
              return;
            }
            const wanted = Math.min(PIECE_BYTES, size - sent);
            const ready = waiting.length === 0 ? await source.next() : null;
            if (ready && ready.length === wanted && ready.byteOffset === 0 && ready.byteLength === ready.buffer.byteLength) {
              // A whole range piece goes on as it is (the runtime takes its buffer), without a copy.
              sent += wanted;
              controller.enqueue(ready);
              return;
            }
            if (ready) waiting.push(ready);
            const piece = new Uint8Array(wanted);
            let filled = 0;
            while (filled < piece.length) {
              const chunk = await nextChunk();
              if (chunk === null) {
                controller.error(unreadable(` (it ended after ${sent + filled} of ${size} bytes)`));
                return;
              }
              const taking = Math.min(chunk.length, piece.length - filled);
              piece.set(chunk.subarray(0, taking), filled);
              filled += taking;
              if (taking < chunk.length) waiting.unshift(chunk.subarray(taking));
            }
            sent += filled;
            controller.enqueue(piece);
          },
          cancel: () => source.cancel(),
        },
        // One piece waits while the runtime copies the one before.
        { highWaterMark: 1 },
      );
    },
  };
}
