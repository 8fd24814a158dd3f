// Which provider and model an online answer asks for, and which credentials
// go with the call. Credentials are read for one send (at the send, or while
// its text is typed) and never kept beyond it.
import { providerForModel, type ProviderId } from '../models';
import type { ProviderOptions } from '../providers';
import { getSettings } from '../../../storage/sqlite';

export interface OnlineChoice {
  provider: ProviderId;
  options: ProviderOptions;
}

export interface StoredCredentials {
  selectedModel: string;
  anthropicOauthToken: string;
  openaiSessionToken: string;
  anthropicApiKey: string;
  openaiApiKey: string;
  googleApiKey: string;
}

export async function readStoredCredentials(): Promise<StoredCredentials> {
  // One trip to the system keyring for all of them.
  const stored = await getSettings(['anthropic_oauth_token', 'openai_session_token', 'selected_model', 'anthropic_api_key', 'openai_api_key', 'google_api_key']);
  return {
    anthropicOauthToken: stored.anthropic_oauth_token ?? '',
    openaiSessionToken: stored.openai_session_token ?? '',
    selectedModel: stored.selected_model ?? 'auto',
    anthropicApiKey: stored.anthropic_api_key ?? '',
    openaiApiKey: stored.openai_api_key ?? '',
    googleApiKey: stored.google_api_key ?? '',
  };
}

/**
 * A chosen model names its provider; "auto" takes the first provider the user
 * holds a credential for (Anthropic, then OpenAI), else Google. Only the
 * chosen provider's own key is passed, so no key ever reaches another
 * provider; without one the call goes to the hosted proxy. The OpenAI session
 * token chooses the provider but is never sent.
 */
export function chooseOnlineProvider(stored: StoredCredentials): OnlineChoice {
  let provider: ProviderId;
  const options: ProviderOptions = {};
  if (stored.selectedModel !== 'auto') {
    provider = providerForModel(stored.selectedModel);
    options.model = stored.selectedModel;
  } else if (stored.anthropicOauthToken || stored.anthropicApiKey) {
    provider = 'anthropic';
  } else if (stored.openaiSessionToken || stored.openaiApiKey) {
    provider = 'openai';
  } else {
    provider = 'google';
  }
  const keys: Record<ProviderId, string> = {
    anthropic: stored.anthropicApiKey,
    openai: stored.openaiApiKey,
    google: stored.googleApiKey,
  };
  options.apiKey = keys[provider];
  options.oauthToken = stored.anthropicOauthToken;
  return { provider, options };
}
