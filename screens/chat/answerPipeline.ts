// One run of the answer pipeline for one text: the built-in commands, then
// routing; the local route (offline handler, on-device model, private
// server), the online route, and after an online answer the memory side
// effects. Failures that nothing here absorbs reach the caller's guard.
import { errorText } from '../../platform/errorText';
import { displayLabelForModel } from '../../services/conversation/models';
import { fetch as readNetwork } from '../../services/conversation/network';
import { handleOffline } from '../../services/conversation/offline';
import { chatWithPrivateServer, isPrivateServerActive } from '../../services/conversation/privateServer';
import { buildSystemPrompt } from '../../services/conversation/prompt';
import { chat, type ChatMessage } from '../../services/conversation/providers';
import { routeMessage } from '../../services/conversation/router';
import { chat as chatOnDevice, getCurrentModel, isReady } from '../../services/conversation/webllm';
import { analyzePatterns, extractFactsInBackground, forgetMemory, markPrivate } from '../../services/facts/facts';
import { extractEntitiesFromText } from '../../services/knowledge/knowledgeGraph';
import { consolidateMemory, needsConsolidation } from '../../services/memory/consolidation';
import { appendDailyLog, appendMemory, buildMemoryContext } from '../../services/memory/memory';
import { runAutoDigest } from '../../services/memory/rawDigest';
import { hookAfterResponse, hookSystem } from '../../services/memory/rawLog';
import { buildPersonalityContext, buildProfileContext } from '../../services/facts/profile';
import { cacheResponse, getSetting, incrementOnlineUsage, indexMessageFTS, setSetting } from '../../storage/sqlite';
import { appendEntry, type ChatState } from './chatState';
import { modelListText, modelSwitchText, parseCommand } from './commands';
import { assistantEntry, newEntryId, type DisplayMessage } from './displayMessage';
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
import { chooseOnlineProvider, readStoredCredentials } from './onlineProvider';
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
  let answer: string;
  try {
    answer = nonEmpty(await chatOnDevice(await localConversation(run, LOCAL_HISTORY)), 'The on-device model');
  } catch (error) {
    console.log('[WebLLM] Chat error, falling through to online:', errorText(error));
    return false;
  }
  const tag = key ? `webllm-${key}` : 'local';
  const { state } = run;
  state.statusLabel.value = `⚡ ${name}`;
  state.localBadge.value = true;
  state.mode.value = 'local';
  show(run, assistantEntry(newEntryId('ai'), answer, 'local', tag));
  await run.unsaved.save('the answer', 'assistant', answer, tag, 'local');
  await ignoringFailure(() => cacheResponse(run.text, answer, tag));
  hookAfterResponse(answer, tag, 'local', 0, run.startTime);
  extractFactsInBackground(run.text, answer);
  return true;
}

/** The private server's answer; false when none is switched on or it fails. */
async function answerFromPrivateServer(run: Run): Promise<boolean> {
  let content: string;
  let model: string;
  try {
    if (!(await isPrivateServerActive())) return false;
    ({ content, model } = await chatWithPrivateServer(await localConversation(run, PRIVATE_HISTORY)));
    nonEmpty(content, 'The private server');
  } catch (error) {
    console.log('[PrivateServer] Error, falling through to online:', errorText(error));
    return false;
  }
  const stored = `private:${model}`;
  run.state.statusLabel.value = `🔒 ${model}`;
  run.state.mode.value = 'online';
  show(run, assistantEntry(newEntryId('ai'), content, 'online', `🔒 ${model}`));
  await run.unsaved.save('the answer', 'assistant', content, stored, 'online');
  await ignoringFailure(() => cacheResponse(run.text, content, stored));
  hookAfterResponse(content, stored, 'cloud', 0, run.startTime);
  extractFactsInBackground(run.text, content);
  return true;
}

async function answerOnline(run: Run): Promise<void> {
  const { state, text } = run;
  // Independent reads, started together: the credentials wait on the keyring, the rest on the store.
  const [memory, credentials, extra, profile, personality] = await Promise.all([
    orEmpty(() => buildMemoryContext()),
    readStoredCredentials(),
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

  const response = await chat(conversation, provider, options);
  const answer = nonEmpty(response.content, 'The AI service');
  state.statusLabel.value = displayLabelForModel(response.model);
  try {
    await incrementOnlineUsage(response.tokensUsed);
  } catch (error) {
    // A full store must not cost the user the answer that just arrived.
    console.warn('[Chat] Could not count the online answer:', errorText(error));
  }
  state.onlineCount.value += 1;
  show(run, assistantEntry(newEntryId('ai'), answer, 'online', response.model));
  await run.unsaved.save('the answer', 'assistant', answer, response.model, 'online');

  await afterOnlineAnswer(run, answer, response.model);
}

/** Steps that follow an online answer once it is on screen and stored. */
async function afterOnlineAnswer(run: Run, answer: string, model: string): Promise<void> {
  const { text, onlineCountAtStart: count } = run;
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
  hookAfterResponse(answer, model, 'cloud', 0, run.startTime);
  extractFactsInBackground(text, answer);
  inBackground(() => extractEntitiesFromText(`${text} ${answer}`));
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
