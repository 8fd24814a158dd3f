#include "linux/secret_service_backend.hpp"

#include <gio/gio.h>
#include <libsecret/secret.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "linux/gobject_ptr.hpp"

namespace corvanta::gtk {
namespace {

using HashTablePtr = Owned<GHashTable, g_hash_table_unref>;
using SecretValuePtr = Owned<SecretValue, secret_value_unref>;

// Items of other applications, even with a "key" attribute of the same
// name, carry another xdg:schema and are never matched.
const SecretSchema* credential_schema() {
  static SecretSchema* const schema =
      secret_schema_new("app.corvanta.Credential", SECRET_SCHEMA_NONE, "key", SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr);
  return schema;
}

HashTablePtr attributes_for(std::string_view key) {
  const std::string text(key);
  return HashTablePtr(secret_attributes_build(credential_schema(), "key", text.c_str(), nullptr));
}

// The value of one key from the items that hold it, found with their
// secrets loaded. A locked item would otherwise read as "no value"; that is
// an error. Should two collections hold the key, the newest item wins.
Result<std::optional<std::string>> value_of(std::span<SecretItem* const> items) {
  SecretItem* newest = nullptr;
  bool any_locked = false;
  for (SecretItem* item : items) {
    if (secret_item_get_locked(item)) {
      any_locked = true;
    } else if (newest == nullptr || secret_item_get_modified(item) > secret_item_get_modified(newest)) {
      newest = item;
    }
  }
  if (newest == nullptr) {
    if (any_locked) return make_error("the keyring holding it is locked");
    return std::optional<std::string>{};
  }
  SecretValuePtr value(secret_item_get_secret(newest));
  if (!value) return make_error("the keyring did not hand over the secret");
  gsize length = 0;
  const gchar* bytes = secret_value_get(value.get(), &length);
  return std::optional<std::string>{std::string(bytes, length)};
}

// "a", "a and b", "a, b and c".
std::string listed(std::span<const std::string> keys) {
  std::string text;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (i > 0) text += i + 1 == keys.size() ? " and " : ", ";
    text += keys[i];
  }
  return text;
}

// libsecret's blocking calls wait on D-Bus replies and on prompts, and a
// prompt has no time-out at all. A watcher thread cancels the call when the
// deadline passes; the call then fails like any other.
class Deadline {
 public:
  explicit Deadline(std::chrono::milliseconds limit)
      : cancellable_(g_cancellable_new()), watcher_([this, limit] {
          std::unique_lock lock(mutex_);
          if (!finished_.wait_for(lock, limit, [this] { return done_; })) {
            expired_ = true;
            g_cancellable_cancel(cancellable_.get());
          }
        }) {}
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;
  Deadline(Deadline&&) = delete;
  Deadline& operator=(Deadline&&) = delete;
  ~Deadline() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    finished_.notify_one();
    watcher_.join();
  }

  GCancellable* cancellable() { return cancellable_.get(); }
  [[nodiscard]] bool expired() const { return expired_; }

 private:
  GObjectPtr<GCancellable> cancellable_;
  std::mutex mutex_;
  std::condition_variable finished_;
  bool done_ = false;
  std::atomic<bool> expired_ = false;
  std::thread watcher_;  // last: starts once everything above exists
};

class SecretServiceBackend final : public CredentialBackend {
 public:
  explicit SecretServiceBackend(std::chrono::milliseconds deadline) : deadline_(deadline) {}

  [[nodiscard]] std::string_view name() const override { return "secret-service"; }
  [[nodiscard]] std::string_view label() const override { return "Secret Service"; }

  Result<void> check() override {
    Deadline deadline(deadline_);
    auto service = connect(deadline);
    if (!service) return service.error();
    return default_collection_ready(service->get(), deadline);
  }

  Result<std::optional<std::string>> get(std::string_view key) override {
    const std::string failed = "could not read " + std::string(key) + " from the system keyring: ";
    Deadline deadline(deadline_);
    auto service = connect(deadline);
    if (!service) return make_error(failed + service.error().message);
    auto items = search(service->get(), attributes_for(key), SECRET_SEARCH_LOAD_SECRETS, deadline);
    if (!items) return make_error(failed + items.error().message);
    std::vector<SecretItem*> holding;
    for (GList* node = items->get(); node != nullptr; node = node->next) {
      holding.push_back(static_cast<SecretItem*>(node->data));
    }
    auto value = value_of(holding);
    if (!value) return make_error(failed + value.error().message);
    return value;
  }

  // One search over every item of the schema, then each key's items chosen
  // from as get() chooses: a page that needs several keys waits for the
  // keyring once instead of once per key.
  Result<CredentialValues> get_many(std::span<const std::string> keys) override {
    const std::string failed = "could not read " + listed(keys) + " from the system keyring: ";
    Deadline deadline(deadline_);
    auto service = connect(deadline);
    if (!service) return make_error(failed + service.error().message);
    auto items = search(service->get(), HashTablePtr(secret_attributes_build(credential_schema(), nullptr)),
                        SECRET_SEARCH_LOAD_SECRETS, deadline);
    if (!items) return make_error(failed + items.error().message);

    std::map<std::string, std::vector<SecretItem*>, std::less<>> holding;
    for (const std::string& key : keys) holding[key];
    for (GList* node = items->get(); node != nullptr; node = node->next) {
      auto* item = static_cast<SecretItem*>(node->data);
      const HashTablePtr attributes(secret_item_get_attributes(item));
      const auto* key = static_cast<const char*>(g_hash_table_lookup(attributes.get(), "key"));
      if (key == nullptr) continue;
      if (const auto asked = holding.find(std::string_view(key)); asked != holding.end()) {
        asked->second.push_back(item);
      }
    }

    CredentialValues values;
    for (const std::string& key : keys) {
      auto value = value_of(holding[key]);
      if (!value) return make_error("could not read " + key + " from the system keyring: " + value.error().message);
      values.insert_or_assign(key, std::move(value).value());
    }
    return values;
  }

  Result<void> set(std::string_view key, std::string_view value) override {
    const std::string failed = "could not store " + std::string(key) + " in the system keyring: ";
    Deadline deadline(deadline_);
    auto service = connect(deadline);
    if (!service) return make_error(failed + service.error().message);
    // Storing into a locked collection would raise an unlock prompt; the
    // caller hears that it is locked instead.
    if (auto ready = default_collection_ready(service->get(), deadline); !ready) {
      return make_error(failed + ready.error().message);
    }
    SecretValuePtr secret(secret_value_new(value.data(), static_cast<gssize>(value.size()), "text/plain"));
    const std::string label = "Corvanta: " + std::string(key);
    GError* raw = nullptr;
    secret_service_store_sync(service->get(), credential_schema(), attributes_for(key).get(), SECRET_COLLECTION_DEFAULT,
                              label.c_str(), secret.get(), deadline.cancellable(), &raw);
    if (raw != nullptr) return make_error(failed + describe(GErrorPtr(raw), deadline));
    return {};
  }

  Result<void> remove(std::string_view key) override {
    const std::string failed = "could not delete " + std::string(key) + " from the system keyring: ";
    Deadline deadline(deadline_);
    auto service = connect(deadline);
    if (!service) return make_error(failed + service.error().message);
    auto items = search(service->get(), attributes_for(key), SECRET_SEARCH_NONE, deadline);
    if (!items) return make_error(failed + items.error().message);
    // Checked first so that nothing is deleted when something cannot be.
    for (GList* node = items->get(); node != nullptr; node = node->next) {
      if (secret_item_get_locked(static_cast<SecretItem*>(node->data))) {
        return make_error(failed + "the keyring holding it is locked");
      }
    }
    for (GList* node = items->get(); node != nullptr; node = node->next) {
      GError* raw = nullptr;
      secret_item_delete_sync(static_cast<SecretItem*>(node->data), deadline.cancellable(), &raw);
      if (raw != nullptr) return make_error(failed + describe(GErrorPtr(raw), deadline));
    }
    return {};
  }

 private:
  std::string describe(GErrorPtr error, const Deadline& deadline) const {
    if (deadline.expired() && g_error_matches(error.get(), G_IO_ERROR, G_IO_ERROR_CANCELLED)) {
      return "it did not answer within " + std::to_string(deadline_.count()) + " ms";
    }
    g_dbus_error_strip_remote_error(error.get());
    return error_text(error.get());
  }

  Result<GObjectPtr<SecretService>> connect(Deadline& deadline) const {
    GError* raw = nullptr;
    GObjectPtr<SecretService> service(
        secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, deadline.cancellable(), &raw));
    if (raw != nullptr) {
      return make_error("the system keyring (Secret Service) cannot be reached: " + describe(GErrorPtr(raw), deadline));
    }
    return service;
  }

  // A missing or locked default collection is the case libsecret does not
  // report by itself: lookups quietly find nothing and stores fail late.
  Result<void> default_collection_ready(SecretService* service, Deadline& deadline) const {
    GError* raw = nullptr;
    GObjectPtr<SecretCollection> collection(secret_collection_for_alias_sync(
        service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, deadline.cancellable(), &raw));
    if (raw != nullptr) {
      return make_error("the system keyring's default collection cannot be opened: " +
                        describe(GErrorPtr(raw), deadline));
    }
    if (!collection) return make_error("the system keyring has no default collection");
    if (secret_collection_get_locked(collection.get()))
      return make_error("the system keyring's default collection is locked");
    return {};
  }

  Result<ObjectListPtr> search(SecretService* service, const HashTablePtr& attributes, SecretSearchFlags load,
                               Deadline& deadline) const {
    GError* raw = nullptr;
    const auto flags = static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | load);
    ObjectListPtr items(secret_service_search_sync(service, credential_schema(), attributes.get(), flags,
                                                   deadline.cancellable(), &raw));
    if (raw != nullptr) return make_error(describe(GErrorPtr(raw), deadline));
    return items;
  }

  std::chrono::milliseconds deadline_;
};

}  // namespace

std::unique_ptr<CredentialBackend> make_secret_service_credential_backend(std::chrono::milliseconds deadline) {
  return std::make_unique<SecretServiceBackend>(deadline);
}

}  // namespace corvanta::gtk
