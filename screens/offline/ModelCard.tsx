import type { WebLLMModel } from '../../services/conversation/webllm';
import type { ModelLoadState } from './offlineModel';

interface ModelCardProps {
  model: WebLLMModel;
  state: ModelLoadState;
  active: boolean;
  webgpuAvailable: boolean;
  onLoad: () => void;
}

/** "Download" for an untouched model (only with WebGPU), "Activate" for a loaded one that is not active. */
function actionOf({ state, active, webgpuAvailable }: ModelCardProps): 'Download' | 'Activate' | null {
  if (state.status === 'not_loaded' && webgpuAvailable) return 'Download';
  if (state.status === 'ready' && !active) return 'Activate';
  return null;
}

export function ModelCard(props: ModelCardProps) {
  const { model, state, active, onLoad } = props;
  const action = actionOf(props);
  return (
    <li class={`cv-offline-card${active ? ' cv-offline-card-active' : ''}`} aria-label={active ? `${model.name}, active` : model.name}>
      <div class="cv-offline-model-header">
        <div>
          <h3 class="cv-offline-model-name">
            {model.name}
            {active && ' ✅'}
          </h3>
          <p class="cv-offline-model-size">{model.size}</p>
        </div>
        {action && (
          <button
            type="button"
            class={`cv-offline-button${action === 'Activate' ? ' cv-offline-button-activate' : ''}`}
            aria-label={`${action} ${model.name}`}
            onClick={onLoad}
          >
            {action}
          </button>
        )}
      </div>
      <p class="cv-offline-model-desc">{model.desc}</p>
      {state.status === 'downloading' && (
        <>
          <div class="cv-offline-track" role="progressbar" aria-label={`Loading ${model.name}`} aria-valuemin={0} aria-valuemax={100} aria-valuenow={state.progress}>
            <div class="cv-offline-fill" style={{ width: `${state.progress}%` }} />
          </div>
          <p class="cv-offline-progress-text">{state.progressText}</p>
        </>
      )}
      {state.status === 'error' && <p class="cv-offline-error">❌ {state.error}</p>}
    </li>
  );
}
