// An offline question queue is offered by name and keeps nothing: callers
// call it and handle these fixed results. The record shape says what callers expect if they ever keep data.
// Asynchronous by contract; there is nothing to wait for.
/* eslint-disable @typescript-eslint/require-await */

export interface QueuedMessage {
  id: number;
  message: string;
}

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
