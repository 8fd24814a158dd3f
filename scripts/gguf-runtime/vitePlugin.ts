// Puts the GGUF runtime that scripts/gguf-runtime/build makes in place of the
// prebuilt one in @wllama/wllama: its two WebAssembly files, and the two
// runtime scripts that wllama carries as strings in its module. A build
// without the runtime stops with the reason: the app never ships the prebuilt
// runtime by accident.
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import type { Plugin } from 'vite';

const WASM_IMPORT = /^@wllama\/wllama\/esm\/(single|multi)-thread\/wllama\.wasm\?url$/;
const WLLAMA_MODULE = /[\\/]@wllama[\\/]wllama[\\/]esm[\\/]index\.js$/;

/** Replaces the one place `from` stands in `code`; a wllama whose module differs stops the build. */
function replaceOnce(code: string, from: string, to: string, what: string): string {
  const at = code.indexOf(from);
  if (at < 0 || code.includes(from, at + from.length)) {
    throw new Error(`gguf-runtime: ${what} is not where it was in @wllama/wllama's module; check the runtime against this wllama version`);
  }
  return code.slice(0, at) + to + code.slice(at + from.length);
}

/** The line `var NAME = '…';` (or "…") that holds one of wllama's runtime scripts, with `script` instead. */
function replaceScriptString(code: string, name: string, script: string): string {
  const line = new RegExp(`^var ${name} = .*;$`, 'm').exec(code);
  if (!line) throw new Error(`gguf-runtime: ${name} is not in @wllama/wllama's module`);
  return code.slice(0, line.index) + `var ${name} = ${JSON.stringify(script)};` + code.slice(line.index + line[0].length);
}

/**
 * wllama's worker keeps model files in the runtime's own memory and maps them
 * from there. This emscripten calls a file system's mmap with the address
 * first, (stream, address, length, position, prot, flags), which wllama's
 * replacement does not take: it would map every file at its length, past its
 * end, instead of at its position.
 */
function fitMmapToThisEmscripten(code: string): string {
  const fitted = replaceOnce(
    code,
    'm.MEMFS.stream_ops.mmap = function (stream, length, position, prot, flags) {',
    'm.MEMFS.stream_ops.mmap = function (stream, address, length, position, prot, flags) {',
    "the worker's mmap",
  );
  return replaceOnce(
    fitted,
    'return m.MEMFS.stream_ops._mmap(stream, length, position, prot, flags);',
    'return m.MEMFS.stream_ops._mmap(stream, address, length, position, prot, flags);',
    "the worker's fallback mmap",
  );
}

export function ggufRuntime(folder: string): Plugin {
  const file = (threads: string, name: string): string => {
    const path = join(folder, `${threads}-thread`, name);
    if (!existsSync(path)) throw new Error(`gguf-runtime: ${path} is missing; scripts/gguf-runtime/build makes it`);
    return path;
  };
  return {
    name: 'corvanta-gguf-runtime',
    enforce: 'pre',
    apply: 'build',
    resolveId(source) {
      const match = WASM_IMPORT.exec(source);
      return match ? `${file(match[1] ?? '', 'wllama.wasm')}?url` : null;
    },
    transform(code, id) {
      if (!WLLAMA_MODULE.test(id)) return null;
      let patched = replaceScriptString(code, 'WLLAMA_SINGLE_THREAD_CODE', readFileSync(file('single', 'wllama.js'), 'utf8'));
      patched = replaceScriptString(patched, 'WLLAMA_MULTI_THREAD_CODE', readFileSync(file('multi', 'wllama.js'), 'utf8'));
      return { code: fitMmapToThisEmscripten(patched), map: null };
    },
  };
}
