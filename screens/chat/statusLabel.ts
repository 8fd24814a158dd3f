// The header's status label and the "⚡ Local" badge: the loaded on-device
// model when there is one, else the selected online model.
import { statusLabelForModel } from '../../services/conversation/models';
import { currentModelName, isReady } from '../../services/conversation/webllm';
import { getSetting } from '../../storage/sqlite';
import type { ChatState } from './chatState';

export async function applyStatusLabelRule(state: ChatState): Promise<void> {
  let selected = 'auto';
  try {
    selected = (await getSetting('selected_model')) ?? 'auto';
  } catch (error) {
    console.warn('[Chat] Could not read the selected model:', error);
  }
  if (isReady()) {
    state.localBadge.value = true;
    state.statusLabel.value = `⚡ ${currentModelName()}`;
  } else {
    state.localBadge.value = false;
    state.statusLabel.value = statusLabelForModel(selected);
  }
}
