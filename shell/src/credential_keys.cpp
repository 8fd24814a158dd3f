#include <algorithm>
#include <array>

#include "credential_store.hpp"

namespace corvanta {
namespace {

// The credential settings, and the names under which the page's account
// client keeps its session (the session itself and the PKCE code verifier of
// a sign-in in progress).
constexpr std::array<std::string_view, 8> kCredentialKeys = {
    "anthropic_oauth_token", "anthropic_api_key",  "openai_api_key",  "openai_session_token",
    "google_api_key",        "private_server_key", "account_session", "account_session-code-verifier",
};

}  // namespace

bool is_credential_key(std::string_view key) {
  return std::find(kCredentialKeys.begin(), kCredentialKeys.end(), key) != kCredentialKeys.end();
}

std::span<const std::string_view> credential_keys() { return kCredentialKeys; }

}  // namespace corvanta
