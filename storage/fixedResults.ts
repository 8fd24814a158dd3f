// A response cache, a full-text index and an offline question queue are
// offered by name and keep nothing: callers call them and handle these fixed
// results. The record shapes say what callers expect if they ever keep data.
// Asynchronous by contract; there is nothing to wait for.
/* eslint-disable @typescript-eslint/require-await */

export interface CachedResponse {
  response: string;
  model: string;
  created_at: string;
}

export interface QueuedMessage {
  id: number;
  message: string;
}

export async function cacheResponse(_question: string, _answer: string, _model: string): Promise<void> {}

export async function findCachedResponse(_question: string): Promise<CachedResponse | null> {
  return null;
}

export async function indexMessageFTS(_text: string): Promise<void> {}

export async function queueOfflineMessage(_question: string): Promise<number> {
  return 0;
}

export async function getQueuedMessages(): Promise<QueuedMessage[]> {
  return [];
}

export async function markQueueProcessed(_id: number, _status: string): Promise<void> {}

export async function getQueueCount(): Promise<number> {
  return 0;
}
