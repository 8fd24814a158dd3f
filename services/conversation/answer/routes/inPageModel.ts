// What the two models that run inside the page share (the in-app GGUF model
// and the WebGPU on-device model): the system prompt and the last 6 entries
// of the real exchange, the answer streamed into the live entry, a failure
// before any text passing to the next route, one after it kept as a partial
// answer.
import { failureText } from '../../../../platform/failure';
import type { RouteAnswer } from '../finish';
import { keepPartial, liveAnswer, nonEmpty } from '../liveAnswer';
import { localConversation } from '../promptParts';
import type { Run } from '../run';

const HISTORY = 6;

export interface InPageModel {
  chat(messages: Awaited<ReturnType<typeof localConversation>>, onText: (text: string) => void, signal: AbortSignal): Promise<string>;
  /** Who answered, for the empty-answer text ("The on-device model"). */
  who: string;
  /** The tag shown under the answer. */
  shownTag: string;
  /** The tag stored with the answer. */
  storedTag: string;
  /** The status line, such as "⚡ Qwen2.5 0.5B Instruct". */
  statusLabel: string;
  /** The console's name for this runtime, for the fall-through line. */
  logName: string;
}

/** The model's answer; null when it fails before answering. */
export async function answerWithInPageModel(run: Run, model: InPageModel): Promise<RouteAnswer | null> {
  const live = liveAnswer(run);
  let content: string;
  try {
    content = await model.chat(await localConversation(run.text, run.history, HISTORY), live.onText, run.signal);
    if (!run.signal.aborted) nonEmpty(content, model.who);
  } catch (error) {
    if (live.shown() !== '') return keepPartial(run, live, error, 'local', model.shownTag, model.storedTag);
    console.log(`[${model.logName}] Chat error, falling through:`, failureText(error));
    return null;
  }
  return {
    id: live.id,
    content,
    stopped: run.signal.aborted,
    modelType: 'local',
    tag: model.shownTag,
    storedTag: model.storedTag,
    storedModelType: 'local',
    mode: 'local',
    status: { label: model.statusLabel, localBadge: true },
    logAs: 'local',
    learns: true,
  };
}
