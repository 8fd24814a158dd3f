#pragma once
// The credential store offered to the page (not a command): get, set and
// delete of the credential settings and the account session only, and a read
// of several keys at once. The OS
// backend (Secret Service on Linux) is preferred; where it cannot be reached
// an owner-only file in the app's data folder is used, and the interface is
// told so it can show the user a plain notice.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "result.hpp"

namespace corvanta {

// anthropic_oauth_token, anthropic_api_key, openai_api_key,
// openai_session_token, google_api_key, private_server_key, and the
// account session keys (config/contract.json).
bool is_credential_key(std::string_view key);
std::span<const std::string_view> credential_keys();

// A key from the page, or an entry name from the file, as a message may show
// it: valid UTF-8, cut to 64 bytes, control characters turned into "?".
std::string printable_key(std::string_view key);

// Each key asked for, once, with its value or nullopt when it has none.
using CredentialValues = std::map<std::string, std::optional<std::string>, std::less<>>;

class CredentialBackend {
 public:
  CredentialBackend() = default;
  CredentialBackend(const CredentialBackend&) = delete;
  CredentialBackend& operator=(const CredentialBackend&) = delete;
  CredentialBackend(CredentialBackend&&) = delete;
  CredentialBackend& operator=(CredentialBackend&&) = delete;
  virtual ~CredentialBackend() = default;
  // Reported by status(): "secret-service", "file".
  [[nodiscard]] virtual std::string_view name() const = 0;
  // How the user knows it: "Secret Service".
  [[nodiscard]] virtual std::string_view label() const = 0;
  // Whether the backend can store and read right now (a locked or absent
  // keyring is not healthy: it would read every key as absent).
  virtual Result<void> check() = 0;
  virtual Result<std::optional<std::string>> get(std::string_view key) = 0;
  // `keys` are distinct credential keys. One key that cannot be read fails
  // the whole call. This default asks get() for each; a backend whose reads
  // are expensive reads them all at once.
  virtual Result<CredentialValues> get_many(std::span<const std::string> keys);
  virtual Result<void> set(std::string_view key, std::string_view value) = 0;
  virtual Result<void> remove(std::string_view key) = 0;  // absent key: success
};

// Owner-only (0600) JSON file; written atomically (temp file + rename).
std::unique_ptr<CredentialBackend> make_file_credential_backend(std::filesystem::path file);

struct CredentialStatus {
  std::string backend;  // "secret-service" or "file"
  bool fallback = false;
  std::string notice;  // empty unless the fallback is in use
};

// Chooses the backend once (the OS one when check() passes, else the file),
// validates keys and values, and serialises access. Blocking: call it off the
// main thread. When the OS backend is chosen, entries that an earlier run
// kept in the fallback file are moved into it. `preferred` may be null where
// the platform has no OS backend.
class CredentialService {
 public:
  CredentialService(std::unique_ptr<CredentialBackend> preferred, std::filesystem::path fallback_file);

  Result<std::optional<std::string>> get(std::string_view key);
  // Every key is checked before any is read; a key asked twice is read once.
  Result<CredentialValues> get_many(std::span<const std::string> keys);
  Result<void> set(std::string_view key, std::string_view value);
  Result<void> remove(std::string_view key);
  CredentialStatus status();

 private:
  CredentialBackend& backend();
  void adopt_fallback_entries(CredentialBackend& preferred);

  std::unique_ptr<CredentialBackend> preferred_;
  std::filesystem::path fallback_file_;
  std::unique_ptr<CredentialBackend> fallback_;
  std::optional<CredentialStatus> status_;
  std::mutex mutex_;
};

}  // namespace corvanta
