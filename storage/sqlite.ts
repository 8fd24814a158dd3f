// The store: everything the interface keeps, over the page's local storage
// (keys starting with cv_) and, for credential settings, the credential
// store. The module keeps its historical name; no database engine is involved.
// Every other module reaches persistence through these operations only.

export { useCredentialStore, useStorage } from './backend';
export { CREDENTIAL_SETTINGS, getSetting, getSettings, isCredentialSetting, setSetting, type CredentialSetting } from './settings';
export { changeOf, onStoreChange, type StoreChange } from './changes';
export {
  MESSAGE_CAP,
  clearMessages,
  getMessages,
  indexMessageFTS,
  onMessagesCleared,
  prepareMessageSaves,
  saveMessage,
  searchHistory,
  type MessageMarks,
  type MessageRecord,
  type MessageRole,
} from './messages';
export { CACHE_CAP, CACHE_CHAR_BUDGET, cacheResponse, findCachedResponse, normalizeQuestion, type CachedResponse } from './responseCache';
export { getOnlineUsageToday, incrementOnlineUsage } from './usage';
export { appendMemoryFile, deleteMemoryFile, getMemoryFile, listMemoryStoreFiles, setMemoryFile } from './memoryFiles';
export {
  RAWLOG_CAP,
  appendRawLog,
  getRawLogDays,
  getRawLogForDay,
  getRawLogStats,
  getTodayRawLog,
  prepareRawLogAppends,
  searchRawLog,
  type RawLogEntry,
  type RawLogStats,
  type RawLogType,
} from './rawLogStore';
export { deleteCustomPersona, getCustomPersonas, saveCustomPersona, type PersonaRecord } from './personas';
export { getQueueCount, getQueuedMessages, markQueueProcessed, queueOfflineMessage, type QueuedMessage } from './offlineQueue';

/** Prepares the store. Local storage needs no preparation; callers still call it first. */
export function initDatabase(): Promise<void> {
  return Promise.resolve();
}
