// The only keys the credential store accepts: the credential settings and
// the account session. Everything else belongs in ordinary storage.

/** The provider keys and tokens among the settings. */
export const CREDENTIAL_SETTINGS = [
  'anthropic_oauth_token',
  'anthropic_api_key',
  'openai_api_key',
  'openai_session_token',
  'google_api_key',
  'private_server_key',
  // The key of a self-hosted sync server.
  'sync_api_key',
] as const;

export const CREDENTIAL_KEYS = [...CREDENTIAL_SETTINGS, 'account_session', 'account_session-code-verifier'] as const;

export type CredentialKey = (typeof CREDENTIAL_KEYS)[number];

export function isCredentialKey(key: unknown): key is CredentialKey {
  return typeof key === 'string' && (CREDENTIAL_KEYS as readonly string[]).includes(key);
}
