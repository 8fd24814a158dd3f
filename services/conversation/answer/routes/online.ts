// The online route: the provider the settings choose (or the hosted proxy
// without credentials), with the system prompt grounded in memory, web
// search and the knowledge base, and the last 10 entries.
import { Failure, isFailure } from '../../../../platform/failure';
import { buildPersonalityContext, buildProfileContext } from '../../../facts/profile';
import { buildMemoryContext } from '../../../memory/memory';
import { displayLabelForModel } from '../../models';
import { buildSystemPrompt } from '../../prompt';
import { DEFAULT_MODELS, type ChatMessage, type ProviderOptions } from '../../providers';
import type { StreamedResponse } from '../../streamedChat';
import { buildExtraContext } from '../extraContext';
import type { RouteAnswer } from '../finish';
import { keepPartial, liveAnswer, nonEmpty } from '../liveAnswer';
import { streamedChat } from '../loadStreaming';
import { chooseOnlineProvider, readStoredCredentials } from '../onlineChoice';
import { onlineHistory, orEmpty } from '../promptParts';
import type { Run } from '../run';

/**
 * Without credentials every answer comes from the maker's free service; when
 * it cannot be reached, the user is told so and shown the other ways in.
 */
export const FREE_SERVICE_UNREACHABLE =
  'The free AI service could not be reached, and no AI provider of your own is set up yet. ' +
  'To chat, add an API key in Settings, or connect a server of your own with "⚡ Connect Your Computer" in Settings.';

function hasCredentials(options: ProviderOptions): boolean {
  return Boolean(options.apiKey) || Boolean(options.oauthToken);
}

export async function answerOnline(run: Run): Promise<RouteAnswer> {
  const { text } = run;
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
    if (live.shown() === '' && !hasCredentials(options) && (isFailure(error, 'network') || isFailure(error, 'timeout'))) {
      throw new Failure(error.kind, FREE_SERVICE_UNREACHABLE, { provider: 'proxy', cause: error });
    }
    const requested = options.model || DEFAULT_MODELS[provider];
    return keepPartial(run, live, error, 'online', requested, requested);
  }
  const { stopped, model } = response;
  return {
    id: live.id,
    content: stopped ? response.content : nonEmpty(response.content, 'The AI service'),
    stopped,
    modelType: 'online',
    tag: model,
    storedTag: model,
    storedModelType: 'online',
    status: { label: displayLabelForModel(model) },
    logAs: 'cloud',
    learns: true,
    indexes: true,
    onlineTokens: response.tokensUsed,
    ...(response.ending ? { ending: response.ending } : {}),
  };
}
