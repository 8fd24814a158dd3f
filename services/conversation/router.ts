// Where an answer should come from: the local route (on-device model or
// private server, or the offline handler when the network is down) or the
// online route (providers and hosted proxy). Every message first runs the
// grounding check, whose result travels with the route.
import { getSessionHealth, groundBeforeAction, type GroundingResult, type SessionHealth } from './grounding';
import { getSetting } from '../../storage/sqlite';
import { currentNetworkState as fetchNetworkState } from './network';
import { isPrivateServerActive } from './privateServer';
import { isGgufModelLoaded } from './ggufModel';
import { isReady as isOnDeviceModelReady } from './webllm';

export {
  DEFAULT_GROUNDING_RULES,
  LONG_SESSION_WARNING,
  buildGroundingContext,
  extractKeySections,
  getSessionHealth,
  getSessionRecord,
  groundBeforeAction,
  sessionHealthOf,
  startNewSession,
  type GroundingResult,
  type GroundingRule,
  type SessionHealth,
  type SessionRecord,
} from './grounding';

export type RoutePreference = 'local' | 'online' | 'auto';

export interface RoutingOptions {
  userPreference: RoutePreference;
  /** The caller knows that a local model is available. */
  hasLocalModel: boolean;
}

export interface Route {
  model: 'local' | 'online';
  reason: string;
  warning?: string;
  grounding: GroundingResult;
  sessionHealth: SessionHealth;
}

/** Texts that mark a message as complex wherever they occur, also inside longer words. */
export const COMPLEX_MARKERS: readonly string[] = Object.freeze([
  'analyze',
  'explain',
  'compare',
  'research',
  'summarize',
  'write',
  'draft',
  'create',
  'code',
  'translate',
  'why',
  'how does',
  'what if',
  'pros and cons',
  'strategy',
  'plan',
  'review',
  'critique',
  'анализ',
  'объясни',
  'сравни',
  'исследуй',
  'напиши',
  'стратегия',
  'план',
  'почему',
  'как работает',
]);

const COMPLEX_WORD_COUNT = 50;

/** More than 50 words (pieces between runs of whitespace), or any marker anywhere. */
export function isComplex(text: string): boolean {
  if (text.split(/\s+/).length > COMPLEX_WORD_COUNT) return true;
  const lowered = text.toLowerCase();
  return COMPLEX_MARKERS.some((marker) => lowered.includes(marker));
}

/**
 * Whether a local answer path exists beside the caller's own flag: a loaded
 * in-app or on-device model or a switched-on private server. A check that fails counts
 * as no, so a broken setting sends the message online instead of nowhere.
 */
export async function isLocalModelAvailable(): Promise<boolean> {
  if (isOnDeviceModelReady() || isGgufModelLoaded()) return true;
  try {
    return await isPrivateServerActive();
  } catch {
    return false;
  }
}

type Decision = Pick<Route, 'model' | 'reason' | 'warning'>;

async function decide(text: string, preference: RoutePreference, localAvailable: boolean): Promise<Decision> {
  if (preference === 'local') {
    return localAvailable
      ? { model: 'local', reason: 'User preference: local only' }
      : {
          model: 'online',
          reason: 'Local model not available — using online',
          warning: 'Download the local AI model in Settings for offline use.',
        };
  }
  if (preference === 'online') return { model: 'online', reason: 'User preference: online' };

  const { isConnected } = await fetchNetworkState();
  if (!isConnected) {
    return localAvailable
      ? { model: 'local', reason: 'No internet — using offline AI' }
      : {
          model: 'local',
          reason: 'No internet connection',
          warning: 'No internet and no local model. Download the model in Settings for offline use.',
        };
  }
  // The user's "Prefer online AI" switch: with a network, nothing goes local.
  if ((await getSetting('prefer_online')) === 'true') return { model: 'online', reason: 'User preference: online' };
  if (!localAvailable) return { model: 'online', reason: 'No local model — using online AI' };
  if (isComplex(text)) return { model: 'online', reason: 'Complex query → online AI' };
  return { model: 'local', reason: 'Simple query → offline AI (free & fast)' };
}

export async function routeMessage(text: string, options: RoutingOptions): Promise<Route> {
  if (typeof text !== 'string') throw new Error(`A message to route must be a text, not ${typeof text}`);
  const grounding = await groundBeforeAction(text);
  const sessionHealth = getSessionHealth();
  // Options that say nothing mean "auto" without a known local model.
  const { userPreference = 'auto', hasLocalModel = false } = options ?? {};
  const localAvailable = hasLocalModel === true || (await isLocalModelAvailable());
  const decision = await decide(text, userPreference, localAvailable);
  return { ...decision, grounding, sessionHealth };
}
