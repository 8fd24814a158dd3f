#include "seed.hpp"

namespace corvanta::server {

const std::array<SeedIntegration, 15> kSeedIntegrations{{
    {"telegram", "✈️", "Telegram", "Send and receive messages via Telegram bot", "requested"},
    {"whatsapp", "💬", "WhatsApp", "Chat with Corvanta through WhatsApp", "requested"},
    {"notion", "📓", "Notion", "Sync notes and databases with Notion", "requested"},
    {"obsidian", "🔮", "Obsidian", "Export memory to Obsidian vault", "requested"},
    {"google-calendar", "📅", "Google Calendar", "Create and manage events in Google Calendar", "planned"},
    {"apple-reminders", "🍎", "Apple Reminders", "Add tasks to Apple Reminders", "requested"},
    {"spotify", "🎵", "Spotify", "Control music and get recommendations", "requested"},
    {"smart-home", "🏠", "Smart Home", "Control HomeKit, Alexa, and Google Home devices", "requested"},
    {"slack", "💼", "Slack", "Send messages and manage Slack channels", "requested"},
    {"discord", "🎮", "Discord", "Interact with Discord servers and DMs", "requested"},
    {"twitter", "🐦", "Twitter / X", "Post tweets and read timeline", "requested"},
    {"email", "📧", "Email", "Send and summarize emails via IMAP/SMTP", "planned"},
    {"todoist", "✅", "Todoist", "Manage tasks and projects in Todoist", "requested"},
    {"fitness", "💪", "Fitness / Health", "Sync with Apple Health and fitness trackers", "requested"},
    {"banking", "🏦", "Banking", "Track spending and budgets via Plaid", "requested"},
}};

nlohmann::json welcome_article() {
  return {
      {"id", "welcome"},
      {"title", "Welcome to Corvanta"},
      {"content",
       "Corvanta answers with the model you choose: add an Anthropic, OpenAI or Gemini key in Settings, connect a "
       "private server such as Ollama, or download a model that runs on this device in the Offline tab. Without a key, "
       "free answers come from the hosted service. What Corvanta learns about you stays on your device, in the Memory "
       "tab, where you can read, edit and export it."},
      {"keywords", {"welcome", "getting started", "how to start", "api key", "settings", "help"}},
      {"category", "getting-started"},
      {"platform", "all"},
  };
}

}  // namespace corvanta::server
