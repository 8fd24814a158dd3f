// A line under the header while an in-app model downloads, verifies or loads,
// and when that failed: started from onboarding, the user waits in Chat.
import { loadingModel, modelProblem } from '../../services/conversation/ggufModel';
import { downloads, modelList } from '../../services/conversation/modelLibrary';
import { catalogueModels } from '../../platform/modelFiles';
import { progressText } from '../offline/modelCardText';

function nameOf(id: string): string {
  return modelList.value?.models.find((model) => model.id === id)?.name ?? catalogueModels().find((model) => model.id === id)?.name ?? id;
}

export function ModelProgressLine() {
  const entries = Object.entries(downloads.value);
  const loading = loadingModel.value;
  const problem = modelProblem.value;
  let text: string | null = null;
  let failed = false;
  const [first] = entries;
  if (loading) text = `Loading ${nameOf(loading)}…`;
  else if (first) {
    const [id, state] = first;
    failed = state.phase === 'failed';
    text = state.phase === 'failed' ? `${nameOf(id)}: ${state.message}` : `Downloading ${nameOf(id)}: ${progressText(state)}`;
  } else if (problem) {
    failed = true;
    text = `${nameOf(problem.id)}: ${problem.message}`;
  }
  if (text === null) return null;
  return (
    <div class={`cv-model-progress${failed ? ' cv-model-progress-failed' : ''}`} role="status">
      {failed ? '❌ ' : '⬇️ '}
      {text}
    </div>
  );
}
