#include <algorithm>
#include <iostream>
#include <utility>
#include <vector>

#include "credential_store.hpp"
#include "utf8.hpp"

namespace corvanta {
namespace {

Result<void> check_key(std::string_view key) {
  if (is_credential_key(key)) return {};
  // Keys come from the page; an odd one is quoted only in part. Built by
  // appending: GCC 12 at -O2 misreads `"\"" + std::string` as an overlapping copy.
  std::string message = "\"";
  message += printable_key(key);
  message += "\" is not a credential setting";
  return make_error(std::move(message));
}

}  // namespace

Result<CredentialValues> CredentialBackend::get_many(std::span<const std::string> keys) {
  CredentialValues values;
  for (const std::string& key : keys) {
    auto value = get(key);
    if (!value) return value.error();
    values.insert_or_assign(key, std::move(value).value());
  }
  return values;
}

CredentialService::CredentialService(std::unique_ptr<CredentialBackend> preferred, std::filesystem::path fallback_file)
    : preferred_(std::move(preferred)), fallback_file_(std::move(fallback_file)) {}

Result<std::optional<std::string>> CredentialService::get(std::string_view key) {
  if (auto valid = check_key(key); !valid) return valid.error();
  std::lock_guard lock(mutex_);
  return backend().get(key);
}

Result<CredentialValues> CredentialService::get_many(std::span<const std::string> keys) {
  std::vector<std::string> distinct;
  for (const std::string& key : keys) {
    if (auto valid = check_key(key); !valid) return valid.error();
    if (std::find(distinct.begin(), distinct.end(), key) == distinct.end()) distinct.push_back(key);
  }
  // Nothing asked: no reason to wake the keyring.
  if (distinct.empty()) return CredentialValues{};
  std::lock_guard lock(mutex_);
  return backend().get_many(distinct);
}

Result<void> CredentialService::set(std::string_view key, std::string_view value) {
  if (auto valid = check_key(key); !valid) return valid;
  // Both stores keep text; the message names the key, never the value.
  if (to_valid_utf8(value) != value)
    return make_error("the value for " + std::string(key) + " is not valid UTF-8 text");
  std::lock_guard lock(mutex_);
  return backend().set(key, value);
}

Result<void> CredentialService::remove(std::string_view key) {
  if (auto valid = check_key(key); !valid) return valid;
  std::lock_guard lock(mutex_);
  return backend().remove(key);
}

CredentialStatus CredentialService::status() {
  std::lock_guard lock(mutex_);
  backend();
  return *status_;
}

// Decided once per run: switching stores halfway would show the user two
// different sets of keys. Once chosen, a failing backend reports its error.
CredentialBackend& CredentialService::backend() {
  if (status_) return fallback_ ? *fallback_ : *preferred_;

  std::string reason = "this platform has none";
  if (preferred_) {
    auto healthy = preferred_->check();
    if (healthy) {
      status_ = CredentialStatus{std::string(preferred_->name()), false, ""};
      adopt_fallback_entries(*preferred_);
      return *preferred_;
    }
    reason = healthy.error().message;
  }

  fallback_ = make_file_credential_backend(fallback_file_);
  const std::string keyring = preferred_ ? " (" + std::string(preferred_->label()) + ")" : "";
  status_ = CredentialStatus{std::string(fallback_->name()), true,
                             "No system keyring" + keyring +
                                 " is available, so Corvanta keeps your keys in an owner-only file at " +
                                 fallback_file_.string() + "."};
  std::cerr << "Credentials: " << status_->notice << " (" << reason << ")\n";
  return *fallback_;
}

// A run without a keyring kept its keys in the file; now that the keyring
// answers, they move there, or they would seem lost. Only what the keyring
// accepted leaves the file, so a failure part way loses nothing and the next
// run tries again.
void CredentialService::adopt_fallback_entries(CredentialBackend& preferred) {
  std::error_code error;
  if (!std::filesystem::exists(fallback_file_, error)) return;
  const auto report = [&](const std::string& message) {
    std::cerr << "Credentials: could not move the keys in " << fallback_file_.string() << " into the "
              << preferred.label() << ": " << message << "\n";
  };
  auto file = make_file_credential_backend(fallback_file_);
  if (auto readable = file->check(); !readable) return report(readable.error().message);
  for (const std::string_view key : credential_keys()) {
    auto value = file->get(key);
    if (!value) return report(value.error().message);
    if (!*value) continue;
    if (auto moved = preferred.set(key, **value); !moved) return report(moved.error().message);
    if (auto removed = file->remove(key); !removed) return report(removed.error().message);
  }
}

}  // namespace corvanta
