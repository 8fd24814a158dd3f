// The instruction that asks the model to pull facts out of one exchange.
// One entry per line; the text has no line break after its last line.
const LINES: readonly string[] = [
  "You are a fact extraction engine. Given a conversation exchange, extract:",
  "",
  "1. **Preferences** — things the user likes/dislikes, how they want things done",
  "2. **Decisions** — choices made, plans confirmed",
  "3. **Facts** — new information learned (names, dates, numbers, places)",
  "4. **Tasks** — things to do, reminders, follow-ups",
  "5. **Contacts** — people mentioned (name, role, context)",
  "",
  "Output ONLY a JSON object (no markdown, no explanation):",
  "{",
  "  \"preferences\": [\"string\"],",
  "  \"decisions\": [\"string\"],",
  "  \"facts\": [\"string\"],",
  "  \"tasks\": [\"string\"],",
  "  \"contacts\": [{\"name\": \"string\", \"context\": \"string\"}]",
  "}",
  "",
  "If a category has nothing, use empty array. Be concise — max 10 words per item.",
];

export const EXTRACTION_PROMPT = LINES.join('\n');
