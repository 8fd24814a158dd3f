// The Secret Service backend against a real gnome-keyring, and the fallback
// to the file where there is no keyring, no provider or no bus at all. Each
// suite needs the throw-away session that run_with_keyring.sh sets up; the
// test list in CMakeLists.txt pairs them.
#include <gio/gio.h>
#include <gtest/gtest.h>
#include <libsecret/secret.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "credential_store.hpp"
#include "linux/data_paths.hpp"
#include "linux/gobject_ptr.hpp"
#include "linux/secret_service_backend.hpp"
#include "silent_keyring.hpp"
#include "temp_dir.hpp"

namespace corvanta::gtk {
namespace {

namespace fs = std::filesystem;
using testing::mode_of;

// Never let these tests near the keyring or the data folder of whoever
// runs them.
void require_session(std::initializer_list<std::string_view> modes) {
  const char* mode = std::getenv("CORVANTA_TEST_KEYRING");
  for (const std::string_view wanted : modes) {
    if (mode != nullptr && wanted == mode) return;
  }
  FAIL() << "run this suite through shell/tests/run_with_keyring.sh (see CMakeLists.txt); session: "
         << (mode != nullptr ? mode : "none");
}

// Any Result, Result<void> included.
template <class T>
std::string error_of(const Result<T>& result) {
  return result ? "(succeeded)" : result.error().message;
}

// Direct libsecret access, to look behind the backend's back.
using ItemList = gtk::ObjectListPtr;

GObjectPtr<SecretService> keyring() {
  GError* error = nullptr;
  GObjectPtr<SecretService> service(secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error));
  EXPECT_EQ(error, nullptr) << error_text(error);
  if (error != nullptr) g_error_free(error);
  return service;
}

ItemList items_with(const char* schema_name, const char* key) {
  GHashTable* attributes = g_hash_table_new(g_str_hash, g_str_equal);
  // GHashTable holds gpointer; the search only reads these strings.
  // NOLINTBEGIN(cppcoreguidelines-pro-type-const-cast)
  g_hash_table_insert(attributes, const_cast<char*>("xdg:schema"), const_cast<char*>(schema_name));
  g_hash_table_insert(attributes, const_cast<char*>("key"), const_cast<char*>(key));
  // NOLINTEND(cppcoreguidelines-pro-type-const-cast)
  GError* error = nullptr;
  ItemList items(secret_service_search_sync(
      keyring().get(), nullptr, attributes,
      static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_LOAD_SECRETS), nullptr, &error));
  g_hash_table_unref(attributes);
  EXPECT_EQ(error, nullptr) << error_text(error);
  if (error != nullptr) g_error_free(error);
  return items;
}

GObjectPtr<SecretCollection> default_collection() {
  GError* error = nullptr;
  GObjectPtr<SecretCollection> collection(secret_collection_for_alias_sync(keyring().get(), SECRET_COLLECTION_DEFAULT,
                                                                           SECRET_COLLECTION_NONE, nullptr, &error));
  EXPECT_EQ(error, nullptr) << error_text(error);
  if (error != nullptr) g_error_free(error);
  return collection;
}

SecretSchema schema_named(const char* name) {
  SecretSchema schema{};
  schema.name = name;
  schema.flags = SECRET_SCHEMA_NONE;
  schema.attributes[0] = {"key", SECRET_SCHEMA_ATTRIBUTE_STRING};
  return schema;
}

// Another application's item that happens to use an attribute "key" too.
const SecretSchema kOtherSchema = schema_named("org.example.OtherApp");
// The app's own, to put items where the backend never would.
const SecretSchema kAppSchema = schema_named("app.corvanta.Credential");

// Stores an item of `schema` in `collection`; a null key stores one without
// the attribute.
void store_item(const SecretSchema& schema, const char* collection, const char* key, const char* value) {
  GError* error = nullptr;
  if (key != nullptr) {
    secret_password_store_sync(&schema, collection, "stored by the test", value, nullptr, &error, "key", key, nullptr);
  } else {
    secret_password_store_sync(&schema, collection, "stored by the test", value, nullptr, &error, nullptr);
  }
  ASSERT_EQ(error, nullptr) << error_text(error);
}

// The keyring keeps modification times in whole seconds.
void wait_for_the_next_second() { std::this_thread::sleep_for(std::chrono::milliseconds(1100)); }

// ------------------------------------------------- unlocked gnome-keyring ----

struct WithKeyring : ::testing::Test {
  void SetUp() override { require_session({"keyring"}); }
  std::unique_ptr<CredentialBackend> backend = make_secret_service_credential_backend();
};

TEST_F(WithKeyring, StoresReadsReplacesAndDeletes) {
  ASSERT_TRUE(backend->check().ok()) << error_of(backend->check());

  auto absent = backend->get("anthropic_api_key");
  ASSERT_TRUE(absent.ok()) << error_of(absent);
  EXPECT_EQ(*absent, std::nullopt);
  EXPECT_TRUE(backend->remove("anthropic_api_key").ok());

  struct Case {
    const char* name;
    std::string value;
  };
  const Case cases[] = {
      {"plain", "sk-ant-api03-abc"},
      {"unicode", "ключ-🔑-鍵"},
      {"newlines and quotes", "{\"access_token\": \"a\\\"b\",\n \"refresh\": 'c'}\r\n"},
      {"NUL inside", std::string("before\0after", 12)},
      {"empty", ""},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(backend->set("account_session", c.value).ok()) << c.name;
    auto got = backend->get("account_session");
    ASSERT_TRUE(got.ok()) << c.name << ": " << error_of(got);
    EXPECT_EQ(*got, c.value) << c.name;
  }
  EXPECT_EQ(*backend->get("anthropic_api_key"), std::nullopt) << "keys are kept apart";

  ASSERT_TRUE(backend->remove("account_session").ok());
  EXPECT_EQ(*backend->get("account_session"), std::nullopt);
  EXPECT_TRUE(backend->remove("account_session").ok());
}

TEST_F(WithKeyring, OneLabelledItemPerKeyInTheDefaultCollection) {
  ASSERT_TRUE(backend->set("openai_api_key", "sk-first").ok());
  ASSERT_TRUE(backend->set("openai_api_key", "sk-second").ok());

  ItemList items = items_with("app.corvanta.Credential", "openai_api_key");
  ASSERT_EQ(g_list_length(items.get()), 1U) << "a second store replaces the item";
  auto* item = static_cast<SecretItem*>(items->data);
  GCharPtr label(secret_item_get_label(item));
  EXPECT_STREQ(label.get(), "Corvanta: openai_api_key");
  auto collection = default_collection();
  ASSERT_TRUE(collection);
  const std::string item_path = g_dbus_proxy_get_object_path(G_DBUS_PROXY(item));
  const std::string collection_path = g_dbus_proxy_get_object_path(G_DBUS_PROXY(collection.get()));
  EXPECT_EQ(item_path.rfind(collection_path + "/", 0), 0U) << item_path << " is not in the default collection";
  ASSERT_TRUE(backend->remove("openai_api_key").ok());
  EXPECT_EQ(g_list_length(items_with("app.corvanta.Credential", "openai_api_key").get()), 0U);
}

TEST_F(WithKeyring, OtherApplicationsItemsAreNeitherReadNorTouched) {
  GError* error = nullptr;
  secret_password_store_sync(&kOtherSchema, SECRET_COLLECTION_DEFAULT, "someone else's", "other-secret", nullptr,
                             &error, "key", "google_api_key", nullptr);
  ASSERT_EQ(error, nullptr) << error_text(error);

  EXPECT_EQ(*backend->get("google_api_key"), std::nullopt);
  ASSERT_TRUE(backend->set("google_api_key", "AIza-ours").ok());
  EXPECT_EQ(*backend->get("google_api_key"), "AIza-ours");
  ASSERT_TRUE(backend->remove("google_api_key").ok());

  GCharPtr theirs(secret_password_lookup_sync(&kOtherSchema, nullptr, &error, "key", "google_api_key", nullptr));
  ASSERT_EQ(error, nullptr) << error_text(error);
  ASSERT_NE(theirs, nullptr);
  EXPECT_STREQ(theirs.get(), "other-secret");
}

// One search over the schema, then per key what get() would answer: items of
// another schema, of keys not asked for, or without a key are passed over.
TEST_F(WithKeyring, ReadsSeveralKeysAtOnceAsOneByOne) {
  // First: storing replaces any item whose attributes include the new one's,
  // and every item of the schema includes these.
  store_item(kAppSchema, SECRET_COLLECTION_DEFAULT, nullptr, "no key at all");
  ASSERT_TRUE(backend->set("openai_api_key", "sk-openai").ok());
  ASSERT_TRUE(backend->set("google_api_key", "").ok());
  ASSERT_TRUE(backend->set("sync_api_key", "not asked").ok());
  store_item(kOtherSchema, SECRET_COLLECTION_DEFAULT, "anthropic_api_key", "theirs");

  struct Case {
    const char* name;
    std::vector<std::string> keys;
    CredentialValues values;
  };
  const Case cases[] = {
      {"none", {}, {}},
      {"one", {"openai_api_key"}, {{"openai_api_key", "sk-openai"}}},
      {"several, one absent, one another application's",
       {"google_api_key", "anthropic_api_key", "openai_api_key", "account_session"},
       {{"google_api_key", ""},
        {"anthropic_api_key", std::nullopt},
        {"openai_api_key", "sk-openai"},
        {"account_session", std::nullopt}}},
  };
  for (const Case& c : cases) {
    auto got = backend->get_many(c.keys);
    ASSERT_TRUE(got.ok()) << c.name << ": " << error_of(got);
    EXPECT_EQ(*got, c.values) << c.name;
    for (const std::string& key : c.keys) {
      EXPECT_EQ(got->at(key), *backend->get(key)) << c.name << ": " << key;
    }
  }

  for (const char* key : {"openai_api_key", "google_api_key", "sync_api_key"}) {
    ASSERT_TRUE(backend->remove(key).ok());
  }
  GError* error = nullptr;
  secret_password_clear_sync(&kOtherSchema, nullptr, &error, "key", "anthropic_api_key", nullptr);
  ASSERT_EQ(error, nullptr) << error_text(error);
  secret_password_clear_sync(&kAppSchema, nullptr, &error, nullptr);
  ASSERT_EQ(error, nullptr) << error_text(error);
}

// The session collection holds a second item for the key; whichever was
// written last is read, by get() and get_many() alike, wherever it lies.
// (gnome-keyring lists the newest first; other keyrings need not.)
TEST_F(WithKeyring, TheNewestOfTwoItemsForAKeyWins) {
  const char* const key = "anthropic_oauth_token";
  const std::string asked[] = {key};
  const auto expect_read = [&](const std::string& expected) {
    auto one = backend->get(key);
    ASSERT_TRUE(one.ok()) << error_of(one);
    EXPECT_EQ(*one, expected) << "get()";
    auto many = backend->get_many(asked);
    ASSERT_TRUE(many.ok()) << error_of(many);
    EXPECT_EQ(*many, (CredentialValues{{key, expected}})) << "get_many()";
  };

  ASSERT_TRUE(backend->set(key, "in the default, older").ok());
  wait_for_the_next_second();
  store_item(kAppSchema, SECRET_COLLECTION_SESSION, key, "in the session, newer");
  ASSERT_EQ(g_list_length(items_with("app.corvanta.Credential", key).get()), 2U);
  expect_read("in the session, newer");

  wait_for_the_next_second();
  ASSERT_TRUE(backend->set(key, "in the default, newest").ok());
  expect_read("in the default, newest");

  ASSERT_TRUE(backend->remove(key).ok());
  EXPECT_EQ(g_list_length(items_with("app.corvanta.Credential", key).get()), 0U);
}

TEST_F(WithKeyring, TheServiceChoosesTheKeyringAndWritesNoFile) {
  const fs::path file = fs::path(std::getenv("HOME")) / "unused" / "credentials.json";
  CredentialService service(std::move(backend), file);
  ASSERT_TRUE(service.set("private_server_key", "bearer-1").ok());
  EXPECT_EQ(*service.get("private_server_key"), "bearer-1");
  const CredentialStatus status = service.status();
  EXPECT_EQ(status.backend, "secret-service");
  EXPECT_FALSE(status.fallback);
  EXPECT_EQ(status.notice, "");
  EXPECT_FALSE(fs::exists(file.parent_path()));
  ASSERT_TRUE(service.remove("private_server_key").ok());
}

// ---------------------------------------------------- locked gnome-keyring ----

// Locking cannot be undone without a prompt, so this suite has a session of
// its own.
struct LockedKeyring : ::testing::Test {
  void SetUp() override { require_session({"keyring"}); }
  std::unique_ptr<CredentialBackend> backend = make_secret_service_credential_backend();
};

TEST_F(LockedKeyring, IsReportedInsteadOfReadingAsEmpty) {
  ASSERT_TRUE(backend->set("openai_api_key", "sk-before-lock").ok());
  auto collection = default_collection();
  ASSERT_TRUE(collection);
  GList objects{collection.get(), nullptr, nullptr};
  GError* error = nullptr;
  secret_service_lock_sync(keyring().get(), &objects, nullptr, nullptr, &error);
  ASSERT_EQ(error, nullptr) << error_text(error);

  EXPECT_EQ(error_of(backend->check()), "the system keyring's default collection is locked");
  EXPECT_EQ(error_of(backend->get("openai_api_key")),
            "could not read openai_api_key from the system keyring: the keyring holding it is locked");
  EXPECT_EQ(error_of(backend->set("openai_api_key", "sk-new")),
            "could not store openai_api_key in the system keyring: the system keyring's default collection is locked");
  EXPECT_EQ(error_of(backend->remove("openai_api_key")),
            "could not delete openai_api_key from the system keyring: the keyring holding it is locked");
  EXPECT_EQ(g_list_length(items_with("app.corvanta.Credential", "openai_api_key").get()), 1U) << "nothing was deleted";

  // Several at once: a key held only in the locked collection fails the
  // call; a locked item of a key not asked for does not.
  store_item(kAppSchema, SECRET_COLLECTION_SESSION, "google_api_key", "AIza-unlocked");
  const std::string with_locked[] = {"google_api_key", "openai_api_key"};
  EXPECT_EQ(error_of(backend->get_many(with_locked)),
            "could not read openai_api_key from the system keyring: the keyring holding it is locked");
  const std::string without_locked[] = {"google_api_key", "anthropic_api_key"};
  auto readable = backend->get_many(without_locked);
  ASSERT_TRUE(readable.ok()) << error_of(readable);
  EXPECT_EQ(*readable, (CredentialValues{{"google_api_key", "AIza-unlocked"}, {"anthropic_api_key", std::nullopt}}));
  // An unlocked item for the key is read, however old the locked one.
  store_item(kAppSchema, SECRET_COLLECTION_SESSION, "openai_api_key", "sk-unlocked");
  auto unlocked = backend->get_many(with_locked);
  ASSERT_TRUE(unlocked.ok()) << error_of(unlocked);
  EXPECT_EQ(unlocked->at("openai_api_key"), "sk-unlocked");

  const fs::path file = fs::path(std::getenv("HOME")) / "data" / "credentials.json";
  CredentialService service(std::move(backend), file);
  ::testing::internal::CaptureStderr();
  const CredentialStatus status = service.status();
  ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(status.fallback);
  EXPECT_EQ(status.backend, "file");
}

// ------------------------------------------- no provider, or no bus at all ----

struct NoSecretService : ::testing::Test {
  void SetUp() override { require_session({"no-keyring", "no-bus"}); }
  std::unique_ptr<CredentialBackend> backend = make_secret_service_credential_backend();
};

TEST_F(NoSecretService, TheBackendSaysWhyItCannotWork) {
  const char* session = std::getenv("CORVANTA_TEST_KEYRING");  // set: SetUp() checked it
  const std::string mode = session != nullptr ? session : "";
  const std::string cause = mode == "no-bus"
                                ? "Cannot autolaunch D-Bus without X11 $DISPLAY"
                                : "The name org.freedesktop.secrets was not provided by any .service files";
  const std::string unreachable = "the system keyring (Secret Service) cannot be reached: " + cause;

  EXPECT_EQ(error_of(backend->check()), unreachable);
  EXPECT_EQ(error_of(backend->get("google_api_key")),
            "could not read google_api_key from the system keyring: " + unreachable);
  const std::string one[] = {"google_api_key"};
  EXPECT_EQ(error_of(backend->get_many(one)), "could not read google_api_key from the system keyring: " + unreachable);
  const std::string three[] = {"google_api_key", "openai_api_key", "account_session"};
  EXPECT_EQ(
      error_of(backend->get_many(three)),
      "could not read google_api_key, openai_api_key and account_session from the system keyring: " + unreachable);
  EXPECT_EQ(error_of(backend->set("google_api_key", "AIza-secret")),
            "could not store google_api_key in the system keyring: " + unreachable);
  EXPECT_EQ(error_of(backend->remove("google_api_key")),
            "could not delete google_api_key from the system keyring: " + unreachable);
}

TEST_F(NoSecretService, TheServiceKeepsKeysInTheOwnerOnlyFileAndSaysSo) {
  // As the app builds it: the file backend makes the folder when it first writes.
  const fs::path file = credential_file_path(app_data_dir());
  CredentialService service(std::move(backend), file);

  ::testing::internal::CaptureStderr();
  const auto stored = service.set("anthropic_oauth_token", "sk-ant-oat-secret");
  const std::string logged = ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(stored.ok()) << error_of(stored);

  const std::string notice =
      "No system keyring (Secret Service) is available, so Corvanta keeps your keys in an owner-only file at " +
      file.string() + ".";
  const CredentialStatus status = service.status();
  EXPECT_EQ(status.backend, "file");
  EXPECT_TRUE(status.fallback);
  EXPECT_EQ(status.notice, notice);
  EXPECT_EQ(logged.rfind("Credentials: " + notice + " (the system keyring (Secret Service) cannot be reached: ", 0), 0U)
      << logged;
  EXPECT_EQ(logged.find("sk-ant-oat-secret"), std::string::npos);

  EXPECT_EQ(*service.get("anthropic_oauth_token"), "sk-ant-oat-secret");
  EXPECT_EQ(*make_file_credential_backend(file)->get("anthropic_oauth_token"), "sk-ant-oat-secret");
  EXPECT_EQ(mode_of(file), 0600U);
  EXPECT_EQ(mode_of(file.parent_path()), 0700U);
}

// ------------------------------------------------------------ data folder ----

TEST(DataPaths, TheDataFolderFollowsXdgAndIsOwnerOnly) {
  require_session({"no-bus"});
  const fs::path expected = fs::path(std::getenv("XDG_DATA_HOME")) / "corvanta";
  fs::remove_all(expected);

  EXPECT_EQ(app_data_dir(), expected);
  auto created = ensure_app_data_dir();
  ASSERT_TRUE(created.ok()) << error_of(created);
  EXPECT_EQ(*created, expected);
  EXPECT_EQ(mode_of(expected), 0700U);
  EXPECT_EQ(credential_file_path(*created), expected / "credentials.json");
  EXPECT_EQ(app_cache_dir(), fs::path(std::getenv("XDG_CACHE_HOME")) / "corvanta");
}

// A fresh folder is owner-only whatever the umask; one an earlier run left
// readable by others is narrowed, and standard error says so.
TEST(DataPaths, PrivateFoldersAreCreatedAndNarrowedToOwnerOnly) {
  require_session({"no-bus"});
  const mode_t previous = ::umask(022);
  for (const fs::path& dir : {app_data_dir(), app_cache_dir()}) {
    fs::remove_all(dir);
    ASSERT_TRUE(ensure_private_dir(dir, "folder").ok());
    EXPECT_EQ(mode_of(dir), 0700U) << dir;

    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                             fs::perms::others_exec);
    ::testing::internal::CaptureStderr();
    const auto narrowed = ensure_private_dir(dir, "folder");
    const std::string note = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(narrowed.ok()) << error_of(narrowed);
    EXPECT_EQ(mode_of(dir), 0700U) << dir;
    EXPECT_NE(note.find(dir.string()), std::string::npos) << note;

    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(ensure_private_dir(dir, "folder").ok());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "an owner-only folder is left alone";
  }
  ::umask(previous);
}

TEST(DataPaths, AFileInPlaceOfTheFolderIsAnError) {
  require_session({"no-bus"});
  const fs::path dir = app_cache_dir();
  fs::remove_all(dir);
  fs::create_directories(dir.parent_path());
  { std::ofstream(dir) << "not a folder"; }
  const auto result = ensure_private_dir(dir, "cache folder");
  ASSERT_FALSE(result.ok());
  EXPECT_NE(result.error().message.find(dir.string()), std::string::npos) << result.error().message;
  fs::remove(dir);
}

// ------------------------------------------------------ a keyring that hangs ----

TEST(UnresponsiveKeyring, GivesUpAtTheDeadlineAndTheServiceFallsBack) {
  require_session({"no-keyring"});
  const testing::SilentKeyring silent;
  ASSERT_EQ(silent.error(), "");
  auto backend = make_secret_service_credential_backend(std::chrono::milliseconds(300));

  EXPECT_EQ(error_of(backend->check()),
            "the system keyring (Secret Service) cannot be reached: it did not answer within 300 ms");
  const std::string asked[] = {"openai_api_key", "google_api_key"};
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(error_of(backend->get_many(asked)),
            "could not read openai_api_key and google_api_key from the system keyring: the system keyring (Secret "
            "Service) cannot be reached: it did not answer within 300 ms");
  // A deadline per key would have waited twice.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(600));

  const fs::path file = fs::path(std::getenv("HOME")) / "data" / "credentials.json";
  CredentialService service(std::move(backend), file);
  ::testing::internal::CaptureStderr();
  const CredentialStatus status = service.status();
  ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(status.fallback);
}

}  // namespace
}  // namespace corvanta::gtk
