// The page side of the on-device runtime's browser tests: the real runtime
// module, built on its own, exposed to the test through the window.
import * as webllm from '../services/conversation/webllm';

declare global {
  var corvantaWebLLM: typeof webllm | undefined;
}

globalThis.corvantaWebLLM = webllm;
