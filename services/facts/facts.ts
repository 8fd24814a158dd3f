// Memory intelligence: background fact extraction, pattern analysis and the
// chat's forget and private commands. Callers import from here; the work is
// split over the modules below.
export {
  extractFactsInBackground,
  extractFactsWithAI,
  parseExtractionReply,
  shouldExtractFacts,
} from './factExtraction';
export { processExtractedFacts, type ExtractedContact, type ExtractionResult } from './factWriter';
export { FORGET_LOG_FILE, forgetMemory, markPrivate } from '../memory/memoryEdits';
export {
  PATTERN_STATE_FILE,
  SUGGESTIONS,
  analyzePatterns,
  getProactiveSuggestions,
  type EmotionalTrend,
  type Pattern,
  type PatternState,
} from './patterns';
