// The in-app GGUF model, when one is loaded: the system prompt and the last 6
// entries of the real exchange, the answer streamed into the live entry. Used
// without a network before the offline handler, and first among the local
// routes when the router says local.
import { failureText } from '../../../../platform/failure';
import { chatWithGgufModel, isGgufModelLoaded, loadedModel } from '../../ggufModel';
import type { RouteAnswer } from '../finish';
import { keepPartial, liveAnswer, nonEmpty } from '../liveAnswer';
import { localConversation } from '../promptParts';
import type { Run } from '../run';

const HISTORY = 6;

/** The in-app model's answer; null when none is loaded or it fails before answering. */
export async function answerFromInAppModel(run: Run): Promise<RouteAnswer | null> {
  const model = loadedModel.value;
  if (!model || !isGgufModelLoaded()) return null;
  const tag = `gguf-${model.id}`;
  const live = liveAnswer(run);
  let content: string;
  try {
    content = await chatWithGgufModel(await localConversation(run.text, run.history, HISTORY), live.onText, run.signal);
    if (!run.signal.aborted) nonEmpty(content, model.name);
  } catch (error) {
    if (live.shown() !== '') return keepPartial(run, live, error, 'local', `⚡ ${model.name}`, tag);
    console.log('[GGUF] Chat error, falling through:', failureText(error));
    return null;
  }
  return {
    id: live.id,
    content,
    stopped: run.signal.aborted,
    modelType: 'local',
    tag: `⚡ ${model.name}`,
    storedTag: tag,
    storedModelType: 'local',
    mode: 'local',
    status: { label: `⚡ ${model.name}`, localBadge: true },
    logAs: 'local',
    learns: true,
  };
}
