// The on-device model, when one is loaded: the system prompt and the last 6
// entries of the real exchange, the answer streamed into the live entry.
import { failureText } from '../../../../platform/failure';
import { chat as chatOnDevice, currentModelName, getCurrentModel, isReady } from '../../webllm';
import type { RouteAnswer } from '../finish';
import { keepPartial, liveAnswer, nonEmpty } from '../liveAnswer';
import { localConversation } from '../promptParts';
import type { Run } from '../run';

const HISTORY = 6;

/** The on-device model's answer; null when none is loaded or it fails before answering. */
export async function answerOnDevice(run: Run): Promise<RouteAnswer | null> {
  if (!isReady()) return null;
  const name = currentModelName();
  const key = getCurrentModel();
  const tag = key ? `webllm-${key}` : 'local';
  const live = liveAnswer(run);
  let content: string;
  try {
    content = await chatOnDevice(await localConversation(run.text, run.history, HISTORY), live.onText, run.signal);
    if (!run.signal.aborted) nonEmpty(content, 'The on-device model');
  } catch (error) {
    if (live.shown() !== '') return keepPartial(run, live, error, 'local', tag, tag);
    console.log('[WebLLM] Chat error, falling through to online:', failureText(error));
    return null;
  }
  return {
    id: live.id,
    content,
    stopped: run.signal.aborted,
    modelType: 'local',
    tag,
    storedTag: tag,
    storedModelType: 'local',
    mode: 'local',
    status: { label: `⚡ ${name}`, localBadge: true },
    logAs: 'local',
    learns: true,
  };
}
