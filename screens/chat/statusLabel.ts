// The header's status label and the "⚡ Local" badge: the loaded on-device
// model when there is one, else the selected online model.
import { statusLabelForModel } from '../../services/conversation/models';
import { WEBLLM_MODELS, getCurrentModel, isReady } from '../../services/conversation/webllm';
import { getSetting } from '../../storage/sqlite';
import type { ChatState } from './chatState';

/** The display name of the loaded on-device model, or "Local AI" when it has no known key. */
export function onDeviceModelName(): string {
  const key = getCurrentModel();
  return key !== null && Object.hasOwn(WEBLLM_MODELS, key) ? WEBLLM_MODELS[key].name : 'Local AI';
}

export async function applyStatusLabelRule(state: ChatState): Promise<void> {
  let selected = 'auto';
  try {
    selected = (await getSetting('selected_model')) ?? 'auto';
  } catch (error) {
    console.warn('[Chat] Could not read the selected model:', error);
  }
  if (isReady()) {
    state.localBadge.value = true;
    state.statusLabel.value = `⚡ ${onDeviceModelName()}`;
  } else {
    state.localBadge.value = false;
    state.statusLabel.value = statusLabelForModel(selected);
  }
}
