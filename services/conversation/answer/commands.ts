// The chat's built-in commands, answered by the answer engine itself: the local
// AI setup guide, the model list ("/model") and the model switch
// ("/model <alias>").
import { MODEL_COMMANDS, resolveModelAlias } from '../models';

const SETUP_PHRASES: readonly string[] = [
  'setup local ai',
  'set up local ai',
  'настрой локальн',
  'установи ollama',
  'install ollama',
  'local ai setup',
  'private server setup',
  'помоги настроить',
  'how to run local',
  '/setup',
];

export type ChatCommand = { kind: 'setup' } | { kind: 'modelList' } | { kind: 'modelSwitch'; modelId: string };

/** The command `text` asks for, tested in order (setup guide first), or null for an ordinary message. */
export function parseCommand(text: string): ChatCommand | null {
  const lowered = text.trim().toLowerCase();
  if (SETUP_PHRASES.some((phrase) => lowered.includes(phrase))) return { kind: 'setup' };
  if (lowered === '/model') return { kind: 'modelList' };
  const switched = /^\/model\s+(\S.*)$/su.exec(lowered);
  if (switched) return { kind: 'modelSwitch', modelId: resolveModelAlias(switched[1] ?? '') };
  return null;
}

/** The "/model" reply for the selected model id. */
export function modelListText(selected: string): string {
  const current = MODEL_COMMANDS.find((row) => row.id === selected)?.name ?? selected;
  const options = MODEL_COMMANDS.map((row) => `${row.id === selected ? '✅' : '⬜'} ${row.name}`).join('\n');
  return `🧠 **Current model:** ${current}

${options}

Type model name to switch, e.g.:
\`/model opus\` or \`/model gemini\``;
}

export function modelSwitchText(modelId: string): string {
  return `✅ Model switched to **${modelId}**`;
}
