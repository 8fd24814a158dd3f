// The one request form of the provider clients: POST a JSON body and read the
// reply as JSON before its status is looked at.
import { Failure, kindOfStatus } from '../../../platform/failure';
import { fetchText } from '../../http/outsideFetch';

export interface JsonReply {
  status: number;
  ok: boolean;
  /** The parsed reply; any JSON value. */
  reply: unknown;
}

export interface PostOptions {
  headers?: Record<string, string>;
  timeoutMs: number;
  /** The service's own error text, which also heads the error for a reply that is not JSON. */
  errorText: string;
  /** The user's stop. */
  signal?: AbortSignal;
}

export async function postJson(url: string, body: unknown, options: PostOptions): Promise<JsonReply> {
  const { status, ok, text } = await fetchText(
    url,
    {
      method: 'POST',
      headers: { 'Content-Type': 'application/json', ...options.headers },
      body: JSON.stringify(body),
      ...(options.signal ? { signal: options.signal } : {}),
    },
    options.timeoutMs,
  );
  let reply: unknown;
  try {
    reply = JSON.parse(text);
  } catch {
    // The engines' own parse errors ("The string did not match the expected
    // pattern.") tell the user nothing; name the service and the status.
    throw new Failure(ok ? 'provider' : kindOfStatus(status), `${options.errorText}: the reply (status ${status}) is not JSON`, { status });
  }
  return { status, ok, reply };
}
