// The threaded runtime's script as one file. Emscripten starts each thread
// from a second script, wllama.worker.js, which imports the runtime's script
// from the address it is given. The app hands that script over as a blob:
// address, and WebKitGTK refuses importScripts() of a blob: address inside a
// nested worker. So each thread's worker gets a script that holds the runtime
// itself, and is made from a Blob in memory.
//
// Usage: node inline-thread-worker.mjs <wllama.js> <wllama.worker.js> <out.js>
import { readFileSync, writeFileSync } from 'node:fs';

const [gluePath, workerPath, outPath] = process.argv.slice(2);
let glue = readFileSync(gluePath, 'utf8');
let worker = readFileSync(workerPath, 'utf8');

/** Replaces the one place `from` stands in `text`; a build whose output differs stops here. */
function replaceOnce(text, from, to, what) {
  const at = text.indexOf(from);
  if (at < 0 || text.indexOf(from, at + from.length) >= 0) {
    console.error(`gguf-runtime: ${what} is not where this script expects it in the emscripten output`);
    process.exit(1);
  }
  return text.slice(0, at) + to + text.slice(at + from.length);
}

// The pool size is wllama's setting: a flag whose quotes get lost on the way leaves Module[pthreadPoolSize].
glue = glue.replaceAll('Module[pthreadPoolSize]', 'Module.pthreadPoolSize');
if (!glue.includes('Module.pthreadPoolSize')) {
  console.error('gguf-runtime: the thread pool does not take its size from Module.pthreadPoolSize');
  process.exit(1);
}

// In a thread, the runtime uses the Module that the worker script filled in.
const moduleLine = 'var Module=typeof Module!="undefined"?Module:{};';
const threadGlue = replaceOnce(glue, moduleLine, 'var Module=self.Module;', 'the Module declaration');
worker = replaceOnce(
  worker,
  'if(typeof e.data.urlOrBlob=="string"){importScripts(e.data.urlOrBlob)}else{var objectUrl=URL.createObjectURL(e.data.urlOrBlob);importScripts(objectUrl);URL.revokeObjectURL(objectUrl)}',
  '__runtimeMain()',
  "the thread worker's importScripts",
);
const threadScript = `function __runtimeMain(){${threadGlue}}${worker}`;

glue = replaceOnce(
  glue,
  'allocateUnusedWorker:function(){var pthreadMainJs=locateFile("wllama.worker.js");PThread.unusedWorkers.push(new Worker(pthreadMainJs))}',
  'allocateUnusedWorker:function(){if(!PThread.threadScriptUrl){PThread.threadScriptUrl=URL.createObjectURL(new Blob(' +
    `[${JSON.stringify(threadScript)}],{type:"text/javascript"}))}` +
    'PThread.unusedWorkers.push(new Worker(PThread.threadScriptUrl))}',
  'the thread worker allocation',
);
writeFileSync(outPath, glue);
