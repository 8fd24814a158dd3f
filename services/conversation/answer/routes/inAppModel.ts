// The in-app GGUF model, when one is loaded. Used without a network before
// the offline handler, and first among the local routes when the router says
// local.
import { chatWithGgufModel, isGgufModelLoaded, loadedModel } from '../../ggufModel';
import type { RouteAnswer } from '../finish';
import type { Run } from '../run';
import { answerWithInPageModel } from './inPageModel';

/** The in-app model's answer; null when none is loaded or it fails before answering. */
export async function answerFromInAppModel(run: Run): Promise<RouteAnswer | null> {
  const model = loadedModel.value;
  if (!model || !isGgufModelLoaded()) return null;
  const label = `⚡ ${model.name}`;
  return answerWithInPageModel(run, {
    chat: chatWithGgufModel,
    who: model.name,
    shownTag: label,
    // Stored as the model's name, so the answer reads the same after a restart.
    storedTag: model.name,
    statusLabel: label,
    logName: 'GGUF',
  });
}
