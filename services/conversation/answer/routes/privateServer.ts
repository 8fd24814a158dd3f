// The user's private server, when one is switched on: the system prompt and
// the last 10 entries of the real exchange, the answer streamed in.
import { failureText } from '../../../../platform/failure';
import { isPrivateServerActive } from '../../privateServer';
import { streamedChat } from '../loadStreaming';
import type { RouteAnswer } from '../finish';
import { keepPartial, liveAnswer, nonEmpty } from '../liveAnswer';
import { localConversation } from '../promptParts';
import type { AnswerEnding } from '../../providers/types';
import type { Run } from '../run';

const HISTORY = 10;

/** The private server's answer; null when none is switched on or it fails before answering. */
export async function answerFromPrivateServer(run: Run): Promise<RouteAnswer | null> {
  const live = liveAnswer(run);
  let answer: { content: string; model: string; stopped: boolean; ending?: AnswerEnding };
  try {
    if (!(await isPrivateServerActive())) return null;
    const { chatWithPrivateServerStreamed } = await streamedChat();
    answer = await chatWithPrivateServerStreamed(await localConversation(run.text, run.history, HISTORY), live);
    if (!answer.stopped) nonEmpty(answer.content, 'The private server');
  } catch (error) {
    // Which model was answering is not known part way; "private" is the name an answer without one takes.
    if (live.shown() !== '') return keepPartial(run, live, error, 'online', '🔒 private', 'private:private');
    console.log('[PrivateServer] Error, falling through to online:', failureText(error));
    return null;
  }
  const { content, model, stopped } = answer;
  return {
    id: live.id,
    content,
    stopped,
    modelType: 'online',
    tag: `🔒 ${model}`,
    storedTag: `private:${model}`,
    storedModelType: 'online',
    mode: 'online',
    status: { label: `🔒 ${model}` },
    logAs: 'cloud',
    learns: true,
    ...(answer.ending ? { ending: answer.ending } : {}),
  };
}
