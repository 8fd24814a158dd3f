// The WebGPU on-device model, when one is loaded.
import { chat as chatOnDevice, currentModelName, getCurrentModel, isReady } from '../../webllm';
import type { RouteAnswer } from '../finish';
import type { Run } from '../run';
import { answerWithInPageModel } from './inPageModel';

/** The on-device model's answer; null when none is loaded or it fails before answering. */
export async function answerOnDevice(run: Run): Promise<RouteAnswer | null> {
  if (!isReady()) return null;
  const key = getCurrentModel();
  const tag = key ? `webllm-${key}` : 'local';
  return answerWithInPageModel(run, {
    chat: chatOnDevice,
    who: 'The on-device model',
    shownTag: tag,
    storedTag: tag,
    statusLabel: `⚡ ${currentModelName()}`,
    logName: 'WebLLM',
  });
}
