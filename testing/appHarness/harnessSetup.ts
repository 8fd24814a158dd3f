// Runs before the app's own entry: the hosted service is this page's own
// server (also for the knowledge feed), the on-device runtime gets the stand-in engine (exposed to the test
// as corvantaEngine), and onboarding counts as done unless ?onboarding is given.
import { configureServices } from '../../platform/config';
import { setModelFilesApi } from '../../services/conversation/modelLibrary';
import { setEngineFactory } from '../../services/conversation/webllm';
import { createStandInEngineKit, type StandInEngineKit } from '../standInEngine';

declare global {
  var corvantaEngine: StandInEngineKit | undefined;
}

const params = new URLSearchParams(location.search);
// The chat tab syncs the knowledge feed at start; it goes to the same server.
configureServices({ proxyBaseUrl: location.origin, knowledgeBaseUrl: location.origin });
const kit = createStandInEngineKit();
setEngineFactory(kit.factory);
globalThis.corvantaEngine = kit;
if (!params.has('onboarding')) localStorage.setItem('cv_settings_onboarding_done', 'true');

// With ?ggufModel=<address> the in-app model library stands in for the shell's
// model files: a catalogue model whose download reports a quarter and then waits
// for Cancel, and a ready model file (a tiny GGUF the test serves from a
// loopback fake host) that loads from that address.
const ggufModel = params.get('ggufModel');
if (ggufModel) {
  const size = Number(params.get('ggufBytes') ?? '0');
  setModelFilesApi({
    listModelFiles: () =>
      Promise.resolve({
        folder: '/home/user/.local/share/corvanta/models',
        freeBytes: 50e9,
        models: [
          { id: 'qwen-test', name: 'Qwen2.5 0.5B Instruct', source: 'catalogue', state: 'absent', bytes: 0, totalBytes: 491_400_032, licence: 'Apache-2.0', memoryBytes: 900_000_000 },
          { id: 'tiny', name: 'Tiny Test Llama', source: 'added', state: 'ready', bytes: size, totalBytes: size },
        ],
      }),
    downloadModelFile: (_id, onProgress, signal) =>
      new Promise<void>((_resolve, reject) => {
        onProgress({ phase: 'downloading', bytes: 122_850_008, total: 491_400_032, bytesPerSecond: 2_500_000 });
        signal?.addEventListener('abort', () => reject(new Error('stopped')), { once: true });
      }),
    deleteModelFile: () => Promise.resolve(),
    addModelFile: () => Promise.resolve(null),
    modelFileUrl: () => ggufModel,
  });
}
