// The credential store without a keyring: the owner-only file, and how the
// service chooses between a preferred backend and that file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

#include "credential_store.hpp"
#include "temp_dir.hpp"

namespace corvanta {
namespace {

namespace fs = std::filesystem;
using testing::mode_of;
using testing::TempDir;

std::string read_bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void write_bytes(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary);
  out << bytes;
}

// A keyring stand-in whose health and failures the test decides.
struct FakeKeyring final : CredentialBackend {
  struct State {
    std::map<std::string, std::string> entries;
    std::string unhealthy;  // check() fails with this when not empty
    std::string failing;    // every operation fails with this when not empty
    int checks = 0;
    std::atomic<int> reads = 0;  // get() calls
    std::atomic<int> in_flight = 0;
    std::atomic<int> most_in_flight = 0;
  };
  explicit FakeKeyring(std::shared_ptr<State> s) : state(std::move(s)) {}

  [[nodiscard]] std::string_view name() const override { return "secret-service"; }
  [[nodiscard]] std::string_view label() const override { return "Secret Service"; }
  Result<void> check() override {
    ++state->checks;
    if (!state->unhealthy.empty()) return make_error(state->unhealthy);
    return {};
  }
  Result<std::optional<std::string>> get(std::string_view key) override {
    Visit visit(*state);
    ++state->reads;
    if (!state->failing.empty()) return make_error(state->failing);
    const auto found = state->entries.find(std::string(key));
    if (found == state->entries.end()) return std::optional<std::string>{};
    return std::optional<std::string>{found->second};
  }
  Result<void> set(std::string_view key, std::string_view value) override {
    Visit visit(*state);
    if (!state->failing.empty()) return make_error(state->failing);
    state->entries[std::string(key)] = std::string(value);
    return {};
  }
  Result<void> remove(std::string_view key) override {
    Visit visit(*state);
    if (!state->failing.empty()) return make_error(state->failing);
    state->entries.erase(std::string(key));
    return {};
  }

  // Records how many operations overlap.
  struct Visit {
    explicit Visit(State& s) : state(s) {
      const int now = ++state.in_flight;
      int seen = state.most_in_flight;
      while (now > seen && !state.most_in_flight.compare_exchange_weak(seen, now)) {
      }
      std::this_thread::yield();
    }
    Visit(const Visit&) = delete;
    Visit& operator=(const Visit&) = delete;
    Visit(Visit&&) = delete;
    Visit& operator=(Visit&&) = delete;
    ~Visit() { --state.in_flight; }
    State& state;
  };

  std::shared_ptr<State> state;
};

// ---------------------------------------------------------------- keys ----

TEST(CredentialKeys, OnlyCredentialSettingsAndTheAccountSessionAreAccepted) {
  const auto state = std::make_shared<FakeKeyring::State>();
  TempDir dir("corvanta-cred");
  CredentialService service(std::make_unique<FakeKeyring>(state), dir.path() / "credentials.json");

  for (const std::string_view key : credential_keys()) {
    EXPECT_TRUE(service.set(key, "v").ok()) << key;
  }
  EXPECT_EQ(state->entries.size(), 9U);
  for (const char* key :
       {"anthropic_oauth_token", "anthropic_api_key", "openai_api_key", "openai_session_token", "google_api_key",
        "private_server_key", "sync_api_key", "account_session", "account_session-code-verifier"}) {
    EXPECT_TRUE(is_credential_key(key)) << key;
  }

  const char* refused[] = {"",
                           "selected_model",
                           "OPENAI_API_KEY",
                           "openai_api_key ",
                           "cv_settings_openai_api_key",
                           "account_session-code-verifier2",
                           "account"};
  for (const std::string key : refused) {
    EXPECT_FALSE(is_credential_key(key)) << key;
    const std::string expected = "\"" + key + "\" is not a credential setting";
    auto got = service.get(key);
    ASSERT_FALSE(got.ok()) << key;
    EXPECT_EQ(got.error().message, expected);
    auto set = service.set(key, "sk-secret");
    ASSERT_FALSE(set.ok()) << key;
    EXPECT_EQ(set.error().message, expected);
    auto removed = service.remove(key);
    ASSERT_FALSE(removed.ok()) << key;
    EXPECT_EQ(removed.error().message, expected);
    // Among good keys, it refuses the whole call.
    const std::string asked[] = {"openai_api_key", key, "google_api_key"};
    auto many = service.get_many(asked);
    ASSERT_FALSE(many.ok()) << key;
    EXPECT_EQ(many.error().message, expected);
  }
  EXPECT_EQ(state->entries.size(), 9U);
  EXPECT_EQ(state->reads, 0) << "a refused key is never looked up, nor the good keys beside it";
}

TEST(CredentialKeys, AnOddKeyIsQuotedPrintablyAndShortened) {
  TempDir dir("corvanta-cred");
  CredentialService service(nullptr, dir.path() / "credentials.json");
  auto got = service.get(std::string("bad\nkey\x01") + std::string(200, 'x'));
  ASSERT_FALSE(got.ok());
  EXPECT_EQ(got.error().message, "\"bad?key?" + std::string(56, 'x') + "\" is not a credential setting");
}

// -------------------------------------------------------- file backend ----

TEST(FileCredentialBackend, StoresReplacesAndDeletesEntries) {
  TempDir dir("corvanta-cred");
  const fs::path file = dir.path() / "credentials.json";
  auto store = make_file_credential_backend(file);

  auto absent = store->get("openai_api_key");
  ASSERT_TRUE(absent.ok()) << absent.error().message;
  EXPECT_EQ(*absent, std::nullopt);
  ASSERT_TRUE(store->remove("openai_api_key").ok());
  EXPECT_FALSE(fs::exists(file)) << "deleting an absent key must not create the file";

  ASSERT_TRUE(store->set("openai_api_key", "sk-one").ok());
  ASSERT_TRUE(store->set("google_api_key", "AIza-two").ok());
  ASSERT_TRUE(store->set("openai_api_key", "sk-three").ok());

  // A second instance sees only what reached the disk.
  auto reread = make_file_credential_backend(file);
  EXPECT_EQ(*reread->get("openai_api_key"), "sk-three");
  EXPECT_EQ(*reread->get("google_api_key"), "AIza-two");
  EXPECT_EQ(*reread->get("anthropic_api_key"), std::nullopt);
  const std::string asked[] = {"google_api_key", "anthropic_api_key", "openai_api_key"};
  auto many = reread->get_many(asked);
  ASSERT_TRUE(many.ok()) << many.error().message;
  EXPECT_EQ(*many,
            (CredentialValues{
                {"anthropic_api_key", std::nullopt}, {"google_api_key", "AIza-two"}, {"openai_api_key", "sk-three"}}));

  ASSERT_TRUE(reread->remove("openai_api_key").ok());
  ASSERT_TRUE(reread->remove("openai_api_key").ok());
  EXPECT_EQ(*store->get("openai_api_key"), std::nullopt);
  EXPECT_EQ(*store->get("google_api_key"), "AIza-two");

  // Nothing but the file itself is left in the folder (no temporary files).
  std::vector<fs::path> names;
  for (const auto& entry : fs::directory_iterator(dir.path())) names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<fs::path>{"credentials.json"});
}

TEST(FileCredentialBackend, KeepsAnyTextExactly) {
  struct Case {
    const char* name;
    std::string value;
  };
  const Case cases[] = {
      {"empty", ""},
      {"unicode", "ключ-🔑-鍵"},
      {"newlines and tabs", "line one\nline two\r\n\tend"},
      {"quotes and backslashes", R"({"json": "inside", "path": "C:\\x"})"},
      {"NUL inside", std::string("before\0after", 12)},
      {"long", std::string(100000, 'k')},
  };
  TempDir dir("corvanta-cred");
  const fs::path file = dir.path() / "credentials.json";
  for (const auto& c : cases) {
    ASSERT_TRUE(make_file_credential_backend(file)->set("account_session", c.value).ok()) << c.name;
    auto got = make_file_credential_backend(file)->get("account_session");
    ASSERT_TRUE(got.ok()) << c.name << ": " << got.error().message;
    EXPECT_EQ(*got, c.value) << c.name;
  }
}

TEST(FileCredentialBackend, FileIsOwnerOnlyInsideAnOwnerOnlyFolder) {
  TempDir dir("corvanta-cred");
  const fs::path folder = dir.path() / "share" / "corvanta";
  const fs::path file = folder / "credentials.json";
  const mode_t saved_umask = ::umask(0);  // the widest a caller could leave it
  const bool stored = make_file_credential_backend(file)->set("openai_api_key", "sk-1").ok();
  ::umask(saved_umask);
  ASSERT_TRUE(stored);
  EXPECT_EQ(mode_of(folder), 0700U);
  EXPECT_EQ(mode_of(file), 0600U);

  // A mode someone widened is narrowed again on the next read.
  fs::permissions(file,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  auto got = make_file_credential_backend(file)->get("openai_api_key");
  ASSERT_TRUE(got.ok()) << got.error().message;
  EXPECT_EQ(*got, "sk-1");
  EXPECT_EQ(mode_of(file), 0600U);
}

TEST(FileCredentialBackend, DamagedFileIsReportedAndLeftUntouched) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string why;
  };
  const Case cases[] = {
      {"cut short", R"({"openai_api_key": "sk-live-abc)", "it is not valid JSON (near byte 32)"},
      {"not JSON", "sk-live-abc", "it is not valid JSON (near byte 1)"},
      {"a list", R"(["sk-live-abc"])", "it does not hold a JSON object"},
      {"a number for a value", R"({"google_api_key": "AIza", "openai_api_key": 7})",
       "the entry \"openai_api_key\" is not text"},
      {"whitespace only", " \n", "it is not valid JSON (near byte 3)"},
      {"not UTF-8", "{\"openai_api_key\": \"sk-live-\xff\"}", "it is not valid JSON (near byte 29)"},
  };
  TempDir dir("corvanta-cred");
  const fs::path file = dir.path() / "credentials.json";
  for (const auto& c : cases) {
    write_bytes(file, c.bytes);
    auto store = make_file_credential_backend(file);
    const std::string expected = "credential file " + file.string() + " is damaged: " + c.why +
                                 "; it was left untouched, so repair or remove it to store credentials";

    const Result<void> outcomes[] = {
        [&]() -> Result<void> {
          auto got = store->get("google_api_key");
          return got ? Result<void>{} : got.error();
        }(),
        [&]() -> Result<void> {
          const std::string asked[] = {"google_api_key", "anthropic_api_key"};
          auto got = store->get_many(asked);
          return got ? Result<void>{} : got.error();
        }(),
        store->set("anthropic_api_key", "sk-ant-new"),
        store->remove("openai_api_key"),
        store->check(),
    };
    for (const auto& outcome : outcomes) {
      ASSERT_FALSE(outcome.ok()) << c.name;
      EXPECT_EQ(outcome.error().message, expected) << c.name;
      EXPECT_EQ(outcome.error().message.find("sk-live"), std::string::npos) << c.name;
    }
    EXPECT_EQ(read_bytes(file), c.bytes) << c.name;
  }
}

TEST(FileCredentialBackend, EntriesOfOtherNamesSurviveAWrite) {
  TempDir dir("corvanta-cred");
  const fs::path file = dir.path() / "credentials.json";
  write_bytes(file, R"({"written_by_a_newer_version": "keep me"})");
  ASSERT_TRUE(make_file_credential_backend(file)->set("google_api_key", "AIza").ok());
  const std::string bytes = read_bytes(file);
  EXPECT_NE(bytes.find(R"("written_by_a_newer_version": "keep me")"), std::string::npos) << bytes;
}

TEST(FileCredentialBackend, RefusesASymbolicLink) {
  TempDir dir("corvanta-cred");
  const fs::path target = dir.path() / "elsewhere.json";
  const fs::path file = dir.path() / "credentials.json";
  write_bytes(target, "{}");
  fs::create_symlink(target, file);
  auto set = make_file_credential_backend(file)->set("openai_api_key", "sk-1");
  ASSERT_FALSE(set.ok());
  EXPECT_EQ(set.error().message, "credential file " + file.string() + " is a symbolic link; refusing to follow it");
  EXPECT_EQ(read_bytes(target), "{}");
}

// ------------------------------------------------------------- service ----

struct ServiceFixture : ::testing::Test {
  TempDir dir{"corvanta-cred"};
  fs::path file = dir.path() / "data" / "credentials.json";
  std::shared_ptr<FakeKeyring::State> keyring = std::make_shared<FakeKeyring::State>();
};

TEST_F(ServiceFixture, AHealthyKeyringIsChosenOnceAndUsed) {
  CredentialService service(std::make_unique<FakeKeyring>(keyring), file);
  ASSERT_TRUE(service.set("openai_api_key", "sk-1").ok());
  EXPECT_EQ(*service.get("openai_api_key"), "sk-1");
  ASSERT_TRUE(service.remove("openai_api_key").ok());
  const CredentialStatus status = service.status();
  EXPECT_EQ(status.backend, "secret-service");
  EXPECT_FALSE(status.fallback);
  EXPECT_EQ(status.notice, "");
  EXPECT_EQ(keyring->checks, 1);
  EXPECT_FALSE(fs::exists(file.parent_path()));
}

TEST_F(ServiceFixture, SeveralKeysAreReadAtOnceEachKeyOnce) {
  keyring->entries = {{"openai_api_key", "sk-1"}, {"google_api_key", ""}, {"sync_api_key", "not asked"}};
  CredentialService service(std::make_unique<FakeKeyring>(keyring), file);
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    CredentialValues values;
    int reads;
  };
  const Case cases[] = {
      {"none", {}, {}, 0},
      {"one", {"openai_api_key"}, {{"openai_api_key", "sk-1"}}, 1},
      {"absent and empty are told apart",
       {"google_api_key", "anthropic_api_key"},
       {{"google_api_key", ""}, {"anthropic_api_key", std::nullopt}},
       2},
      {"asked twice, read once",
       {"openai_api_key", "account_session", "openai_api_key"},
       {{"openai_api_key", "sk-1"}, {"account_session", std::nullopt}},
       2},
  };
  for (const Case& c : cases) {
    keyring->reads = 0;
    auto got = service.get_many(c.keys);
    ASSERT_TRUE(got.ok()) << c.name << ": " << got.error().message;
    EXPECT_EQ(*got, c.values) << c.name;
    EXPECT_EQ(keyring->reads, c.reads) << c.name;
  }

  keyring->failing = "could not read openai_api_key from the system keyring: the keyring holding it is locked";
  const std::string asked[] = {"google_api_key", "openai_api_key"};
  auto failed = service.get_many(asked);
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.error().message, keyring->failing);
}

TEST_F(ServiceFixture, AnUnusableKeyringFallsBackToTheFileAndSaysSo) {
  keyring->unhealthy = "the system keyring's default collection is locked";
  CredentialService service(std::make_unique<FakeKeyring>(keyring), file);

  ::testing::internal::CaptureStderr();
  const auto stored = service.set("anthropic_api_key", "sk-ant-secret");
  const std::string logged = ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(stored.ok()) << stored.error().message;

  const std::string notice =
      "No system keyring (Secret Service) is available, so Corvanta keeps your keys in an owner-only file at " +
      file.string() + ".";
  const CredentialStatus status = service.status();
  EXPECT_EQ(status.backend, "file");
  EXPECT_TRUE(status.fallback);
  EXPECT_EQ(status.notice, notice);
  EXPECT_EQ(logged, "Credentials: " + notice + " (the system keyring's default collection is locked)\n");

  EXPECT_TRUE(keyring->entries.empty());
  EXPECT_EQ(*make_file_credential_backend(file)->get("anthropic_api_key"), "sk-ant-secret");
  EXPECT_EQ(*service.get("anthropic_api_key"), "sk-ant-secret");

  // The choice holds for the run, even once the keyring recovers.
  keyring->unhealthy.clear();
  ASSERT_TRUE(service.set("openai_api_key", "sk-2").ok());
  EXPECT_TRUE(keyring->entries.empty());
  EXPECT_EQ(keyring->checks, 1);
}

TEST_F(ServiceFixture, WithoutAnyKeyringTheFileIsUsedWithANotice) {
  CredentialService service(nullptr, file);
  ::testing::internal::CaptureStderr();
  const CredentialStatus status = service.status();
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status.backend, "file");
  EXPECT_TRUE(status.fallback);
  EXPECT_EQ(status.notice, "No system keyring is available, so Corvanta keeps your keys in an owner-only file at " +
                               file.string() + ".");
}

TEST_F(ServiceFixture, AFailingChosenKeyringReportsItsErrorAndNeverSwitches) {
  CredentialService service(std::make_unique<FakeKeyring>(keyring), file);
  ASSERT_TRUE(service.status().backend == "secret-service");
  keyring->failing = "could not store openai_api_key in the system keyring: it did not answer within 20000 ms";

  auto stored = service.set("openai_api_key", "sk-1");
  ASSERT_FALSE(stored.ok());
  EXPECT_EQ(stored.error().message, keyring->failing);
  auto got = service.get("openai_api_key");
  ASSERT_FALSE(got.ok());
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(service.status().backend, "secret-service");
}

TEST_F(ServiceFixture, ValuesThatAreNotTextAreRefusedWithoutQuotingThem) {
  CredentialService service(std::make_unique<FakeKeyring>(keyring), file);
  auto stored = service.set("google_api_key", "AIza\xff\xfe-secret");
  ASSERT_FALSE(stored.ok());
  EXPECT_EQ(stored.error().message, "the value for google_api_key is not valid UTF-8 text");
  EXPECT_TRUE(keyring->entries.empty());
}

TEST_F(ServiceFixture, KeysLeftInTheFileByAnEarlierRunMoveIntoTheKeyring) {
  fs::create_directories(file.parent_path());
  write_bytes(file, R"({"openai_api_key": "sk-from-file", "google_api_key": "AIza-file", "not_a_credential": "x"})");
  keyring->entries["openai_api_key"] = "sk-older";

  CredentialService service(std::make_unique<FakeKeyring>(keyring), file);
  EXPECT_EQ(*service.get("openai_api_key"), "sk-from-file");  // written while the keyring was away: newer
  EXPECT_EQ(*service.get("google_api_key"), "AIza-file");
  EXPECT_FALSE(service.status().fallback);

  auto left = make_file_credential_backend(file);
  EXPECT_EQ(*left->get("openai_api_key"), std::nullopt);
  EXPECT_EQ(*left->get("google_api_key"), std::nullopt);
  EXPECT_NE(read_bytes(file).find("not_a_credential"), std::string::npos);
}

TEST_F(ServiceFixture, KeysStayInTheFileWhenTheKeyringRefusesThem) {
  fs::create_directories(file.parent_path());
  const std::string bytes = R"({"openai_api_key": "sk-from-file"})";
  write_bytes(file, bytes);
  keyring->failing = "could not store openai_api_key in the system keyring: permission denied";

  CredentialService service(std::make_unique<FakeKeyring>(keyring), file);
  ::testing::internal::CaptureStderr();
  const CredentialStatus status = service.status();
  const std::string logged = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status.backend, "secret-service");
  EXPECT_EQ(read_bytes(file), bytes);
  EXPECT_EQ(logged,
            "Credentials: could not move the keys in " + file.string() +
                " into the Secret Service: could not store openai_api_key in the system keyring: permission denied\n");
  EXPECT_EQ(logged.find("sk-from-file"), std::string::npos) << logged;
}

TEST_F(ServiceFixture, OperationsFromManyThreadsNeverOverlap) {
  CredentialService service(std::make_unique<FakeKeyring>(keyring), file);
  std::vector<std::thread> threads;
  threads.reserve(4);
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&service, t] {
      const std::string key(credential_keys()[static_cast<std::size_t>(t)]);
      for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(service.set(key, std::to_string(i)).ok());
        EXPECT_TRUE(service.get(key).ok());
        EXPECT_TRUE(service.get_many(std::span(&key, 1)).ok());
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(keyring->most_in_flight, 1);
  EXPECT_EQ(keyring->checks, 1);
}

}  // namespace
}  // namespace corvanta
