// The Offline tab: the private models that run in the app on the CPU (GGUF
// files the shell downloads and verifies), then WebGPU support and the
// WebGPU models for engines that have it, a one-question test of the loaded
// model, and the hybrid note. Each runtime is fetched only when a model loads.
import { useEffect, useMemo } from 'preact/hooks';
import { WEBLLM_MODELS } from '../../services/conversation/webllm';
import { openTab } from '../frame/navigation';
import { GgufSection } from './GgufSection';
import { createOfflineModel, MODEL_KEYS } from './offlineModel';
import { ModelCard } from './ModelCard';
import { TestCard } from './TestCard';
import { WebGPUCard } from './WebGPUCard';
import './offline.css';

const HYBRID_TEXT = [
  'Play with local AI freely. When you need more power — verify with cloud.',
  '',
  '✓ Local AI = free, private, your playground',
  '✓ Cloud AI = powerful second opinion',
  '✓ Your data never leaves your device',
  '✓ Works fully offline',
].join('\n');

export function OfflineScreen() {
  const model = useMemo(() => createOfflineModel(), []);
  useEffect(() => void model.init(), [model]);
  const active = model.activeModel.value;
  const webgpuAvailable = model.webgpu.value === 'available';

  return (
    <main class="cv-offline">
      <div class="cv-offline-content">
        <div>
          <h1 class="cv-offline-title">⚡ Offline AI</h1>
          <p class="cv-offline-subtitle">Run AI models directly on your device. No internet needed. 100% private.</p>
        </div>
        <GgufSection />
        <WebGPUCard state={model.webgpu.value} onOpenSettings={() => openTab('Settings')} />
        {model.showTestCard.value && active && <TestCard model={model} modelName={WEBLLM_MODELS[active].name} />}
        <h2 class="cv-offline-heading">Available Models (WebGPU)</h2>
        <ul class="cv-offline-models cv-offline-webgpu-models">
          {MODEL_KEYS.map((key) => (
            <ModelCard
              key={key}
              model={WEBLLM_MODELS[key]}
              state={model.stateOf(key)}
              active={active === key}
              webgpuAvailable={webgpuAvailable}
              onLoad={() => void model.load(key)}
            />
          ))}
        </ul>
        <section class="cv-offline-card" aria-labelledby="cv-offline-hybrid">
          <h2 id="cv-offline-hybrid" class="cv-offline-card-title">
            ☁️ + ⚡ Hybrid Mode
          </h2>
          <p class="cv-offline-hint">{HYBRID_TEXT}</p>
        </section>
      </div>
    </main>
  );
}
