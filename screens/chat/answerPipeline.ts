// One run of the answer pipeline for one text: the built-in commands, then
// routing; the local route (offline handler, on-device model, private
// server), the online route, and after an online answer the memory side
// effects. Failures that nothing here absorbs reach the caller's guard.
import { failureText } from '../../platform/failure';
import { displayLabelForModel } from '../../services/conversation/models';
import { fetch as readNetwork } from '../../services/conversation/network';
import { handleOffline } from '../../services/conversation/offline';
import { isPrivateServerActive } from '../../services/conversation/privateServer';
import { buildSystemPrompt } from '../../services/conversation/prompt';
import { DEFAULT_MODELS, PartialAnswerError, type ChatMessage } from '../../services/conversation/providers';
import type { StreamedResponse } from '../../services/conversation/streamedChat';
import { routeMessage } from '../../services/conversation/router';
import { chat as chatOnDevice, getCurrentModel, isReady } from '../../services/conversation/webllm';
import { analyzePatterns, extractFactsInBackground, forgetMemory, markPrivate } from '../../services/facts/facts';
import { extractEntitiesFromText } from '../../services/knowledge/knowledgeGraph';
import { consolidateMemory, needsConsolidation } from '../../services/memory/consolidation';
import { appendDailyLog, appendMemory, buildMemoryContext } from '../../services/memory/memory';
import { runAutoDigest } from '../../services/memory/rawDigest';
import { hookAfterResponse, hookSystem } from '../../services/memory/rawLog';
import { buildPersonalityContext, buildProfileContext } from '../../services/facts/profile';
import { yieldToPage } from '../../platform/yieldToPage';
import { cacheResponse, getSetting, incrementOnlineUsage, indexMessageFTS, setSetting } from '../../storage/sqlite';
import { appendEntry, type ChatState } from './chatState';
import { modelListText, modelSwitchText, parseCommand } from './commands';
import { assistantEntry, newEntryId, type DisplayMessage, type ModelType } from './displayMessage';
import { buildExtraContext } from './extraContext';
import {
  confirmedBullets,
  forgetConfirmationText,
  forgetLogText,
  forgetQuery,
  privateLogText,
  privateQuery,
  rememberText,
} from './memoryCommands';
import { chooseOnlineProvider, readStoredCredentials, type StoredCredentials } from './onlineProvider';
import { gatherContexts, localHistory, onlineHistory, orEmpty } from './promptParts';
import { onDeviceModelName } from './statusLabel';
import { hostSystemOf, setupGuideText } from './setupGuide';
import type { UnsavedTracker } from './unsaved';

export interface Run {
  state: ChatState;
  text: string;
  /** The conversation list as the run began, without the run's own user entry. */
  history: readonly DisplayMessage[];
  /** The exchange's start time for the activity log (ms). */
  startTime: number;
  /** The online answer counter as the run began. */
  onlineCountAtStart: number;
  unsaved: UnsavedTracker;
  platformName: string;
  /** The user's stop: ends the answer being produced; the text so far is kept. */
  signal: AbortSignal;
  /** The online route's credentials, read ahead of time; read here when not given. */
  credentials?: Promise<StoredCredentials>;
}

/** The streaming clients: a chunk of their own, loaded ahead of the first answer by prepareAnswers(). */
const streamedChat = () => import('../../services/conversation/streamedChat');

/** Loads what answering needs at a quiet moment, so the first answer does not wait for it. */
export function prepareAnswers(): void {
  streamedChat().catch(() => undefined);
}

const LOCAL_HISTORY = 6;
const PRIVATE_HISTORY = 10;

/**
 * An answer with no text is a failure, not an empty bubble that looks like
 * success: a local step then falls through, an online one ends in an error entry.
 */
function nonEmpty(answer: string, source: string): string {
  if (answer.trim() === '') throw new Error(`${source} sent an empty answer`);
  return answer;
}

function show(run: Run, entry: DisplayMessage): void {
  appendEntry(run.state, entry);
}

/**
 * An answer's entry, marked when the user stopped it before its end. It takes
 * the id its text had while it arrived, so the view keeps the bubble it drew.
 */
function answerEntry(live: LiveAnswer, content: string, modelType: ModelType, model: string, stopped: boolean): DisplayMessage {
  const entry = assistantEntry(live.id, content, modelType, model);
  if (stopped) entry.stopped = true;
  return entry;
}

/** An answer that arrives piece by piece: the growing text is drawn as the run's live entry. */
interface LiveAnswer {
  /** The id of the answer's entry, while it arrives and once it is complete. */
  id: string;
  onText: (soFar: string) => void;
  signal: AbortSignal;
  /** The text drawn so far. */
  shown(): string;
}

function liveAnswer(run: Run): LiveAnswer {
  // The live entry has no model tag: which model answers is known for certain only at the end.
  const base = assistantEntry(newEntryId('ai'), '');
  let shown = '';
  return {
    id: base.id,
    onText: (soFar) => {
      shown = soFar;
      run.state.live.value = { ...base, content: soFar };
    },
    signal: run.signal,
    shown: () => shown,
  };
}

/**
 * A failure after part of the answer was drawn: that part stays on screen and
 * is stored like an answer, and the failure goes on to the run's guard, which
 * adds the error entry with its hint.
 */
async function keepPartial(run: Run, live: LiveAnswer, error: unknown, modelType: ModelType, tag: string, stored: string): Promise<never> {
  const partial = error instanceof PartialAnswerError ? error.partial : live.shown();
  if (partial.trim() !== '') {
    show(run, assistantEntry(live.id, partial, modelType, tag));
    await run.unsaved.save('the answer', 'assistant', partial, stored, modelType);
  }
  throw error;
}

/** Starts background work without waiting; its failure must not reach the run. */
function inBackground(work: () => Promise<unknown>): void {
  try {
    work().catch(() => undefined);
  } catch {
    // A starter that throws before giving a promise is as ignorable as one that rejects.
  }
}

async function ignoringFailure(work: () => Promise<unknown>): Promise<void> {
  try {
    await work();
  } catch {
    // Cache and index calls keep nothing on this platform; their failure changes nothing the user sees.
  }
}

/** Answers a built-in command; false when `text` is none. */
async function answerCommand(run: Run): Promise<boolean> {
  const command = parseCommand(run.text);
  if (!command) return false;
  switch (command.kind) {
    case 'setup':
      show(run, assistantEntry(newEntryId('setup'), setupGuideText(hostSystemOf(run.platformName)), 'local', 'corvanta'));
      return true;
    case 'modelList': {
      const selected = (await getSetting('selected_model')) ?? 'auto';
      show(run, assistantEntry(newEntryId('model'), modelListText(selected), 'local', 'corvanta'));
      return true;
    }
    case 'modelSwitch':
      await setSetting('selected_model', command.modelId);
      show(run, assistantEntry(newEntryId('model_set'), modelSwitchText(command.modelId), 'local', 'corvanta'));
      return true;
  }
}

async function routeOf(text: string): Promise<'local' | 'online'> {
  try {
    return (await routeMessage(text, { userPreference: 'auto', hasLocalModel: false })).model;
  } catch {
    return 'online';
  }
}

async function localConversation(run: Run, historyCount: number): Promise<ChatMessage[]> {
  const { memory, profile, personality } = await gatherContexts();
  return [
    { role: 'system', content: buildSystemPrompt(memory, profile, personality) },
    ...localHistory(run.history, historyCount),
    { role: 'user', content: run.text },
  ];
}

async function answerOffline(run: Run): Promise<void> {
  const result = await handleOffline(run.text);
  const tag = `offline-${result.source}`;
  show(run, assistantEntry(newEntryId('offline'), result.content, 'local', tag));
  await run.unsaved.save('the answer', 'assistant', result.content, tag, 'offline');
  run.state.mode.value = 'offline';
  run.state.statusLabel.value = 'Offline';
}

/** The on-device model's answer; false when it has none loaded or fails before answering. */
async function answerOnDevice(run: Run): Promise<boolean> {
  if (!isReady()) return false;
  const name = onDeviceModelName();
  const key = getCurrentModel();
  const tag = key ? `webllm-${key}` : 'local';
  const live = liveAnswer(run);
  let answer: string;
  try {
    answer = await chatOnDevice(await localConversation(run, LOCAL_HISTORY), live.onText, run.signal);
    if (!run.signal.aborted) nonEmpty(answer, 'The on-device model');
  } catch (error) {
    if (live.shown() !== '') return keepPartial(run, live, error, 'local', tag, tag);
    console.log('[WebLLM] Chat error, falling through to online:', failureText(error));
    return false;
  }
  const stopped = run.signal.aborted;
  if (answer.trim() === '') return true; // stopped before the first word: nothing to show or keep
  const { state } = run;
  state.statusLabel.value = `⚡ ${name}`;
  state.localBadge.value = true;
  state.mode.value = 'local';
  show(run, answerEntry(live, answer, 'local', tag, stopped));
  await yieldToPage();
  await run.unsaved.save('the answer', 'assistant', answer, tag, 'local');
  if (!stopped) await ignoringFailure(() => cacheResponse(run.text, answer, tag));
  hookAfterResponse(answer, tag, 'local', 0, run.startTime);
  if (!stopped) extractFactsInBackground(run.text, answer);
  return true;
}

/** The private server's answer; false when none is switched on or it fails before answering. */
async function answerFromPrivateServer(run: Run): Promise<boolean> {
  const live = liveAnswer(run);
  let content: string;
  let model: string;
  let stopped: boolean;
  try {
    if (!(await isPrivateServerActive())) return false;
    const { chatWithPrivateServerStreamed } = await streamedChat();
    ({ content, model, stopped } = await chatWithPrivateServerStreamed(await localConversation(run, PRIVATE_HISTORY), live));
    if (!stopped) nonEmpty(content, 'The private server');
  } catch (error) {
    // Which model was answering is not known part way; "private" is the name an answer without one takes.
    if (live.shown() !== '') return keepPartial(run, live, error, 'online', '🔒 private', 'private:private');
    console.log('[PrivateServer] Error, falling through to online:', failureText(error));
    return false;
  }
  if (content.trim() === '') return true; // stopped before the first word
  const stored = `private:${model}`;
  run.state.statusLabel.value = `🔒 ${model}`;
  run.state.mode.value = 'online';
  show(run, answerEntry(live, content, 'online', `🔒 ${model}`, stopped));
  await yieldToPage();
  await run.unsaved.save('the answer', 'assistant', content, stored, 'online');
  if (!stopped) await ignoringFailure(() => cacheResponse(run.text, content, stored));
  hookAfterResponse(content, stored, 'cloud', 0, run.startTime);
  if (!stopped) extractFactsInBackground(run.text, content);
  return true;
}

async function answerOnline(run: Run): Promise<void> {
  const { state, text } = run;
  // Independent reads, started together: the credentials wait on the keyring, the rest on the store.
  const [memory, credentials, extra, profile, personality] = await Promise.all([
    orEmpty(() => buildMemoryContext()),
    run.credentials ?? readStoredCredentials(),
    buildExtraContext(text),
    orEmpty(buildProfileContext),
    orEmpty(buildPersonalityContext),
  ]);
  const { provider, options } = chooseOnlineProvider(credentials);
  const conversation: ChatMessage[] = [
    { role: 'system', content: buildSystemPrompt(memory + extra, profile, personality) },
    ...onlineHistory(run.history),
    { role: 'user', content: text },
  ];

  const live = liveAnswer(run);
  let response: StreamedResponse;
  try {
    const { chatStreamed } = await streamedChat();
    response = await chatStreamed(conversation, provider, options, live);
  } catch (error) {
    const requested = options.model || DEFAULT_MODELS[provider];
    return keepPartial(run, live, error, 'online', requested, requested);
  }
  const { stopped } = response;
  const answer = stopped ? response.content : nonEmpty(response.content, 'The AI service');
  if (answer.trim() !== '') {
    state.statusLabel.value = displayLabelForModel(response.model);
    try {
      await incrementOnlineUsage(response.tokensUsed);
    } catch (error) {
      // A full store must not cost the user the answer that just arrived.
      console.warn('[Chat] Could not count the online answer:', failureText(error));
    }
    state.onlineCount.value += 1;
    show(run, answerEntry(live, answer, 'online', response.model, stopped));
    await yieldToPage();
    await run.unsaved.save('the answer', 'assistant', answer, response.model, 'online');
    await yieldToPage();
  }

  await afterOnlineAnswer(run, answer, response.model, stopped);
}

/**
 * Steps that follow an online answer once it is on screen and stored. Of a
 * stopped answer nothing is learned (no confirmed bullets, facts or cache),
 * while the user's own commands in the question still run.
 */
async function afterOnlineAnswer(run: Run, answer: string, model: string, stopped: boolean): Promise<void> {
  const { text, onlineCountAtStart: count } = run;
  if (!stopped) {
    try {
      for (const bullet of confirmedBullets(answer)) await appendMemory(bullet);
    } catch {
      // Answer-confirmed memory is a convenience; the user's own "remember" below is what counts.
    }
    await ignoringFailure(async () => {
      await cacheResponse(text, answer, model);
      await indexMessageFTS(text);
      await indexMessageFTS(answer);
    });
    await yieldToPage();
  }
  if (answer.trim() !== '') hookAfterResponse(answer, model, 'cloud', 0, run.startTime);
  if (!stopped) {
    await yieldToPage();
    extractFactsInBackground(text, answer);
    await yieldToPage();
    inBackground(() => extractEntitiesFromText(`${text} ${answer}`));
    await yieldToPage();
  }
  if (count > 0 && count % 10 === 0) inBackground(runAutoDigest);
  if (count > 0 && count % 20 === 0) inBackground(async () => ((await needsConsolidation()) ? consolidateMemory() : undefined));

  const remembered = rememberText(text);
  if (remembered) {
    await appendMemory(remembered.text);
    if (remembered.fromRest) console.log('✅ Memory saved:', remembered.text);
  }

  const forgetRest = forgetQuery(text);
  if (forgetRest) {
    const removed = await forgetMemory(forgetRest);
    hookSystem(forgetLogText(removed, forgetRest));
    if (removed > 0) {
      const confirmation = forgetConfirmationText(removed, forgetRest);
      show(run, assistantEntry(newEntryId('forget'), confirmation, 'local', 'corvanta'));
      await run.unsaved.save('the answer', 'assistant', confirmation, 'corvanta', 'local');
    }
  }

  const privateRest = privateQuery(text);
  if (privateRest) {
    await markPrivate(privateRest);
    hookSystem(privateLogText(privateRest));
  }

  if (count > 0 && count % 5 === 0) inBackground(analyzePatterns);
  await appendDailyLog(`Q: ${Array.from(text).slice(0, 100).join('')}... → online`);
}

export async function answer(run: Run): Promise<void> {
  if (await answerCommand(run)) return;

  const route = await routeOf(run.text);
  run.state.mode.value = route;
  if (route === 'local') {
    if (!(await readNetwork()).isConnected) return answerOffline(run);
    if (await answerOnDevice(run)) return;
    if (await answerFromPrivateServer(run)) return;
    // Local model not available, using online. The mode indicator keeps "local".
  }
  await answerOnline(run);
}
