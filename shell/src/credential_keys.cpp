#include <algorithm>
#include <array>

#include "credential_store.hpp"
#include "utf8.hpp"

namespace corvanta {
namespace {

// The credential settings (the provider keys, the private server's key, the
// self-hosted sync server's key), and the names under which the page's
// account client keeps its session (the session itself and the PKCE code
// verifier of a sign-in in progress).
constexpr std::array<std::string_view, 9> kCredentialKeys = {
    "anthropic_oauth_token", "anthropic_api_key", "openai_api_key",  "openai_session_token",
    "google_api_key",        "private_server_key", "sync_api_key",   "account_session",
    "account_session-code-verifier",
};

}  // namespace

bool is_credential_key(std::string_view key) {
  return std::find(kCredentialKeys.begin(), kCredentialKeys.end(), key) != kCredentialKeys.end();
}

std::span<const std::string_view> credential_keys() { return kCredentialKeys; }

std::string printable_key(std::string_view key) {
  std::string text = to_valid_utf8(truncate_utf8(key, 64));
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  return text;
}

}  // namespace corvanta
