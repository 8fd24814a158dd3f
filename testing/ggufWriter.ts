// Tiny GGUF (version 3) models for tests: llama architecture, seeded random
// weights (F32, or Q8_0 matrices as quantized models ship them) and a byte-level vocabulary in the SentencePiece style (<unk>,
// <s>, </s> and the 256 <0xNN> byte tokens), so any text tokenizes and the
// runtime can load and run it. A few hundred KB; the answers are gibberish.
// Key names, tensor names and shapes are those llama.cpp's loader reads for
// the llama architecture (ne0 first, as ggml orders dimensions).

export interface TinyModelOptions {
  /** Seed of the weights; the same seed writes the same bytes. */
  seed?: number;
  name?: string;
  /** Written as tokenizer.chat_template when given. */
  chatTemplate?: string;
  /** general.architecture; anything but "llama" makes a file the runtime refuses. */
  architecture?: string;
  embedding?: number;
  blocks?: number;
  feedForward?: number;
  heads?: number;
  contextLength?: number;
  /** False lets the model end its answers on its own, at random. */
  endless?: boolean;
  /**
   * Half the width of the random weights' range (0.1 by default). Wide, deep
   * models need less, or their layers drown the signal that keeps them endless.
   */
  weightScale?: number;
  /**
   * Words the vocabulary holds whole (with and without SentencePiece's leading
   * "▁", through every prefix so the tokenizer's merges reach them), so a long
   * prompt of these words is a few hundred tokens, not one per byte.
   */
  words?: readonly string[];
  /** How the matrices are stored: F32 (the default) or Q8_0 (blocks of 32 int8 values and one F16 scale); norms stay F32. */
  weights?: 'f32' | 'q8_0';
  /**
   * An ASCII character the model answers with, over and over. Only a runtime
   * that computes from the file's own weights says it: a test that sees it
   * knows the weights were read from the right place.
   */
  favourite?: string;
}

const ALIGNMENT = 32;
const enum ValueType {
  Uint32 = 4,
  Int32 = 5,
  Float32 = 6,
  String = 8,
  Array = 9,
  Uint64 = 10,
}
const GGML_TYPE_F32 = 0;
const GGML_TYPE_Q8_0 = 8;
/** A Q8_0 block: 32 values as int8 after their F16 scale. */
const Q8_BLOCK = 32;
const Q8_BLOCK_BYTES = 2 + Q8_BLOCK;
const TOKEN_NORMAL = 1;
const TOKEN_UNKNOWN = 2;
const TOKEN_CONTROL = 3;
const TOKEN_BYTE = 6;

type Value =
  | { type: ValueType.Uint32 | ValueType.Int32 | ValueType.Float32 | ValueType.Uint64; value: number }
  | { type: ValueType.String; value: string }
  | { type: ValueType.Array; items: ValueType.String; value: string[] }
  | { type: ValueType.Array; items: ValueType.Float32 | ValueType.Int32; value: number[] };

class Bytes {
  private chunks: Uint8Array[] = [];
  length = 0;
  push(chunk: Uint8Array): void {
    this.chunks.push(chunk);
    this.length += chunk.length;
  }
  u32(value: number): void {
    const b = new Uint8Array(4);
    new DataView(b.buffer).setUint32(0, value, true);
    this.push(b);
  }
  i32(value: number): void {
    const b = new Uint8Array(4);
    new DataView(b.buffer).setInt32(0, value, true);
    this.push(b);
  }
  f32(value: number): void {
    const b = new Uint8Array(4);
    new DataView(b.buffer).setFloat32(0, value, true);
    this.push(b);
  }
  u64(value: number): void {
    const b = new Uint8Array(8);
    new DataView(b.buffer).setBigUint64(0, BigInt(value), true);
    this.push(b);
  }
  str(text: string): void {
    const encoded = new TextEncoder().encode(text);
    this.u64(encoded.length);
    this.push(encoded);
  }
  pad(): void {
    const extra = (ALIGNMENT - (this.length % ALIGNMENT)) % ALIGNMENT;
    if (extra) this.push(new Uint8Array(extra));
  }
  join(): Uint8Array {
    const out = new Uint8Array(this.length);
    let at = 0;
    for (const chunk of this.chunks) {
      out.set(chunk, at);
      at += chunk.length;
    }
    return out;
  }
}

function writeValue(out: Bytes, v: Value): void {
  out.u32(v.type);
  switch (v.type) {
    case ValueType.Uint32:
      out.u32(v.value);
      break;
    case ValueType.Int32:
      out.i32(v.value);
      break;
    case ValueType.Float32:
      out.f32(v.value);
      break;
    case ValueType.Uint64:
      out.u64(v.value);
      break;
    case ValueType.String:
      out.str(v.value);
      break;
    case ValueType.Array:
      out.u32(v.items);
      out.u64(v.value.length);
      if (v.items === ValueType.String) for (const s of v.value) out.str(s);
      else if (v.items === ValueType.Float32) for (const n of v.value) out.f32(n);
      else for (const n of v.value) out.i32(n);
      break;
  }
}

/** mulberry32: small, seeded, good enough for weights nobody reads. */
function random(seed: number): () => number {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

/** The vocabulary: three control tokens, then one token per byte value. */
export function byteVocabulary(words: readonly string[] = []): { tokens: string[]; scores: number[]; types: number[] } {
  const tokens = ['<unk>', '<s>', '</s>'];
  const types = [TOKEN_UNKNOWN, TOKEN_CONTROL, TOKEN_CONTROL];
  const scores = [0, 0, 0];
  for (let b = 0; b < 256; b++) {
    tokens.push(`<0x${b.toString(16).toUpperCase().padStart(2, '0')}>`);
    types.push(TOKEN_BYTE);
    scores.push(0);
  }
  const seen = new Set(tokens);
  for (const word of words) {
    for (const whole of [`\u2581${word}`, word]) {
      const chars = [...whole];
      for (let end = 2; end <= chars.length; end++) {
        const piece = chars.slice(0, end).join('');
        if (seen.has(piece)) continue;
        seen.add(piece);
        tokens.push(piece);
        types.push(TOKEN_NORMAL);
        // Longer pieces merge first.
        scores.push(end);
      }
    }
  }
  return { tokens, scores, types };
}

/** The id of the byte token that stands for one ASCII character (after the three control tokens). */
function byteToken(character: string): number {
  const code = character.charCodeAt(0);
  if (character.length !== 1 || code > 0x7f) throw new Error(`a favourite is one ASCII character, not ${JSON.stringify(character)}`);
  return 3 + code;
}

/** Writes a tiny llama-architecture GGUF model. */
export function writeTinyGguf(options: TinyModelOptions = {}): Uint8Array {
  const embedding = options.embedding ?? 64;
  const blocks = options.blocks ?? 2;
  const feedForward = options.feedForward ?? 128;
  const heads = options.heads ?? 4;
  const arch = options.architecture ?? 'llama';
  const vocab = byteVocabulary(options.words);
  const nVocab = vocab.tokens.length;

  const metadata: [string, Value][] = [
    ['general.architecture', { type: ValueType.String, value: arch }],
    ['general.name', { type: ValueType.String, value: options.name ?? 'Tiny Test Llama' }],
    ['general.alignment', { type: ValueType.Uint32, value: ALIGNMENT }],
    [`${arch}.context_length`, { type: ValueType.Uint32, value: options.contextLength ?? 8192 }],
    [`${arch}.embedding_length`, { type: ValueType.Uint32, value: embedding }],
    [`${arch}.block_count`, { type: ValueType.Uint32, value: blocks }],
    [`${arch}.feed_forward_length`, { type: ValueType.Uint32, value: feedForward }],
    [`${arch}.attention.head_count`, { type: ValueType.Uint32, value: heads }],
    [`${arch}.attention.head_count_kv`, { type: ValueType.Uint32, value: heads }],
    [`${arch}.rope.dimension_count`, { type: ValueType.Uint32, value: embedding / heads }],
    [`${arch}.attention.layer_norm_rms_epsilon`, { type: ValueType.Float32, value: 1e-5 }],
    ['tokenizer.ggml.model', { type: ValueType.String, value: 'llama' }],
    ['tokenizer.ggml.tokens', { type: ValueType.Array, items: ValueType.String, value: vocab.tokens }],
    ['tokenizer.ggml.scores', { type: ValueType.Array, items: ValueType.Float32, value: vocab.scores }],
    ['tokenizer.ggml.token_type', { type: ValueType.Array, items: ValueType.Int32, value: vocab.types }],
    ['tokenizer.ggml.unknown_token_id', { type: ValueType.Uint32, value: 0 }],
    ['tokenizer.ggml.bos_token_id', { type: ValueType.Uint32, value: 1 }],
    ['tokenizer.ggml.eos_token_id', { type: ValueType.Uint32, value: 2 }],
  ];
  if (options.chatTemplate !== undefined) metadata.push(['tokenizer.chat_template', { type: ValueType.String, value: options.chatTemplate }]);

  // [name, dims (ne0 first), is a norm (ones)]
  const tensors: [string, number[], boolean][] = [
    ['token_embd.weight', [embedding, nVocab], false],
    ['output_norm.weight', [embedding], true],
    ['output.weight', [embedding, nVocab], false],
  ];
  for (let i = 0; i < blocks; i++) {
    tensors.push(
      [`blk.${i}.attn_norm.weight`, [embedding], true],
      [`blk.${i}.attn_q.weight`, [embedding, embedding], false],
      [`blk.${i}.attn_k.weight`, [embedding, embedding], false],
      [`blk.${i}.attn_v.weight`, [embedding, embedding], false],
      [`blk.${i}.attn_output.weight`, [embedding, embedding], false],
      [`blk.${i}.ffn_norm.weight`, [embedding], true],
      [`blk.${i}.ffn_gate.weight`, [embedding, feedForward], false],
      [`blk.${i}.ffn_down.weight`, [feedForward, embedding], false],
      [`blk.${i}.ffn_up.weight`, [embedding, feedForward], false],
    );
  }

  const out = new Bytes();
  out.push(new TextEncoder().encode('GGUF'));
  out.u32(3);
  out.u64(tensors.length);
  out.u64(metadata.length);
  for (const [key, value] of metadata) {
    out.str(key);
    writeValue(out, value);
  }
  let offset = 0;
  const sizes: number[] = [];
  const quantized = (isNorm: boolean) => options.weights === 'q8_0' && !isNorm;
  for (const [name, dims, isNorm] of tensors) {
    out.str(name);
    out.u32(dims.length);
    for (const d of dims) out.u64(d);
    out.u32(quantized(isNorm) ? GGML_TYPE_Q8_0 : GGML_TYPE_F32);
    out.u64(offset);
    const count = dims.reduce((a, b) => a * b, 1);
    if (quantized(isNorm) && dims[0]! % Q8_BLOCK !== 0) throw new Error(`Q8_0 rows are whole blocks of ${Q8_BLOCK}; ${name} has rows of ${dims[0]}`);
    const bytes = quantized(isNorm) ? (count / Q8_BLOCK) * Q8_BLOCK_BYTES : count * 4;
    sizes.push(bytes);
    offset += Math.ceil(bytes / ALIGNMENT) * ALIGNMENT;
  }
  out.pad();
  const next = random(options.seed ?? 1);
  const favouriteToken = options.favourite === undefined ? undefined : byteToken(options.favourite);
  const width = 2 * (options.weightScale ?? 0.1);
  tensors.forEach(([name, dims, isNorm], index) => {
    const count = dims.reduce((a, b) => a * b, 1);
    const data = new Float32Array(count);
    for (let i = 0; i < count; i++) data[i] = isNorm ? 1 : (next() - 0.5) * width;
    // The model never ends on its own, so a test can stop it part way without a race: every
    // token's embedding carries a large first element, which the small random layers keep
    // positive, and the end token's output row turns it into a strongly negative score.
    if (name === 'token_embd.weight') for (let t = 0; t < nVocab; t++) data[t * embedding] = 4;
    if (name === 'output.weight' && options.endless !== false) data.fill(0, 2 * embedding, 3 * embedding).fill(-8, 2 * embedding, 2 * embedding + 1);
    // The same large first element, through the favourite's row, gives its byte token a score far above the rest.
    if (name === 'output.weight' && favouriteToken !== undefined) {
      const row = favouriteToken * embedding;
      data.fill(0, row, row + embedding).fill(12, row, row + 1);
    }
    out.push(quantized(isNorm) ? quantizeQ8(data) : new Uint8Array(data.buffer));
    const extra = Math.ceil(sizes[index]! / ALIGNMENT) * ALIGNMENT - sizes[index]!;
    if (extra) out.push(new Uint8Array(extra));
  });
  return out.join();
}

/** The IEEE half-precision bits of `value` (round to nearest; the scales written here are small normal numbers). */
function toHalf(value: number): number {
  const f32 = new Float32Array([value]);
  const bits = new Uint32Array(f32.buffer)[0]!;
  const sign = (bits >>> 16) & 0x8000;
  const exponent = ((bits >>> 23) & 0xff) - 127 + 15;
  const mantissa = bits & 0x7fffff;
  if (exponent <= 0) return sign; // too small for a half: zero
  if (exponent >= 31) return sign | 0x7c00;
  const half = sign | (exponent << 10) | (mantissa >>> 13);
  return mantissa & 0x1000 ? half + 1 : half;
}

/** F32 values as Q8_0 blocks: each block's scale is its largest magnitude over 127, as ggml quantizes. */
function quantizeQ8(values: Float32Array): Uint8Array {
  const blocks = values.length / Q8_BLOCK;
  const bytes = new Uint8Array(blocks * Q8_BLOCK_BYTES);
  const view = new DataView(bytes.buffer);
  for (let b = 0; b < blocks; b++) {
    let largest = 0;
    for (let i = 0; i < Q8_BLOCK; i++) largest = Math.max(largest, Math.abs(values[b * Q8_BLOCK + i]!));
    const scale = largest / 127;
    const at = b * Q8_BLOCK_BYTES;
    view.setUint16(at, toHalf(scale), true);
    for (let i = 0; i < Q8_BLOCK; i++) view.setInt8(at + 2 + i, scale === 0 ? 0 : Math.round(values[b * Q8_BLOCK + i]! / scale));
  }
  return bytes;
}
