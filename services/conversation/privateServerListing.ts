// Before each chat the private server is asked for its models: servers such
// as Ollama refuse a request without a model name, so the first one listed is
// asked for. The same listing says, at no extra cost, whether the address
// still answers as the AI server it was when the user connected it (each
// connection was made by a successful model listing). When something else
// answers there now (a web page, a 404, a reply that is no model list) the
// conversation, with the memory and profile in its prompt, is not sent.
import { hasNativeShell } from '../../platform/bridge';
import { failureText } from '../../platform/failure';
import { invoke } from '../../platform/invoke';
import { fetchText } from '../http/outsideFetch';
import { textAt } from '../http/replyFields';
import { getRequestTimeouts } from '../http/requestTimeouts';

export interface ListedServer {
  url: string;
  apiKey?: string;
}

/** What the listing found: a model list, something else the server answered, or no answer at all. */
type Listing = { kind: 'models'; reply: unknown } | { kind: 'other'; what: string } | { kind: 'none' };

// A model listing is a JSON object; its `data`, when present, is a list.
function isModelList(reply: unknown): boolean {
  if (typeof reply !== 'object' || reply === null || Array.isArray(reply)) return false;
  const data = (reply as Record<string, unknown>).data;
  return data === undefined || Array.isArray(data);
}

function ofReply(reply: unknown): Listing {
  return isModelList(reply) ? { kind: 'models', reply } : { kind: 'other', what: 'a reply that is not a model list' };
}

// The shell's texts for a listing the server answered: an error status, or a body that is not JSON.
const SHELL_ANSWERED = /^(HTTP \d{3}$|error decoding response body)/;

async function listThroughShell(server: ListedServer): Promise<Listing> {
  try {
    return ofReply(await invoke('list_local_models', { url: server.url, apiKey: server.apiKey ?? null }));
  } catch (reason) {
    const text = failureText(reason);
    return SHELL_ANSWERED.test(text) ? { kind: 'other', what: text } : { kind: 'none' };
  }
}

async function listWithFetch(server: ListedServer): Promise<Listing> {
  let answer;
  try {
    const headers: Record<string, string> = server.apiKey ? { Authorization: `Bearer ${server.apiKey}` } : {};
    answer = await fetchText(`${server.url}/v1/models`, { headers, redirect: 'error' }, getRequestTimeouts().privateServerModels);
  } catch {
    return { kind: 'none' };
  }
  if (!answer.ok) return { kind: 'other', what: `HTTP ${answer.status}` };
  try {
    return ofReply(JSON.parse(answer.text));
  } catch {
    return { kind: 'other', what: 'a reply that is not JSON' };
  }
}

/**
 * The model to ask the server for: the first it lists, or the empty text
 * when it lists none or cannot be reached (the chat request then reports
 * why). Fails when the address answers, but not as an AI server does.
 */
export async function modelForChat(server: ListedServer): Promise<string> {
  const listing = hasNativeShell() ? await listThroughShell(server) : await listWithFetch(server);
  if (listing.kind === 'other') {
    throw new Error(`Private server error: ${server.url} no longer answers as an AI server (${listing.what}); connect it again in Settings`);
  }
  return listing.kind === 'models' ? (textAt(listing.reply, 'data', 0, 'id') ?? '') : '';
}
