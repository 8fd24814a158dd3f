// The store: everything the interface keeps, over the page's local storage
// (keys starting with cv_) and, for credential settings, the credential
// store. The module keeps its historical name; no database engine is involved.
// Every other module reaches persistence through these operations only.

export { useCredentialStore, useStorage } from './backend';
export { CREDENTIAL_SETTINGS, getSetting, getSettings, isCredentialSetting, setSetting, type CredentialSetting } from './settings';
export { MESSAGE_CAP, clearMessages, getMessages, prepareMessageSaves, saveMessage, searchHistory, type MessageRecord, type MessageRole } from './messages';
export { getOnlineUsageToday, incrementOnlineUsage } from './usage';
export { appendMemoryFile, deleteMemoryFile, getMemoryFile, listMemoryStoreFiles, setMemoryFile } from './memoryFiles';
export {
  RAWLOG_CAP,
  appendRawLog,
  getRawLogDays,
  getRawLogForDay,
  getRawLogStats,
  getTodayRawLog,
  type RawLogEntry,
  type RawLogStats,
  type RawLogType,
} from './rawLogStore';
export { deleteCustomPersona, getCustomPersonas, saveCustomPersona, type PersonaRecord } from './personas';
export {
  cacheResponse,
  findCachedResponse,
  getQueueCount,
  getQueuedMessages,
  indexMessageFTS,
  markQueueProcessed,
  queueOfflineMessage,
  type CachedResponse,
  type QueuedMessage,
} from './fixedResults';

/** Prepares the store. Local storage needs no preparation; callers still call it first. */
export function initDatabase(): Promise<void> {
  return Promise.resolve();
}
