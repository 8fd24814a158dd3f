#include <algorithm>

#include "contract.hpp"
#include "credential_store.hpp"
#include "utf8.hpp"

namespace corvanta {

// The keys are the credential settings and the names under which the page's
// account client keeps its session; config/contract.json lists them for both
// halves.
bool is_credential_key(std::string_view key) {
  return std::find(std::begin(contract::kCredentialKeys), std::end(contract::kCredentialKeys), key) !=
         std::end(contract::kCredentialKeys);
}

std::span<const std::string_view> credential_keys() { return contract::kCredentialKeys; }

std::string printable_key(std::string_view key) {
  std::string text = to_valid_utf8(truncate_utf8(key, 64));
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  return text;
}

}  // namespace corvanta
