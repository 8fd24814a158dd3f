// Hostile and broken input to the IPC router: every request is answered
// exactly once, with a result or a well-formed error, and nothing crashes.
// Commands really run (scans and chats go to a loopback port with no
// listener), so the bodies see whatever decoding let through.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "http_test_server.hpp"
#include "ipc_router.hpp"
#include "reply_recorder.hpp"
#include "temp_dir.hpp"

namespace corvanta {
namespace {

using nlohmann::json;
using testing::ReplyRecorder;
using testing::TempDir;
using testing::unused_port;

constexpr const char* kOrigin = "corvanta://localhost";

// A router with everything behind it, torn down (pool joined) on destruction.
class Harness {
 public:
  Harness() {
    credentials_ = std::make_unique<CredentialService>(nullptr, dir_.path() / "credentials.json");
    pool_ = std::make_unique<WorkerPool>();
    dispatcher_ = std::make_unique<CommandDispatcher>(ScanOptions{.probes = probes_, .host = "127.0.0.1"},
                                                      ChatOptions{std::chrono::seconds(2)});
    router_ =
        std::make_unique<IpcRouter>(IpcPolicy{{kOrigin}, token_}, *dispatcher_, credentials_.get(), *pool_, *pool_);
  }
  ~Harness() {
    router_.reset();
    dispatcher_.reset();
    pool_.reset();  // joins: every task has answered after this
    credentials_.reset();
  }
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;
  Harness(Harness&&) = delete;
  Harness& operator=(Harness&&) = delete;

  IpcRouter& router() { return *router_; }
  [[nodiscard]] const std::string& token() const { return token_; }
  [[nodiscard]] std::string chat_url() const { return "http://127.0.0.1:" + std::to_string(closed_port_); }
  [[nodiscard]] IpcRequest request(std::string path, std::string body) const {
    return IpcRequest{"POST", std::move(path), kOrigin, token_, std::move(body)};
  }

 private:
  const TempDir dir_{"corvanta-robust"};  // first, so it is removed after everything below
  const int closed_port_ = unused_port();
  const std::vector<ProbeTarget> probes_{{"Nobody", unused_port()}};
  const std::string token_ = make_bridge_token();
  std::unique_ptr<CredentialService> credentials_;
  std::unique_ptr<WorkerPool> pool_;
  std::unique_ptr<CommandDispatcher> dispatcher_;
  std::unique_ptr<IpcRouter> router_;
};

// Problems with one answer, or "" when it is well-formed.
std::string check_answer(const IpcResponse& response) {
  static const std::set<int> kStatuses = {200, 400, 403, 404, 405, 413, 500, 503};
  if (!kStatuses.contains(response.status)) return "unexpected status " + std::to_string(response.status);
  const json body = json::parse(response.body, nullptr, false);
  if (body.is_discarded()) return "answer is not JSON: " + response.body.substr(0, 200);
  if (response.status != 200 && !(body.is_object() && body.contains("error") && body["error"].is_string())) {
    return "error answer without an error text: " + response.body.substr(0, 200);
  }
  return "";
}

// Requests sent together and the answers they got.
struct Batch {
  std::vector<IpcRequest> requests;
  ReplyRecorder recorder;
};

// Sends every request of the batch and waits until each has an answer.
void send(Harness& harness, Batch& batch) {
  for (std::size_t i = 0; i < batch.requests.size(); ++i) {
    harness.router().handle(batch.requests[i], batch.recorder.reply_for(i));
  }
  ASSERT_TRUE(batch.recorder.wait_all()) << "some request was never answered";
}

// Call after the harness is gone, so a late second answer would be seen.
void expect_each_answered_once(const Batch& batch) {
  const auto answers = batch.recorder.answers();
  ASSERT_EQ(answers.size(), batch.requests.size());
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const IpcRequest& request = batch.requests[i];
    const std::string shown_body =
        json(request.body.substr(0, 120)).dump(-1, ' ', true, json::error_handler_t::replace);
    ASSERT_EQ(answers[i].size(), 1U) << "request " << i << " to " << request.path << " body " << shown_body;
    EXPECT_EQ(check_answer(answers[i][0]), "") << "request " << i << " to " << request.path << " body " << shown_body;
  }
}

std::string repeated(const std::string& piece, std::size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(IpcRobustness, MalformedBodiesGetErrorsNotCrashes) {
  auto harness = std::make_unique<Harness>();
  const std::string url = harness->chat_url();
  const std::string megabyte(std::size_t{1024} * 1024, 'a');
  std::vector<std::string> bodies = {
      "not json",
      "{",
      "}",
      "[1,2",
      "\"unterminated",
      "{\"url\":}",
      std::string("nul\0l", 5),
      std::string("{\"url\":\"a\0b\"}", 13),
      R"({"url":"http://127.0.0.1:1\u0000x","model":"m","messages":[]})",
      R"({"url":[],"model":{},"messages":"x","apiKey":1})",
      R"({"url":"u","model":"m","messages":[],"apiKey":{"k":1}})",
      R"({"key":{"a":1},"value":[]})",
      R"({"key":"openai_api_key","value":7})",
      R"({"keys":[null,{},[],"openai_api_key",-0,1e400]})",
      R"({"keys":["openai_api_key","openai_api_key","google_api_key"],"keys":"twice"})",
      R"({"url":"a","url":1})",
      repeated("[", 10000),
      repeated("[", 10000) + repeated("]", 10000),
      repeated("{\"a\":", 10000) + "1" + repeated("}", 10000),
      "{\"messages\":" + repeated("[", 10000) + repeated("]", 10000) + "}",
      json{{"url", url + "/" + megabyte}, {"model", megabyte}, {"messages", json::array({megabyte})}}.dump(),
      json{{"url", url}, {"model", "m"}, {"messages", json::array({megabyte, megabyte})}, {"apiKey", megabyte}}.dump(),
      json{{"key", megabyte}, {"value", megabyte}}.dump(),
      json{{"key", "openai_api_key"}, {"value", megabyte}}.dump(),
      json{{"keys", json(std::size_t{100000}, "openai_api_key")}}.dump(),
      "{\"model\":\"\xFF\xFE\"}",
      "{\"model\":\"\xC0\xAF\"}",
      "{\"model\":\"\xED\xA0\x80\"}",
      "{\"\xF4\x90\x80\x80\":1}",
      R"({"model":"\ud800"})",
      R"({"model":"\udc00\ud800"})",
      "\xEF\xBB\xBF{}",
      R"({"n":1e400})",
      R"({"n":-0,"m":123456789012345678901234567890})",
      R"({"url":")" + url + R"(","model":"m","messages":[],"apiKey":"a\r\nX-Injected: 1"})",
      R"({"url":")" + url + R"(","model":"m\u0000","messages":["\u0000"]})",
      std::string(kMaxIpcBodyBytes + 1, ' '),
  };
  std::mt19937 random(7);  // NOLINT(cert-msc32-c,cert-msc51-cpp): a fixed seed makes a failure repeatable
  for (int i = 0; i < 64; ++i) {
    std::string junk(random() % 4096, '\0');
    for (char& c : junk) c = static_cast<char>(random() & 0xFF);
    bodies.push_back(std::move(junk));
  }

  Batch batch;
  for (const char* path : {"/cmd/chat_local", "/cmd/scan_local_ai", "/credential/set", "/credential/get",
                           "/credential/getMany", "/credential/status"}) {
    for (const std::string& body : bodies) batch.requests.push_back(harness->request(path, body));
  }
  send(*harness, batch);
  harness.reset();
  expect_each_answered_once(batch);
}

// Changes `text` in one of a few ways that tend to find parser and decoder
// faults: bit flips, random bytes, JSON fragments, cuts and repeats.
void mutate(std::string& text, std::mt19937& random) {
  static const std::vector<std::string> kFragments = {"{",
                                                      "}",
                                                      "[",
                                                      "]",
                                                      "\"",
                                                      "\\",
                                                      ":",
                                                      ",",
                                                      "null",
                                                      "true",
                                                      "1e999",
                                                      "-",
                                                      "\xFF",
                                                      "\xC3",
                                                      "",
                                                      "\\u0",
                                                      "\\ud800",
                                                      "\xED\xA0\x80",
                                                      "%",
                                                      "%3A",
                                                      "|",
                                                      ":",
                                                      "/",
                                                      "\r\n",
                                                      "plugin:",
                                                      "scan_local_ai",
                                                      "chat_local",
                                                      "\"url\":",
                                                      "\"key\":",
                                                      "\"keys\":",
                                                      "\"apiKey\":null",
                                                      "\"messages\":[]",
                                                      "\xF0\x9F\x98"};
  auto position = [&](std::size_t size) { return size == 0 ? 0 : static_cast<std::size_t>(random() % (size + 1)); };
  switch (random() % 6) {
    case 0:
      // NOLINTNEXTLINE(bugprone-narrowing-conversions,cppcoreguidelines-narrowing-conversions): flips one bit of a char
      if (!text.empty()) text[random() % text.size()] ^= static_cast<char>(1U << (random() % 8));
      break;
    case 1:
      text.insert(position(text.size()), 1, static_cast<char>(random() & 0xFF));
      break;
    case 2: {
      const std::string& fragment = kFragments[random() % kFragments.size()];
      // The empty fragment stands for one NUL byte.
      text.insert(position(text.size()), fragment.empty() ? std::string(1, '\0') : fragment);
      break;
    }
    case 3:
      if (!text.empty()) {
        const std::size_t from = random() % text.size();
        text.erase(from, 1 + random() % 16);
      }
      break;
    case 4:
      if (!text.empty()) {
        const std::size_t from = random() % text.size();
        const std::string piece = text.substr(from, 1 + random() % 32);
        text.insert(position(text.size()), piece);
      }
      break;
    default:
      text.resize(position(text.size()));
      break;
  }
}

// A random JSON value of any type, a few levels deep at most.
json random_value(std::mt19937& random, int depth = 0) {  // NOLINT(misc-no-recursion): bounded by `depth`
  static const std::vector<std::string> kStrings = {
      "", "m", "http://127.0.0.1:1", "openai_api_key", "ftp://x", "\xE2\x98\x83", "http://[::1", std::string(300, 'k')};
  switch (random() % (depth < 3 ? 8 : 6)) {
    case 0:
      return nullptr;
    case 1:
      return random() % 2 == 0;
    case 2:
      return static_cast<std::int64_t>(random()) - (1LL << 31);
    case 3:
      return static_cast<double>(random()) / 7.0;
    case 4:
      return kStrings[random() % kStrings.size()];
    case 5:
      return json::object();
    case 6: {
      json array = json::array();
      for (unsigned i = random() % 4; i > 0; --i) array.push_back(random_value(random, depth + 1));
      return array;
    }
    default: {
      json object = json::object();
      for (unsigned i = random() % 4; i > 0; --i)
        object[std::string(1, 'k').append(std::to_string(i))] = random_value(random, depth + 1);
      return object;
    }
  }
}

// Changes one member of a JSON body and writes it out again, so that the
// mutated request gets past parsing and reaches argument decoding and the
// command bodies.
void mutate_json(std::string& body, std::mt19937& random) {
  static const std::vector<std::string> kNames = {"url",  "model", "messages", "apiKey", "key",
                                                  "keys", "value", "URL",      ""};
  json value = json::parse(body, nullptr, false);
  if (value.is_discarded()) return;
  if (!value.is_object() || random() % 8 == 0) {
    value = random_value(random);
  } else if (!value.empty() && random() % 3 == 0) {
    auto member = value.begin();
    std::advance(member, static_cast<long>(random() % value.size()));
    value.erase(member);
  } else {
    value[kNames[random() % kNames.size()]] = random_value(random);
  }
  body = value.dump(-1, ' ', false, json::error_handler_t::replace);
}

TEST(IpcRobustness, RandomMutationsOfValidRequestsAreAlwaysAnsweredOnce) {
  auto harness = std::make_unique<Harness>();
  const json messages = json::array({{{"role", "user"}, {"content", "hi ☃"}}});
  const std::vector<IpcRequest> valid = {
      harness->request("/cmd/scan_local_ai", "{}"),
      harness->request("/cmd/scan_local_ai", ""),
      harness->request("/cmd/chat_local",
                       json{{"url", harness->chat_url()}, {"model", "m"}, {"messages", messages}}.dump()),
      harness->request(
          "/cmd/chat_local",
          json{{"url", harness->chat_url() + "/"}, {"model", "m"}, {"messages", messages}, {"apiKey", "sk"}}.dump()),
      harness->request("/credential/get", R"({"key":"openai_api_key"})"),
      harness->request("/credential/getMany", R"({"keys":["openai_api_key","google_api_key"]})"),
      harness->request("/credential/set", R"({"key":"google_api_key","value":"g-1"})"),
      harness->request("/credential/delete", R"({"key":"google_api_key"})"),
      harness->request("/credential/status", "{}"),
  };

  std::mt19937 random(20240611);  // NOLINT(cert-msc32-c,cert-msc51-cpp): a fixed seed makes a failure repeatable
  constexpr int kIterations = 2000;
  constexpr int kBatchSize = 50;
  std::vector<std::unique_ptr<Batch>> batches;
  for (int b = 0; b < kIterations / kBatchSize; ++b) {
    auto& batch = *batches.emplace_back(std::make_unique<Batch>());
    for (int i = 0; i < kBatchSize; ++i) {
      IpcRequest request = valid[random() % valid.size()];
      const int mutations = 1 + static_cast<int>(random() % 4);
      for (int m = 0; m < mutations; ++m) {
        const unsigned target = random() % 80;
        if (target < 40) {
          mutate_json(request.body, random);
        } else if (target < 66) {
          mutate(request.body, random);
        } else if (target < 75) {
          mutate(request.path, random);
        } else if (target < 77) {
          std::string origin = request.origin.value_or("");
          mutate(origin, random);
          request.origin = origin;
        } else if (target < 79) {
          std::string token = request.token.value_or("");
          mutate(token, random);
          request.token = token;
        } else {
          mutate(request.method, random);
        }
      }
      batch.requests.push_back(std::move(request));
    }
    send(*harness, batch);
    if (::testing::Test::HasFatalFailure()) return;
  }
  harness.reset();
  for (const auto& batch : batches) expect_each_answered_once(*batch);
}

}  // namespace
}  // namespace corvanta
