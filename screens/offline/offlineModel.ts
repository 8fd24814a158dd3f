// The Offline AI screen's state and flows: the WebGPU check, loading a model
// with its progress, the one-question test chat and unloading. The runtime
// holds the model; this screen keeps per-card states and remembers the last
// model it loaded in the setting offline_active_model.
import { batch, computed, signal } from '@preact/signals';
import * as runtime from '../../services/conversation/webllm';
import { WEBLLM_MODELS, type WebLLMModelKey } from '../../services/conversation/webllm';
import { failureText } from '../../platform/failure';
import { getSetting, setSetting } from '../../storage/sqlite';

export type WebGPUState = 'checking' | 'available' | 'unsupported';

export interface ModelLoadState {
  status: 'not_loaded' | 'downloading' | 'ready' | 'error';
  /** A whole percentage, 0 to 100. */
  progress: number;
  progressText: string;
  error?: string;
}

export const NOT_LOADED: Readonly<ModelLoadState> = Object.freeze({ status: 'not_loaded', progress: 0, progressText: '' });
const READY: Readonly<ModelLoadState> = Object.freeze({ status: 'ready', progress: 100, progressText: 'Ready' });

export const TEST_SYSTEM_PROMPT = 'You are a helpful assistant. Be concise.';

/** What the screen uses of the on-device runtime. */
export type OfflineRuntime = Pick<typeof runtime, 'checkWebGPU' | 'loadModel' | 'isReady' | 'getCurrentModel' | 'chat' | 'unload'>;

export const MODEL_KEYS = Object.keys(WEBLLM_MODELS) as WebLLMModelKey[];

function isModelKey(key: string): key is WebLLMModelKey {
  return Object.hasOwn(WEBLLM_MODELS, key);
}

async function remember(key: string): Promise<void> {
  try {
    await setSetting('offline_active_model', key);
  } catch (error) {
    console.warn('[WebLLM] Could not store the active model:', error);
  }
}

export function createOfflineModel(engine: OfflineRuntime = runtime) {
  const webgpu = signal<WebGPUState>('checking');
  const loadStates = signal<Partial<Record<WebLLMModelKey, ModelLoadState>>>({});
  const activeModel = signal<WebLLMModelKey | null>(null);
  const question = signal('');
  const answer = signal('');
  const generating = signal(false);
  // The runtime is not reactive; every flow that may change it bumps this.
  const runtimeChanged = signal(0);
  const runtimeReady = computed(() => {
    void runtimeChanged.value;
    return engine.isReady();
  });
  const showTestCard = computed(() => activeModel.value !== null && runtimeReady.value);
  const canAsk = computed(() => !generating.value && question.value.trim() !== '');

  function stateOf(key: WebLLMModelKey): ModelLoadState {
    return loadStates.value[key] ?? NOT_LOADED;
  }

  function setState(key: WebLLMModelKey, state: ModelLoadState): void {
    loadStates.value = { ...loadStates.value, [key]: state };
  }

  async function init(): Promise<void> {
    const supported = await engine.checkWebGPU().catch(() => false);
    webgpu.value = supported ? 'available' : 'unsupported';
    const remembered = await getSetting('offline_active_model').catch(() => null);
    if (remembered && isModelKey(remembered) && engine.isReady() && engine.getCurrentModel() === remembered) {
      batch(() => {
        activeModel.value = remembered;
        setState(remembered, READY);
      });
    }
    runtimeChanged.value++;
  }

  async function load(key: WebLLMModelKey): Promise<void> {
    setState(key, { status: 'downloading', progress: 0, progressText: 'Starting download...' });
    try {
      await engine.loadModel(key, (report) => {
        setState(key, { status: 'downloading', progress: Math.round(report.progress), progressText: report.text });
      });
      batch(() => {
        setState(key, READY);
        activeModel.value = key;
        runtimeChanged.value++;
      });
      await remember(key);
    } catch (error) {
      batch(() => {
        setState(key, { status: 'error', progress: 0, progressText: '', error: failureText(error) });
        runtimeChanged.value++;
      });
    }
  }

  async function ask(): Promise<void> {
    const text = question.value.trim();
    if (!text || generating.value || !engine.isReady()) return;
    batch(() => {
      generating.value = true;
      answer.value = '';
    });
    try {
      await engine.chat(
        [
          { role: 'system', content: TEST_SYSTEM_PROMPT },
          { role: 'user', content: text },
        ],
        (soFar) => {
          answer.value = soFar;
        },
      );
    } catch (error) {
      answer.value = `Error: ${failureText(error)}`;
    } finally {
      generating.value = false;
    }
  }

  async function unload(): Promise<void> {
    try {
      await engine.unload();
    } catch (error) {
      // The runtime drops an engine whose unload failed, so the screen goes on as unloaded.
      console.warn('[WebLLM] Unload failed:', error);
    }
    batch(() => {
      activeModel.value = null;
      loadStates.value = {};
      runtimeChanged.value++;
    });
    await remember('');
  }

  return { webgpu, loadStates, activeModel, question, answer, generating, runtimeReady, showTestCard, canAsk, stateOf, init, load, ask, unload };
}

export type OfflineModel = ReturnType<typeof createOfflineModel>;
