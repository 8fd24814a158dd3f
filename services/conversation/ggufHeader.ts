// Reads what the app needs from a GGUF file before the runtime gets it:
// the format and version, the architecture and name, the chat template,
// and where the tensor data ends, so a file that is not GGUF, a truncated
// file or an architecture the runtime cannot run is refused with a clear
// reason instead of failing deep inside the runtime.
import { Failure } from '../../platform/failure';

export interface GgufHeader {
  version: number;
  architecture: string;
  name: string | null;
  chatTemplate: string | null;
  /** The context length the model was trained for, when the file says. */
  contextLength: number | null;
  tensorCount: number;
  /** The byte just past the last tensor's data: the least size a whole file has. */
  dataEnd: number;
}

/** Architectures the bundled runtime is known to run (llama.cpp names). */
export const SUPPORTED_ARCHITECTURES: ReadonlySet<string> = new Set([
  'llama',
  'qwen2',
  'qwen3',
  'gemma',
  'gemma2',
  'gemma3',
  'phi3',
  'mistral',
  'smollm',
  'granite',
  'olmo',
  'stablelm',
]);

export const NOT_GGUF = 'This file is not a GGUF model';
export const TRUNCATED = 'This model file is incomplete (it ends before its data does)';

class Truncated extends Error {}

/** Bytes per block and elements per block of the ggml tensor types, by type number. */
const BLOCKS: Record<number, [bytes: number, elements: number]> = {
  0: [4, 1], // F32
  1: [2, 1], // F16
  2: [18, 32], // Q4_0
  3: [20, 32], // Q4_1
  6: [22, 32], // Q5_0
  7: [24, 32], // Q5_1
  8: [34, 32], // Q8_0
  9: [36, 32], // Q8_1
  10: [84, 256], // Q2_K
  11: [110, 256], // Q3_K
  12: [144, 256], // Q4_K
  13: [176, 256], // Q5_K
  14: [210, 256], // Q6_K
  15: [292, 256], // Q8_K
  30: [2, 1], // BF16
};

class Cursor {
  private view: DataView;
  at = 0;
  constructor(private bytes: Uint8Array) {
    this.view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  }
  private need(n: number): void {
    if (this.at + n > this.bytes.length) throw new Truncated();
  }
  u8(): number {
    this.need(1);
    return this.view.getUint8(this.at++);
  }
  u32(): number {
    this.need(4);
    const v = this.view.getUint32(this.at, true);
    this.at += 4;
    return v;
  }
  u64(): number {
    this.need(8);
    const v = this.view.getBigUint64(this.at, true);
    this.at += 8;
    if (v > BigInt(Number.MAX_SAFE_INTEGER)) throw new Failure('provider', NOT_GGUF);
    return Number(v);
  }
  skip(n: number): void {
    this.need(n);
    this.at += n;
  }
  str(): string {
    const n = this.u64();
    this.need(n);
    const text = new TextDecoder().decode(this.bytes.subarray(this.at, this.at + n));
    this.at += n;
    return text;
  }
}

const SCALAR_BYTES: Record<number, number> = { 0: 1, 1: 1, 2: 2, 3: 2, 4: 4, 5: 4, 6: 4, 7: 1, 10: 8, 11: 8, 12: 8 };

/** Reads one value; keeps strings and numbers, skips arrays (the vocabulary) without decoding them. */
function readValue(c: Cursor, type: number): string | number | null {
  if (type === 8) return c.str();
  if (type === 9) {
    const items = c.u32();
    const count = c.u64();
    if (items === 8) for (let i = 0; i < count; i++) c.skip(c.u64());
    else if (SCALAR_BYTES[items] !== undefined) c.skip(count * SCALAR_BYTES[items]);
    else throw new Failure('provider', NOT_GGUF);
    return null;
  }
  const size = SCALAR_BYTES[type];
  if (size === undefined) throw new Failure('provider', NOT_GGUF);
  if (type === 4) return c.u32();
  if (type === 10) return c.u64();
  c.skip(size);
  return null;
}

/**
 * Parses the header from the file's first bytes (`head`) and checks it against
 * the whole file's size. Throws a Failure with the reason the user is shown;
 * `head` too short for the header throws TRUNCATED only when it is the whole file.
 */
export function readGgufHeader(head: Uint8Array, fileSize: number): GgufHeader {
  if (head.length < 4 || new TextDecoder().decode(head.subarray(0, 4)) !== 'GGUF') throw new Failure('provider', NOT_GGUF);
  const c = new Cursor(head);
  try {
    c.skip(4);
    const version = c.u32();
    if (version < 2 || version > 3) throw new Failure('provider', `This GGUF file has version ${version}, which the app cannot read`);
    const tensorCount = c.u64();
    const kvCount = c.u64();
    let architecture = '';
    let name: string | null = null;
    let chatTemplate: string | null = null;
    let alignment = 32;
    const contextLengths = new Map<string, number>();
    for (let i = 0; i < kvCount; i++) {
      const key = c.str();
      const value = readValue(c, c.u32());
      if (key === 'general.architecture' && typeof value === 'string') architecture = value;
      else if (key === 'general.name' && typeof value === 'string') name = value;
      else if (key === 'tokenizer.chat_template' && typeof value === 'string') chatTemplate = value;
      else if (key === 'general.alignment' && typeof value === 'number' && value > 0) alignment = value;
      else if (key.endsWith('.context_length') && typeof value === 'number') contextLengths.set(key, value);
    }
    let dataEnd = 0;
    for (let i = 0; i < tensorCount; i++) {
      c.str();
      const dims = c.u32();
      let elements = 1;
      for (let d = 0; d < dims; d++) elements *= c.u64();
      const type = c.u32();
      const offset = c.u64();
      const block = BLOCKS[type];
      // An unknown type's size is not known; its offset still bounds the data from below.
      const bytes = block ? Math.ceil(elements / block[1]) * block[0] : 0;
      dataEnd = Math.max(dataEnd, offset + bytes);
    }
    const dataStart = Math.ceil(c.at / alignment) * alignment;
    const contextLength = contextLengths.get(`${architecture}.context_length`) ?? null;
    const header = { version, architecture, name, chatTemplate, contextLength, tensorCount, dataEnd: dataStart + dataEnd };
    if (fileSize < header.dataEnd) throw new Failure('provider', TRUNCATED);
    if (!SUPPORTED_ARCHITECTURES.has(architecture)) {
      throw new Failure('provider', `This model's architecture (${architecture || 'none given'}) is not one the in-app runtime can run`);
    }
    return header;
  } catch (error) {
    if (error instanceof Truncated) {
      if (head.length >= fileSize) throw new Failure('provider', TRUNCATED);
      throw error;
    }
    throw error;
  }
}

/** Whether a failed read only needs more of the file's head. */
export function needsMoreHead(error: unknown): boolean {
  return error instanceof Truncated;
}
