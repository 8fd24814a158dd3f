// The answer engine: one message in, one finished answer out. The built-in
// commands first; then the router's choice: without a network the in-app
// model or else the offline handler, else the local routes in turn (in-app
// model, on-device model, private server),
// and the online route when none of them answers. Every answer passes
// through the same finishing steps (finish.ts). A failure nothing absorbs
// becomes an error entry with its hint. The caller (the chat screen) passes
// the sink it draws from and the user's stop, and keeps only its view state.
import { nowMs } from '../../../platform/clock';
import { failureText } from '../../../platform/failure';
import { yieldToPage } from '../../../platform/yieldToPage';
import { getSetting, saveMessage, setSetting } from '../../../storage/sqlite';
import { hookBeforeResponse, hookError } from '../../memory/rawLog';
import { currentNetworkState } from '../network';
import { routeMessage } from '../router';
import { modelListText, modelSwitchText, parseCommand } from './commands';
import { assistantEntry, newEntryId, type DisplayMessage } from './entries';
import { finish, type RouteAnswer } from './finish';
import { hintFor } from './hints';
import { afterOnlineAnswer } from './routes/afterOnline';
import { answerFromInAppModel } from './routes/inAppModel';
import { answerOffline } from './routes/offline';
import { answerOnDevice } from './routes/onDevice';
import { answerOnline } from './routes/online';
import { answerFromPrivateServer } from './routes/privateServer';
import type { AnswerRequest, AnswerSink, Run } from './run';
import { hostSystemOf, setupGuideText } from './setupGuide';
import { UnsavedTracker } from './unsaved';

export type { AnswerRequest, AnswerSink } from './run';
export { prepareAnswers } from './loadStreaming';

/** The local routes, tried in this order; each answers or passes (null) to the next, and the last to the online route. */
const LOCAL_ROUTES: readonly ((run: Run) => Promise<RouteAnswer | null>)[] = [answerFromInAppModel, answerOnDevice, answerFromPrivateServer];

/** Answers a built-in command with its reply (not stored); null when the text is none. */
async function answerCommand(run: Run): Promise<DisplayMessage | null> {
  const command = parseCommand(run.text);
  if (!command) return null;
  let reply: DisplayMessage;
  switch (command.kind) {
    case 'setup':
      reply = assistantEntry(newEntryId('setup'), setupGuideText(hostSystemOf(run.platformName)), 'local', 'corvanta');
      break;
    case 'modelList': {
      const selected = (await getSetting('selected_model')) ?? 'auto';
      reply = assistantEntry(newEntryId('model'), modelListText(selected), 'local', 'corvanta');
      break;
    }
    case 'modelSwitch':
      await setSetting('selected_model', command.modelId);
      reply = assistantEntry(newEntryId('model_set'), modelSwitchText(command.modelId), 'local', 'corvanta');
      break;
  }
  run.sink.show(reply);
  return reply;
}

async function routeOf(text: string): Promise<'local' | 'online'> {
  try {
    return (await routeMessage(text, { userPreference: 'auto', hasLocalModel: false })).model;
  } catch {
    return 'online';
  }
}

async function produce(run: Run): Promise<DisplayMessage | null> {
  const command = await answerCommand(run);
  if (command) return command;

  const route = await routeOf(run.text);
  run.sink.mode(route);
  if (route === 'local') {
    // The local routes and the offline handler read the history: the question is in it first.
    await run.questionRecorded;
    if (!(await currentNetworkState()).isConnected) return finish(run, (await answerFromInAppModel(run)) ?? (await answerOffline(run)));
    for (const local of LOCAL_ROUTES) {
      const answer = await local(run);
      if (answer) return finish(run, answer);
    }
    // Local model not available, using online. The mode indicator keeps "local".
  }
  const answer = await answerOnline(run);
  const entry = await finish(run, answer);
  await afterOnlineAnswer(run, answer);
  return entry;
}

/** The error entry for a failure nothing absorbed: its text, its hint, stored and logged. */
async function showFailure(run: Run, error: unknown): Promise<void> {
  const message = failureText(error);
  const hint = hintFor(error);
  await run.questionRecorded;
  hookError(message + hint);
  const content = `⚠️ ${message}${hint}`;
  run.sink.show(assistantEntry(newEntryId('err'), content));
  try {
    await saveMessage('assistant', content, 'error', 'local');
  } catch (saveError) {
    console.warn('[Chat] Could not store the error entry:', failureText(saveError));
  }
}

/**
 * The question's activity-log entry, and the settling of the user's message,
 * in a task after this one: the online route builds its prompt and sends its
 * request within the current task, so these writes are not in its way.
 * Never rejects.
 */
async function recordQuestion(request: AnswerRequest, unsaved: UnsavedTracker): Promise<void> {
  await yieldToPage();
  try {
    hookBeforeResponse(request.text);
  } catch (error) {
    console.warn('[Chat] Could not log the question:', failureText(error));
  }
  const refused = await request.messageSaved;
  if (refused !== undefined) unsaved.note('your message', refused);
}

/**
 * Answers `request.text` and resolves with the finished answer's entry (a
 * command's reply included), or null when there is none: a stop before the
 * first word, or a failure, which is shown as an error entry instead. Never
 * rejects. What could not be stored is told in one entry at the end.
 */
export async function answerMessage(request: AnswerRequest, sink: AnswerSink): Promise<DisplayMessage | null> {
  const startTime = nowMs();
  const unsaved = new UnsavedTracker();
  const run: Run = { ...request, sink, startTime, unsaved, questionRecorded: recordQuestion(request, unsaved) };
  let finished: DisplayMessage | null = null;
  try {
    finished = await produce(run);
  } catch (error) {
    await showFailure(run, error);
  } finally {
    sink.live(null);
    await run.questionRecorded;
    const notSaved = unsaved.report();
    if (notSaved) sink.show(assistantEntry(newEntryId('err'), notSaved));
  }
  return finished;
}
