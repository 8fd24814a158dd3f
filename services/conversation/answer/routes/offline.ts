// Without a network: the offline handler's answer (the on-device model, a
// local command, the history, or the queued notice). Stored as "offline";
// nothing is cached, logged or learned from it.
import { handleOffline } from '../../offline';
import { newEntryId } from '../entries';
import type { RouteAnswer } from '../finish';
import type { Run } from '../run';

export async function answerOffline(run: Run): Promise<RouteAnswer> {
  const result = await handleOffline(run.text);
  const tag = `offline-${result.source}`;
  return {
    id: newEntryId('offline'),
    content: result.content,
    stopped: false,
    modelType: 'local',
    tag,
    storedTag: tag,
    storedModelType: 'offline',
    mode: 'offline',
    status: { label: 'Offline' },
    learns: false,
  };
}
