// The chat screen's behaviour without its views: start-up, the focus refresh,
// sending a text, and answers one after another through the busy flag and the
// pending queue. Each answer is the answer engine's (services/conversation/
// answer/); the session hands it a sink that draws into the state's signals,
// and the user's stop. Views read the signals.
import { isoNow, nowMs } from '../../platform/clock';
import { failureText } from '../../platform/failure';
import { yieldToPage } from '../../platform/yieldToPage';
import { currentNetworkState as readNetwork, watchNetworkState, type NetworkPage } from '../../services/conversation/network';
import { loadKnowledge, syncKnowledge } from '../../services/knowledge/knowledge';
import { digestPastDays } from '../../services/memory/dailyDigest';
import { ensureMemoryDir } from '../../services/memory/memory';
import {
  getMessages,
  getOnlineUsageToday,
  getQueuedMessages,
  initDatabase,
  markQueueProcessed,
  prepareMessageSaves,
  prepareRawLogAppends,
  saveMessage,
} from '../../storage/sqlite';
import type * as AnswerEngine from '../../services/conversation/answer/answerMessage';
import type { AnswerRequest, AnswerSink } from '../../services/conversation/answer/answerMessage';
import { assistantEntry, fromRecords, newEntryId, type DisplayMessage } from '../../services/conversation/answer/entries';
import { readStoredCredentials, type StoredCredentials } from '../../services/conversation/answer/onlineChoice';
import { webViewPlatformName } from '../../services/conversation/answer/setupGuide';
import { pickCameraImage } from './deviceFeatures';
import { appendEntry, createChatState, type ChatState, type PendingText } from './chatState';
import { applyStatusLabelRule } from './statusLabel';
import { welcomeEntry } from './welcome';

/**
 * The answer engine (routes, prompt, providers) is its own chunk: the first
 * frame needs only the stored conversation. It is fetched once the first
 * frames are drawn, or by the first message sent before then.
 */
let answerEngine: Promise<typeof AnswerEngine> | null = null;
function loadAnswerEngine(): Promise<typeof AnswerEngine> {
  // A failed fetch is tried again by the next message.
  answerEngine ??= import('../../services/conversation/answer/answerMessage').catch((error: unknown) => {
    answerEngine = null;
    throw error;
  });
  return answerEngine;
}

const START_MESSAGES = 50;
const PREPARE_DELAY_MS = 1000;
/**
 * Credentials read while the user types serve a send within this time. The
 * keyring answers in tens of milliseconds; read ahead, the request leaves as
 * soon as the prompt is ready.
 */
export const READ_AHEAD_MS = 10_000;

export interface ChatSession {
  state: ChatState;
  /** Start-up; runs once. */
  start(): Promise<void>;
  /** The screen regained focus. */
  refresh(): Promise<void>;
  /** Sends a text: the input bar, the starter chips and the quick-command menu all come here. */
  send(text: string): Promise<void>;
  /** The user is writing a message: what sending it will need is read ahead. */
  prepareToSend(): void;
  /** Stops the answer being produced; what was shown of it stays. Queued texts still follow. */
  stop(): void;
  /** Resolves once no run is in progress and nothing waits in the queue. */
  whenIdle(): Promise<void>;
  /** The "Scan Document" quick command. */
  scanDocument(): Promise<void>;
  /** Takes a question out of the offline queue before it is answered. */
  cancelQueued(id: number): Promise<void>;
  /** Stops following the network. */
  dispose(): void;
}

export interface ChatSessionOptions {
  /** The web view's platform name, for the setup guide. */
  platformName?: () => string;
  /** Where network changes are heard (tests hand in their own); the page's by default. */
  networkPage?: NetworkPage | null;
}

/** The read of an answer's credentials, begun before it is needed; one not used must not count as unhandled. */
function credentialsInAdvance(): Promise<StoredCredentials> {
  const reading = readStoredCredentials();
  reading.catch(() => undefined);
  return reading;
}

/**
 * Reads the history and the activity log into memory (once; later calls
 * only check the newest page), so the writes of a send (the message, the
 * log's entry before the request) each write one page and read nothing.
 */
function prepareStoreWrites(): void {
  try {
    prepareMessageSaves();
    prepareRawLogAppends();
  } catch {
    // Only a head start; the writes do the same work when this could not.
  }
}

/** Stores the user's text; resolves with the failure when the store refused it, undefined when stored. */
async function storeUserText(text: string): Promise<unknown> {
  try {
    await saveMessage('user', text);
    return undefined;
  } catch (error) {
    return error ?? new Error('the store refused the message');
  }
}

async function step(name: string, work: () => Promise<unknown>): Promise<void> {
  try {
    await work();
  } catch (error) {
    // No screen fails on a store failure: the chat still opens and answers.
    console.error(`Init error: ${name}:`, failureText(error));
  }
}

export function createChatSession(options: ChatSessionOptions = {}): ChatSession {
  const state = createChatState();
  const platformName = options.platformName ?? webViewPlatformName;
  let started: Promise<void> | null = null;
  let idleWaiters: (() => void)[] = [];
  let stopCurrent: AbortController | null = null;
  let readAhead: { reading: Promise<StoredCredentials>; at: number } | null = null;
  let stopWatchingNetwork: (() => void) | null = null;
  let resubmitting: Promise<void> | null = null;
  let disposed = false;

  function prepareToSend(): void {
    // A busy session reads its credentials when the queued text's turn comes.
    if (state.busy || (readAhead && nowMs() - readAhead.at < READ_AHEAD_MS)) return;
    readAhead = { reading: credentialsInAdvance(), at: nowMs() };
    prepareStoreWrites();
  }

  /** The credentials read ahead, once, while fresh; a read that failed is made again. */
  function takeReadAhead(): Promise<StoredCredentials> | null {
    const ahead = readAhead;
    readAhead = null;
    if (!ahead || nowMs() - ahead.at >= READ_AHEAD_MS) return null;
    const reading = ahead.reading.catch(() => readStoredCredentials());
    reading.catch(() => undefined);
    return reading;
  }

  function settleIdle(): void {
    const waiters = idleWaiters;
    idleWaiters = [];
    for (const resolve of waiters) resolve();
  }

  /** The answer engine draws into the screen's state through this. */
  const sink: AnswerSink = {
    live: (entry) => {
      state.live.value = entry;
    },
    show: (entry) => appendEntry(state, entry),
    mode: (mode) => {
      state.mode.value = mode;
    },
    status: (label, localBadge) => {
      state.statusLabel.value = label;
      if (localBadge !== undefined) state.localBadge.value = localBadge;
    },
    counted: () => {
      state.onlineCount.value += 1;
    },
  };

  async function run(item: PendingText): Promise<void> {
    state.loading.value = true;
    const stopper = new AbortController();
    stopCurrent = stopper;
    try {
      const request: AnswerRequest = {
        text: item.text,
        history: state.messages.value.filter((entry) => entry.id !== item.entryId),
        onlineCountAtStart: state.onlineCount.value,
        platformName: platformName(),
        signal: stopper.signal,
        credentials: item.credentials ?? credentialsInAdvance(),
      };
      if (item.saved) request.messageSaved = item.saved;
      let engine: typeof AnswerEngine;
      try {
        engine = await loadAnswerEngine();
      } catch (error) {
        // Only a damaged installation gets here. The question is stored already; the user is told why no answer came.
        const content = `⚠️ The answer engine could not be loaded: ${failureText(error)}`;
        appendEntry(state, assistantEntry(newEntryId('err'), content));
        await item.saved;
        await saveMessage('assistant', content, 'error', 'local').catch(() => undefined);
        return;
      }
      await engine.answerMessage(request, sink);
    } finally {
      stopCurrent = null;
      // An offline answer may have queued the question.
      await loadQueued();
      complete();
    }
  }

  async function loadQueued(): Promise<void> {
    try {
      state.queued.value = await getQueuedMessages();
    } catch (error) {
      console.warn('[Chat] Could not read the offline queue:', failureText(error));
    }
  }

  async function cancelQueued(id: number): Promise<void> {
    try {
      await markQueueProcessed(id, 'cancelled');
    } catch (error) {
      // Already resubmitted, or the store refused: what the store holds is shown again.
      console.warn('[Chat] Could not cancel the queued question:', failureText(error));
    }
    await loadQueued();
  }

  function complete(): void {
    state.loading.value = false;
    const next = state.pending.shift();
    if (next) {
      void run(next);
      return;
    }
    state.busy = false;
    settleIdle();
  }

  function enqueue(item: PendingText): void {
    if (state.busy) {
      state.pending.push(item);
      return;
    }
    state.busy = true;
    void run(item);
  }

  async function send(text: string): Promise<void> {
    const entry: DisplayMessage = { id: newEntryId(), role: 'user', content: text, timestamp: isoNow(), status: 'sent' };
    appendEntry(state, entry);
    const item: PendingText = { text, entryId: entry.id };
    if (state.busy) {
      // A text that waits its turn is stored before it joins the queue.
      item.saved = Promise.resolve(await storeUserText(text));
      enqueue(item);
      return;
    }
    // An answer that starts at once needs its credentials soon: the keyring is
    // asked now, while the answer is prepared. The text is stored in the next
    // task, once the request is on its way (the answer's own writes wait for it).
    item.credentials = takeReadAhead() ?? credentialsInAdvance();
    item.saved = yieldToPage().then(() => storeUserText(text));
    enqueue(item);
  }

  async function loadConversation(): Promise<void> {
    let records: Awaited<ReturnType<typeof getMessages>> = [];
    try {
      records = await getMessages(START_MESSAGES);
    } catch (error) {
      console.error('Init error: reading the conversation:', failureText(error));
    }
    state.messages.value = records.length > 0 ? fromRecords(records) : [welcomeEntry()];
  }

  async function startOnce(): Promise<void> {
    await step('preparing the store', initDatabase);
    await step('preparing the memory files', ensureMemoryDir);
    // Days that ended since the last start get their digest while the log still holds them.
    digestPastDays().catch((error: unknown) => console.warn('Could not write the digests of past days:', failureText(error)));
    await step('loading the knowledge base', loadKnowledge);
    syncKnowledge().catch(() => undefined);
    try {
      state.onlineCount.value = await getOnlineUsageToday();
    } catch (error) {
      console.error("Init error: reading today's usage:", failureText(error));
    }
    await loadConversation();
    await loadQueued();
    await applyStatusLabelRule(state);
    state.initialised.value = true;
    // Questions queued offline, in this session or before a restart, are answered once the
    // network is there: now, if it already is.
    if (!disposed) {
      stopWatchingNetwork = watchNetworkState((network) => {
        if (network.isConnected) void resubmitQueued();
      }, options.networkPage);
    }
    // Once the first frames are drawn: the first message sent then stores without parsing the
    // history, and its answer does not wait for the streaming clients to load.
    setTimeout(() => {
      // A fetch that fails here is reported by the message that needs it.
      loadAnswerEngine().then(({ prepareAnswers }) => prepareAnswers(), () => undefined);
      prepareStoreWrites();
    }, PREPARE_DELAY_MS);
  }

  /** One resubmission at a time: a focus refresh and a network change may both ask. */
  function resubmitQueued(): Promise<void> {
    resubmitting ??= resubmitWaiting().finally(() => {
      resubmitting = null;
    });
    return resubmitting;
  }

  async function resubmitWaiting(): Promise<void> {
    let queued: Awaited<ReturnType<typeof getQueuedMessages>> = [];
    try {
      queued = await getQueuedMessages();
    } catch {
      return;
    }
    if (queued.length === 0) return;
    const n = queued.length;
    const notice = `🌐 **Back online!** Processing ${n} queued question${n > 1 ? 's' : ''}...`;
    appendEntry(state, assistantEntry(newEntryId('queue'), notice, 'local', 'system'));
    for (const entry of queued) {
      try {
        await markQueueProcessed(entry.id, 'resubmitted');
        state.pending.push({ text: entry.message });
      } catch {
        // This entry is skipped; the others still go.
      }
    }
    await loadQueued();
    const first = state.busy ? undefined : state.pending.shift();
    if (first) {
      state.busy = true;
      void run(first);
    }
  }

  async function refresh(): Promise<void> {
    // Back from another tab, where the keys may have changed.
    readAhead = null;
    if (!state.initialised.value) return;
    await applyStatusLabelRule(state);
    try {
      const records = await getMessages(START_MESSAGES);
      if (records.length > state.messages.value.length) state.messages.value = fromRecords(records);
    } catch (error) {
      console.warn('[Chat] Could not read the conversation:', failureText(error));
    }
    if ((await readNetwork()).isConnected) await resubmitQueued();
  }

  // The camera belongs to the mobile apps: here it yields no image, and the
  // command ends without a message.
  async function scanDocument(): Promise<void> {
    const image = await pickCameraImage();
    if (image === null && !state.busy) state.loading.value = false;
  }

  return {
    state,
    start: () => (started ??= startOnce()),
    refresh,
    send,
    prepareToSend,
    stop: () => stopCurrent?.abort(),
    scanDocument,
    cancelQueued,
    dispose: () => {
      disposed = true;
      stopWatchingNetwork?.();
      stopWatchingNetwork = null;
    },
    whenIdle: () => (state.busy ? new Promise<void>((resolve) => idleWaiters.push(resolve)) : Promise.resolve()),
  };
}
