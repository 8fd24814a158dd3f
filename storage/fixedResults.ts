// A response cache and a full-text index are
// offered by name and keep nothing: callers call them and handle these fixed
// results. The record shapes say what callers expect if they ever keep data.
// Asynchronous by contract; there is nothing to wait for.
/* eslint-disable @typescript-eslint/require-await */

export interface CachedResponse {
  response: string;
  model: string;
  created_at: string;
}

export async function cacheResponse(_question: string, _answer: string, _model: string): Promise<void> {}

export async function findCachedResponse(_question: string): Promise<CachedResponse | null> {
  return null;
}

export async function indexMessageFTS(_text: string): Promise<void> {}
