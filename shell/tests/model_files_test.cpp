// Model files against a real loopback download host: whole downloads,
// resumes with a range request, hosts that ignore ranges or answer with
// errors and web pages, the SHA-256 check, cancelling, space, deletion, the
// list's states, added GGUF files and which ids are ever served.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "file_digest.hpp"
#include "http_test_server.hpp"
#include "ipc_harness.hpp"
#include "model_catalogue.hpp"
#include "model_files.hpp"
#include "model_routes.hpp"
#include "reply_recorder.hpp"
#include "temp_dir.hpp"

namespace corvanta {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::HttpTestServer;
using testing::ScriptedResponse;
using testing::TempDir;

// A small file that passes the shell's GGUF checks: magic, version 3, no
// tensors or metadata, then random bytes.
std::string fake_gguf(std::size_t size = 300 * 1024, unsigned seed = 7) {
  std::string bytes("GGUF\x03\x00\x00\x00", 8);
  bytes.append(16, '\0');
  std::mt19937 random(seed);
  while (bytes.size() < size) bytes.push_back(static_cast<char>(random() & 0xFF));
  return bytes;
}

void write_file(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string sha_of(const std::string& bytes, const TempDir& dir) {
  const fs::path scratch = dir.path() / "digest-input";
  write_file(scratch, bytes);
  auto digest = sha256_of_file(scratch);
  fs::remove(scratch);
  return digest ? *digest : std::string();
}

struct Recorder final : DownloadObserver {
  bool started() override {
    ++starts;
    return true;
  }
  bool progress(const DownloadProgress& progress) override {
    last = progress;
    ++updates;
    if (cancel_after_first != nullptr && progress.bytes > 0) *cancel_after_first = true;
    return true;
  }
  bool verifying() override {
    ++verifications;
    return true;
  }
  int starts = 0;
  int updates = 0;
  int verifications = 0;
  DownloadProgress last;
  std::atomic<bool>* cancel_after_first = nullptr;
};

class ModelFilesTest : public ::testing::Test {
 protected:
  ModelFilesTest() : body(fake_gguf()) {}

  // A catalogue with model "tiny" at `path` on the loopback host.
  ModelFiles files(const std::string& path = "/tiny.gguf", std::string sha = {}, ModelFilesOptions options = {}) {
    ModelCatalogue catalogue;
    catalogue.download_hosts = {"huggingface.co"};
    catalogue.models.push_back({"tiny", "Tiny Model", server.url() + path, body.size(),
                                sha.empty() ? sha_of(body, dir) : sha, "Apache-2.0", 1000});
    options.allow_loopback = true;
    if (!options.free_space) options.free_space = [](const fs::path&) -> Result<std::uint64_t> { return 1ULL << 40; };
    if (!resume_within_download) options.resumes = 0;  // so a drop shows as the failure it is
    return ModelFiles(folder(), std::move(catalogue), std::move(options));
  }
  fs::path folder() const { return dir.path() / "models"; }
  fs::path whole() const { return folder() / "tiny.gguf"; }
  fs::path part() const { return folder() / "tiny.gguf.part"; }

  static std::string state_of(ModelFiles& models, const std::string& id) {
    auto listed = models.list();
    const auto& list = std::get<json>(listed);
    for (const auto& model : list["models"]) {
      if (model["id"] == id)
        return model["state"].get<std::string>() + ":" + std::to_string(model["bytes"].get<std::uint64_t>());
    }
    return "missing";
  }

  bool resume_within_download = false;
  TempDir dir{"corvanta-models"};
  HttpTestServer server;
  std::string body;
};

TEST(ModelCatalogueTest, TheBuiltInCatalogueIsWellFormed) {
  std::ifstream in(CORVANTA_MODELS_JSON, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto parsed = parse_catalogue(text);
  ASSERT_TRUE(parsed.ok()) << parsed.error().message;
  EXPECT_FALSE(parsed->models.empty());
  EXPECT_EQ(built_in_catalogue().models.size(), parsed->models.size());
}

TEST(ModelCatalogueTest, RefusesMalformedCatalogues) {
  const std::string sha(64, 'a');
  auto catalogue = [&](const json& model) {
    return json{{"downloadHosts", {"huggingface.co"}}, {"models", {model}}}.dump();
  };
  const json good{{"id", "m"},         {"name", "M"},   {"url", "https://huggingface.co/m.gguf"},
                  {"bytes", 10},       {"sha256", sha}, {"licence", "Apache-2.0"},
                  {"memoryBytes", 100}};
  ASSERT_TRUE(parse_catalogue(catalogue(good)).ok());
  const std::vector<std::pair<json, std::string>> cases = {
      {{{"sha256", std::string(63, 'a')}}, "sha256"},
      {{{"sha256", std::string(64, 'A')}}, "sha256"},
      {{{"url", "http://huggingface.co/m.gguf"}}, "url"},
      {{{"url", "https://example.com/m.gguf"}}, "url"},
      {{{"url", "https://huggingface.co@example.com/m.gguf"}}, "url"},
      {{{"url", "http://127.0.0.1:8080/m.gguf"}}, "url"},
      {{{"bytes", 0}}, "bytes"},
      {{{"bytes", -5}}, "bytes"},
      {{{"memoryBytes", 0}}, "memoryBytes"},
      {{{"id", "../m"}}, "id"},
      {{{"name", ""}}, "name"},
  };
  for (const auto& [change, named] : cases) {
    json model = good;
    model.update(change);
    auto parsed = parse_catalogue(catalogue(model));
    ASSERT_FALSE(parsed.ok()) << change.dump();
    EXPECT_NE(parsed.error().message.find(named), std::string::npos) << parsed.error().message;
  }
  const auto twice = json{{"downloadHosts", {"huggingface.co"}}, {"models", {good, good}}}.dump();
  EXPECT_FALSE(parse_catalogue(twice).ok());
  // Test builds take loopback addresses.
  json loopback = good;
  loopback["url"] = "http://127.0.0.1:8080/m.gguf";
  EXPECT_TRUE(parse_catalogue(catalogue(loopback), {.allow_loopback = true}).ok());
}

TEST(FileDigestTest, MatchesTheKnownDigestOfAbc) {
  TempDir dir("corvanta-digest");
  write_file(dir.path() / "abc", "abc");
  auto digest = sha256_of_file(dir.path() / "abc");
  ASSERT_TRUE(digest.ok());
  EXPECT_EQ(*digest, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(ModelFilesTest, DownloadsAWholeFileVerifiesItAndKeepsItOwnerOnly) {
  server.on("/tiny.gguf", {.body = body});
  auto models = files();
  EXPECT_EQ(state_of(models, "tiny"), "absent:0");
  Recorder recorder;
  const auto failure = models.download("tiny", nullptr, recorder);
  ASSERT_FALSE(failure) << failure->message;
  EXPECT_EQ(read_file(whole()), body);
  EXPECT_FALSE(fs::exists(part()));
  EXPECT_EQ(testing::mode_of(folder()), 0700U);
  EXPECT_EQ(testing::mode_of(whole()), 0600U);
  EXPECT_EQ(recorder.starts, 1);
  EXPECT_EQ(recorder.verifications, 1);
  EXPECT_EQ(recorder.last.bytes, body.size());
  EXPECT_EQ(recorder.last.total, body.size());
  EXPECT_EQ(state_of(models, "tiny"), "ready:" + std::to_string(body.size()));
  EXPECT_EQ(models.ready_file("tiny"), whole());
  EXPECT_TRUE(server.requests().at(0).header_values("Range").empty());
}

TEST_F(ModelFilesTest, ResumesWithARangeRequestAfterADroppedConnection) {
  const std::size_t half = body.size() / 2;
  // The first answer promises the whole file and breaks off halfway.
  server.on("/tiny.gguf", {.raw = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                                  std::to_string(body.size()) + "\r\n\r\n" + body.substr(0, half)});
  auto models = files();
  Recorder first;
  const auto dropped = models.download("tiny", nullptr, first);
  ASSERT_TRUE(dropped);
  EXPECT_NE(dropped->message.find("continues"), std::string::npos) << dropped->message;
  EXPECT_EQ(read_file(part()), body.substr(0, half));
  EXPECT_EQ(state_of(models, "tiny"), "partial:" + std::to_string(half));
  EXPECT_FALSE(models.ready_file("tiny"));

  // The next download (as after a restart) asks for the rest only.
  server.on("/tiny.gguf",
            {.status = 206,
             .headers = {{"Content-Range", "bytes " + std::to_string(half) + "-" + std::to_string(body.size() - 1) +
                                               "/" + std::to_string(body.size())}},
             .body = body.substr(half)});
  Recorder second;
  const auto failure = models.download("tiny", nullptr, second);
  ASSERT_FALSE(failure) << failure->message;
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 2U);
  EXPECT_EQ(requests[1].header_values("Range"), std::vector<std::string>{"bytes=" + std::to_string(half) + "-"});
  EXPECT_EQ(read_file(whole()), body);
}

TEST_F(ModelFilesTest, ResumesWithinOneDownloadWhenTheConnectionDrops) {
  const std::size_t half = body.size() / 3;
  ScriptedResponse rest{
      .status = 206,
      .headers = {{"Content-Range", "bytes " + std::to_string(half) + "-" + std::to_string(body.size() - 1) + "/" +
                                        std::to_string(body.size())}},
      .body = body.substr(half)};
  server.on("/tiny.gguf", {.before_answer = [this, rest] { server.on("/tiny.gguf", rest); },
                           .raw = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
                                  body.substr(0, half)});
  resume_within_download = true;
  auto models = files();
  Recorder recorder;
  const auto failure = models.download("tiny", nullptr, recorder);
  ASSERT_FALSE(failure) << failure->message;
  EXPECT_EQ(recorder.starts, 1);
  ASSERT_EQ(server.requests().size(), 2U);
  EXPECT_EQ(server.requests()[1].header_values("Range"),
            std::vector<std::string>{"bytes=" + std::to_string(half) + "-"});
  EXPECT_EQ(read_file(whole()), body);
}

TEST_F(ModelFilesTest, StartsAgainFromZeroWhenTheHostIgnoresTheRange) {
  fs::create_directories(folder());
  write_file(part(), std::string(1000, 'x'));  // not even the file's bytes
  server.on("/tiny.gguf", {.body = body});
  auto models = files();
  Recorder recorder;
  const auto failure = models.download("tiny", nullptr, recorder);
  ASSERT_FALSE(failure) << failure->message;
  EXPECT_EQ(server.requests().at(0).header_values("Range"), std::vector<std::string>{"bytes=1000-"});
  EXPECT_EQ(read_file(whole()), body);
}

TEST_F(ModelFilesTest, AFileThatDoesNotMatchItsDigestIsDeleted) {
  server.on("/tiny.gguf", {.body = body});
  auto models = files("/tiny.gguf", std::string(64, '0'));
  Recorder recorder;
  const auto failure = models.download("tiny", nullptr, recorder);
  ASSERT_TRUE(failure);
  EXPECT_NE(failure->message.find("SHA-256"), std::string::npos);
  EXPECT_NE(failure->message.find("deleted"), std::string::npos);
  EXPECT_FALSE(fs::exists(part()));
  EXPECT_FALSE(fs::exists(whole()));
  EXPECT_EQ(state_of(models, "tiny"), "absent:0");
}

TEST_F(ModelFilesTest, CancellingKeepsThePartFile) {
  const std::size_t half = body.size() / 2;
  server.on("/tiny.gguf", {.raw = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
                                  body.substr(0, half),
                           .hold_open = true});
  ModelFilesOptions options;
  options.progress_interval = std::chrono::milliseconds(0);
  auto models = files("/tiny.gguf", {}, std::move(options));
  std::atomic<bool> cancel{false};
  Recorder recorder;
  recorder.cancel_after_first = &cancel;
  const auto failure = models.download("tiny", &cancel, recorder);
  ASSERT_TRUE(failure);
  EXPECT_NE(failure->message.find("stopped"), std::string::npos) << failure->message;
  EXPECT_TRUE(fs::exists(part()));
  EXPECT_GT(fs::file_size(part()), 0U);
  EXPECT_FALSE(fs::exists(whole()));
  EXPECT_EQ(state_of(models, "tiny").substr(0, 8), "partial:");
}

TEST_F(ModelFilesTest, RefusesErrorStatusesWebPagesAndRedirectsOffTheAllowlist) {
  server.on("/missing.gguf", {.status = 404, .body = "Entry not found"});
  server.on("/page.gguf", {.headers = {{"Content-Type", "text/html; charset=utf-8"}}, .body = "<html>login</html>"});
  server.on("/away.gguf",
            {.status = 302, .headers = {{"Location", "http://localhost:" + std::to_string(server.port()) + "/x"}}});
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/missing.gguf", "answered HTTP 404"},
      {"/page.gguf", "web page"},
      {"/away.gguf", "not an allowed download host"},
  };
  for (const auto& [path, expected] : cases) {
    auto models = files(path);
    Recorder recorder;
    const auto failure = models.download("tiny", nullptr, recorder);
    ASSERT_TRUE(failure) << path;
    EXPECT_NE(failure->message.find(expected), std::string::npos) << failure->message;
    EXPECT_EQ(recorder.starts, 0) << path;
    EXPECT_FALSE(models.ready_file("tiny")) << path;
    EXPECT_NE(state_of(models, "tiny").substr(0, 5), "ready") << path;
  }
}

TEST_F(ModelFilesTest, FollowsARedirectOnAnAllowedHost) {
  server.on("/moved.gguf", {.status = 302, .headers = {{"Location", server.url() + "/tiny.gguf"}}});
  server.on("/tiny.gguf", {.body = body});
  auto models = files("/moved.gguf");
  Recorder recorder;
  const auto failure = models.download("tiny", nullptr, recorder);
  ASSERT_FALSE(failure) << failure->message;
  EXPECT_EQ(read_file(whole()), body);
}

TEST_F(ModelFilesTest, RefusesUpFrontWhenTheDiskLacksTheSpace) {
  server.on("/tiny.gguf", {.body = body});
  ModelFilesOptions options;
  options.free_space = [](const fs::path&) -> Result<std::uint64_t> { return 1000; };
  auto models = files("/tiny.gguf", {}, std::move(options));
  Recorder recorder;
  const auto failure = models.download("tiny", nullptr, recorder);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->status, 507);
  EXPECT_NE(failure->message.find("Not enough disk space"), std::string::npos) << failure->message;
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(ModelFilesTest, AFullDiskMidDownloadFailsClearlyAndLeavesNothingReady) {
  server.on("/tiny.gguf", {.body = body});
  fs::create_directories(folder());
  fs::create_symlink("/dev/full", part());  // every write fails with ENOSPC, as on a full disk
  auto models = files();
  Recorder recorder;
  const auto failure = models.download("tiny", nullptr, recorder);
  ASSERT_TRUE(failure);
  EXPECT_NE(failure->message.find("The disk is full"), std::string::npos) << failure->message;
  EXPECT_FALSE(fs::exists(whole()));
  EXPECT_FALSE(models.ready_file("tiny"));
}

TEST_F(ModelFilesTest, OneDownloadPerModelAtATime) {
  ScriptedResponse held{.raw = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\nGGUF",
                        .hold_open = true};
  server.on("/tiny.gguf", held);
  ModelFilesOptions options;
  options.progress_interval = std::chrono::milliseconds(0);
  auto models = files("/tiny.gguf", {}, std::move(options));
  std::atomic<bool> cancel{false};
  testing::Signal receiving;
  struct Waiting final : DownloadObserver {
    testing::Signal* receiving = nullptr;
    bool started() override { return true; }
    bool progress(const DownloadProgress& progress) override {
      if (progress.bytes > 0) receiving->notify();
      return true;
    }
    bool verifying() override { return true; }
  } first;
  first.receiving = &receiving;
  std::optional<ModelFailure> first_outcome;
  std::thread running([&] { first_outcome = models.download("tiny", &cancel, first); });
  ASSERT_TRUE(receiving.wait());
  Recorder second;
  const auto refused = models.download("tiny", nullptr, second);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 409);
  EXPECT_EQ(refused->message, "Tiny Model is already downloading");
  const auto not_deleted = models.remove("tiny");
  EXPECT_TRUE(std::holds_alternative<ModelFailure>(not_deleted));
  cancel = true;
  running.join();
  EXPECT_TRUE(first_outcome.has_value());
  EXPECT_TRUE(fs::exists(part()));
}

TEST_F(ModelFilesTest, DeletesTheFileAndItsPart) {
  server.on("/tiny.gguf", {.body = body});
  auto models = files();
  Recorder recorder;
  ASSERT_FALSE(models.download("tiny", nullptr, recorder));
  write_file(part(), "left over");
  const auto removed = models.remove("tiny");
  ASSERT_TRUE(std::holds_alternative<bool>(removed));
  EXPECT_TRUE(std::get<bool>(removed));
  EXPECT_FALSE(fs::exists(whole()));
  EXPECT_FALSE(fs::exists(part()));
  EXPECT_EQ(state_of(models, "tiny"), "absent:0");
  EXPECT_FALSE(std::get<bool>(models.remove("tiny")));
  EXPECT_FALSE(models.download("unknown", nullptr, recorder) == std::nullopt);
}

TEST_F(ModelFilesTest, AWholeFileOfTheWrongSizeIsNotReady) {
  fs::create_directories(folder());
  write_file(whole(), body.substr(1));
  auto models = files();
  EXPECT_EQ(state_of(models, "tiny"), "absent:0");
  EXPECT_FALSE(models.ready_file("tiny"));
}

TEST_F(ModelFilesTest, AddsGgufFilesOnlyAndListsVanishedOnesAsAbsent) {
  auto models = files();
  const fs::path own = dir.path() / "My Model.gguf";
  write_file(own, fake_gguf(4096));
  const fs::path other_dir = dir.path() / "other";
  fs::create_directories(other_dir);
  write_file(other_dir / "My Model.gguf", fake_gguf(4096, 9));

  const std::vector<std::pair<std::string, std::string>> refused = {
      {"not.gguf", "PK\x03\x04 a zip file, not a model at all"},
      {"short.gguf", "GGUF"},
      {"old.gguf", std::string("GGUF\x01\x00\x00\x00", 8) + std::string(16, '\0')},
  };
  for (const auto& [name, bytes] : refused) {
    write_file(dir.path() / name, bytes);
    const auto added = models.add(dir.path() / name);
    ASSERT_TRUE(std::holds_alternative<ModelFailure>(added)) << name;
    EXPECT_NE(std::get<ModelFailure>(added).message.find(name), std::string::npos);
  }

  const auto first = models.add(own);
  ASSERT_TRUE(std::holds_alternative<AddedModel>(first));
  EXPECT_EQ(std::get<AddedModel>(first).id, "My-Model");
  EXPECT_EQ(std::get<AddedModel>(first).bytes, 4096U);
  EXPECT_EQ(std::get<AddedModel>(models.add(own)).id, "My-Model");  // the same file again
  EXPECT_EQ(std::get<AddedModel>(models.add(other_dir / "My Model.gguf")).id, "My-Model-2");
  EXPECT_EQ(testing::mode_of(folder() / "added.json"), 0600U);
  EXPECT_EQ(state_of(models, "My-Model"), "ready:4096");
  EXPECT_EQ(models.ready_file("My-Model"), fs::canonical(own));

  fs::remove(own);
  EXPECT_EQ(state_of(models, "My-Model"), "absent:0");
  EXPECT_FALSE(models.ready_file("My-Model"));
  EXPECT_TRUE(std::get<bool>(models.remove("My-Model")));
  EXPECT_EQ(state_of(models, "My-Model"), "missing");
}

TEST_F(ModelFilesTest, ServesOnlyReadyFilesByTheirId) {
  server.on("/tiny.gguf", {.body = body});
  auto models = files();
  Recorder recorder;
  ASSERT_FALSE(models.download("tiny", nullptr, recorder));
  write_file(dir.path() / "x", "secret");
  write_file(folder() / "x.gguf", fake_gguf(1024));
  for (const std::string id : {"../x", "../models/tiny", "tiny.gguf", "/etc/passwd", "x", "", "tiny/"}) {
    EXPECT_FALSE(models.ready_file(id)) << id;
  }
  EXPECT_TRUE(models.ready_file("tiny"));
}

// What a streamed answer wrote, for a test to wait on.
struct StreamRecord {
  std::mutex mutex;
  std::condition_variable changed;
  std::string text;
  bool ended = false;

  bool wait_for(const std::function<bool()>& seen) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(20), seen);
  }
};

class RecordingSink final : public PieceSink {
 public:
  explicit RecordingSink(std::shared_ptr<StreamRecord> record) : record_(std::move(record)) {}
  ~RecordingSink() override {
    const std::lock_guard lock(record_->mutex);
    record_->ended = true;
    record_->changed.notify_all();
  }
  bool write(std::string_view piece) override {
    const std::lock_guard lock(record_->mutex);
    record_->text.append(piece);
    record_->changed.notify_all();
    return true;
  }

 private:
  std::shared_ptr<StreamRecord> record_;
};

class ModelRoutesTest : public ModelFilesTest {
 protected:
  // Sends model/<op> with `args`; a stream it opens is recorded in `stream`.
  void send(const std::string& op, const json& args, testing::ReplyRecorder& replies, std::size_t id) {
    harness.router().handle(harness.request("/model/" + op, args.dump()), replies.reply_for(id),
                            [record = stream](const std::string& type) -> std::unique_ptr<PieceSink> {
                              EXPECT_EQ(type, "text/event-stream");
                              return std::make_unique<RecordingSink>(record);
                            });
  }

  testing::IpcHarness harness;
  WorkerPool pool{4};
  std::shared_ptr<StreamRecord> stream = std::make_shared<StreamRecord>();
};

TEST_F(ModelRoutesTest, ADownloadStreamsProgressVerifyingAndDone) {
  server.on("/tiny.gguf", {.body = body});
  auto models = files();
  harness.router().add_streaming_route("/model/",
                                       make_model_routes(models, pool, harness.dispatcher().cancellations(), {}));
  testing::ReplyRecorder replies;
  send("download", {{"id", "nope"}, {"callId", "c0"}}, replies, 0);
  ASSERT_TRUE(replies.wait_all());
  EXPECT_EQ(replies.answers()[0][0].status, 404);
  EXPECT_EQ(testing::error_of(replies.answers()[0][0]), "No model `nope` in the catalogue");

  send("download", {{"id", "tiny"}, {"callId", "c1"}}, replies, 1);
  ASSERT_TRUE(stream->wait_for([this] { return stream->ended; }));
  pool.shutdown();
  const std::string total = std::to_string(body.size());
  EXPECT_NE(stream->text.find("data: {\"bytes\":" + total + ",\"bytesPerSecond\":"), std::string::npos) << stream->text;
  EXPECT_NE(stream->text.find("\"total\":" + total + "}\n\n"), std::string::npos) << stream->text;
  const auto verifying = stream->text.find("event: verifying\ndata: {}\n\n");
  ASSERT_NE(verifying, std::string::npos);
  EXPECT_TRUE(stream->text.ends_with("event: done\ndata: {\"state\":\"ready\"}\n\n")) << stream->text;
  EXPECT_EQ(replies.answers()[1].size(), 0U);  // answered through the stream only
}

TEST_F(ModelRoutesTest, CallCancelStopsARunningDownloadAndKeepsThePart) {
  server.on("/tiny.gguf", {.raw = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
                                  body.substr(0, body.size() / 2),
                           .hold_open = true});
  auto models = files();
  harness.router().add_streaming_route("/model/",
                                       make_model_routes(models, pool, harness.dispatcher().cancellations(), {}));
  testing::ReplyRecorder replies;
  send("download", {{"id", "tiny"}, {"callId", "c2"}}, replies, 0);
  ASSERT_TRUE(stream->wait_for([this] { return stream->text.find("data: ") != std::string::npos; }));
  const auto cancelled = harness.call("/call/cancel", R"({"callId":"c2"})");
  EXPECT_EQ(cancelled.body, R"({"cancelled":true})");
  ASSERT_TRUE(stream->wait_for([this] { return stream->ended; }));
  EXPECT_NE(stream->text.find("event: corvanta-transport-error\ndata: {\"error\":\"The download of Tiny Model was "
                              "stopped"),
            std::string::npos)
      << stream->text;
  EXPECT_TRUE(fs::exists(part()));
  EXPECT_FALSE(fs::exists(whole()));
}

}  // namespace
}  // namespace corvanta
