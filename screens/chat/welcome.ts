// The first entry of an empty conversation. It is never stored, so it shows
// again at every start until the first message has been saved. It names
// only what this app does; camera and voice belong to the mobile app, as the
// 📎 and 🎤 buttons say.
import { assistantEntry, type DisplayMessage } from '../../services/conversation/answer/entries';

export const WELCOME_TEXT = `👋 Hey! I'm Corvanta — your AI agent.

What I can do:
• Ask me anything
• "Remember..." — save to memory
• "Search..." — web search
• 📸 Camera and 🎤 voice — in the mobile app

🔒 Your data stays on this device.
🌍 Write in any language!`;

export function welcomeEntry(): DisplayMessage {
  return assistantEntry('msg_welcome', WELCOME_TEXT, 'local', 'corvanta');
}
