// The local AI commands against real HTTP servers on the loopback interface:
// what goes on the wire, and how every kind of answer comes back, whole or
// streamed piece by piece.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "http_client.hpp"
#include "http_test_server.hpp"
#include "ipc_harness.hpp"
#include "local_ai.hpp"

namespace corvanta {
namespace {

using nlohmann::json;
using testing::HttpTestServer;
using testing::IpcHarness;
using testing::ScriptedResponse;
using testing::Signal;
using testing::unused_port;

// Where the server (or another probe's server) answers, the time-out never
// runs out, however busy the machine. Where a call must time out, the part
// the server does send still has seconds to arrive.
constexpr std::chrono::milliseconds kAnswerTimeout{std::chrono::seconds(10)};
constexpr std::chrono::milliseconds kGiveUpTimeout{std::chrono::seconds(2)};

std::string localhost_url(int port) { return "http://localhost:" + std::to_string(port); }

ScriptedResponse json_answer(const std::string& body) {
  return ScriptedResponse{.status = 200, .headers = {{"Content-Type", "application/json"}}, .body = body};
}

std::vector<std::string> header_names(const testing::RecordedRequest& request) {
  std::vector<std::string> names;
  for (const auto& [name, value] : request.headers) names.push_back(name);
  return names;
}

// ---------------------------------------------------------------- scan

TEST(ScanLocalAi, AnswersAnEmptyArrayWhenNothingListens) {
  const std::vector<ProbeTarget> probes = {{"A", unused_port()}, {"B", unused_port()}};
  const auto result = scan_local_ai({.probes = probes, .timeout = kAnswerTimeout});
  ASSERT_TRUE(result.ok()) << result.error().message;
  EXPECT_EQ(result->dump(), "[]");
}

TEST(ScanLocalAi, KeepsOnlyServersThatListModelNames) {
  struct Case {
    const char* name;
    int status;
    std::string body;
    json expected_models;  // null: the server is left out
  };
  const Case cases[] = {
      {"ids", 200, R"({"data":[{"id":"llama3"},{"id":"qwen"}]})", {"llama3", "qwen"}},
      {"names only", 200, R"({"data":[{"name":"phi"},{"name":"mistral"}]})", {"phi", "mistral"}},
      {"empty data", 200, R"({"data":[]})", nullptr},
      {"numeric ids", 200, R"({"data":[{"id":1},{"id":2}]})", nullptr},
      // A present `id` wins even when it is not a string: that element is skipped.
      {"mixed elements",
       200,
       R"({"data":[{"id":"a"},{"id":5,"name":"b"},{"name":"c"},"d",{"name":7},{"id":null,"name":"e"},{"id":"f","name":"x"}]})",
       {"a", "c", "f"}},
      {"data not an array", 200, R"({"data":{"id":"a"}})", nullptr},
      {"no data", 200, R"({"models":[{"id":"a"}]})", nullptr},
      {"top-level array", 200, R"([{"id":"a"}])", nullptr},
      {"not JSON", 200, "<html>Ollama is running</html>", nullptr},
      {"truncated JSON", 200, R"({"data":[{"id":"a"})", nullptr},
      {"error status", 500, R"({"data":[{"id":"a"}]})", nullptr},
      {"no content", 204, "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HttpTestServer server;
    server.on("/v1/models", ScriptedResponse{.status = c.status, .body = c.body});
    const std::vector<ProbeTarget> probes = {{"Probe", server.port()}};
    const auto result = scan_local_ai({.probes = probes, .timeout = std::chrono::seconds(5)});
    ASSERT_TRUE(result.ok()) << result.error().message;
    if (c.expected_models.is_null()) {
      EXPECT_EQ(*result, json::array());
    } else {
      ASSERT_EQ(result->size(), 1U) << result->dump();
      EXPECT_EQ((*result)[0]["models"], c.expected_models);
    }
    ASSERT_EQ(server.requests().size(), 1U);
  }
}

TEST(ScanLocalAi, ProbesSendAPlainGetWithOnlyTheDefaultHeader) {
  HttpTestServer server;
  server.on("/v1/models", json_answer(R"({"data":[{"id":"m"}]})"));
  const std::vector<ProbeTarget> probes = {{"Probe", server.port()}};
  ASSERT_TRUE(scan_local_ai({.probes = probes}).ok());
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1U);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[0].target, "/v1/models");
  EXPECT_EQ(header_names(requests[0]), (std::vector<std::string>{"Host", "Accept"}));
  EXPECT_EQ(requests[0].header_values("Accept"), std::vector<std::string>{"*/*"});
  EXPECT_EQ(requests[0].body, "");
}

TEST(ScanLocalAi, ListsServersInProbeOrderWithSortedMembers) {
  HttpTestServer first;
  HttpTestServer fourth;
  // Answers in the opposite order of the table must not reorder the result.
  first.on("/v1/models", json_answer(R"({"object":"list","data":[{"id":"llama3:8b"},{"id":"phi3"}]})"));
  fourth.on("/v1/models", json_answer(R"({"data":[{"id":"Qwen/Qwen2-7B","object":"model"}]})"));
  const std::vector<ProbeTarget> probes = {
      {"Ollama", first.port()},
      {"LM Studio", unused_port()},
      {"LocalAI", unused_port()},
      {"vLLM", fourth.port()},
      {"text-generation-webui", unused_port()},
  };
  const auto result = scan_local_ai({.probes = probes});
  ASSERT_TRUE(result.ok()) << result.error().message;
  const std::string p1 = std::to_string(first.port());
  const std::string p4 = std::to_string(fourth.port());
  EXPECT_EQ(result->dump(), R"([{"models":["llama3:8b","phi3"],"name":"Ollama","port":)" + p1 +
                                R"(,"url":"http://localhost:)" + p1 +
                                R"("},{"models":["Qwen/Qwen2-7B"],"name":"vLLM","port":)" + p4 +
                                R"(,"url":"http://localhost:)" + p4 + R"("}])");
}

TEST(ScanLocalAi, SkipsAListenerThatNeverAnswersAndGoesOn) {
  HttpTestServer silent;
  silent.otherwise(ScriptedResponse{.never_answer = true});
  HttpTestServer answering;
  answering.on("/v1/models", json_answer(R"({"data":[{"id":"m"}]})"));
  const std::vector<ProbeTarget> probes = {{"Silent", silent.port()}, {"Answering", answering.port()}};
  const auto result = scan_local_ai({.probes = probes, .timeout = kGiveUpTimeout});
  ASSERT_TRUE(result.ok()) << result.error().message;
  ASSERT_EQ(result->size(), 1U) << result->dump();
  EXPECT_EQ((*result)[0]["name"], "Answering");
  EXPECT_EQ(silent.requests().size(), 1U);
}

TEST(ScanLocalAi, DefaultTimeoutEndsAProbeOfASilentListener) {
  HttpTestServer silent;
  silent.otherwise(ScriptedResponse{.never_answer = true});
  const std::vector<ProbeTarget> probes = {{"Silent", silent.port()}};
  const auto result = scan_local_ai({.probes = probes});  // the real 3 s
  ASSERT_TRUE(result.ok()) << result.error().message;
  EXPECT_EQ(*result, json::array());
}

TEST(ScanLocalAi, DefaultProbeTableIsTheFiveWellKnownServers) {
  const auto table = default_probe_table();
  std::vector<std::pair<std::string, int>> rows;
  for (const auto& probe : table) rows.emplace_back(probe.name, probe.port);
  EXPECT_EQ(
      rows,
      (std::vector<std::pair<std::string, int>>{
          {"Ollama", 11434}, {"LM Studio", 1234}, {"LocalAI", 8080}, {"vLLM", 8000}, {"text-generation-webui", 5000}}));
}

// ---------------------------------------------------------------- chat

ChatLocalArgs chat_args(const std::string& url) {
  return ChatLocalArgs{url, "llama3", json::array({{{"role", "user"}, {"content", "hi"}}}), std::nullopt};
}

TEST(ChatLocal, SendsTheRequestBodyAndHeadersExactly) {
  HttpTestServer server;
  const std::string reply =
      R"({"choices":[{"message":{"role":"assistant","content":"hello"}}],"id":"x","usage":{"total_tokens":3}})";
  server.on("/v1/chat/completions", json_answer(reply));
  ChatLocalArgs args = chat_args(localhost_url(server.port()));
  args.messages = json::parse(R"([{"role":"system","content":"be brief"},{"role":"user","content":"hi ☃"},7,null])");
  args.api_key = "sk-local";

  const auto result = chat_local(args);
  ASSERT_TRUE(result.ok()) << result.error().message;
  EXPECT_EQ(*result, json::parse(reply));

  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1U);
  const auto& request = requests[0];
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/v1/chat/completions");
  EXPECT_EQ(
      request.body,
      R"({"max_tokens":4096,"messages":[{"content":"be brief","role":"system"},{"content":"hi ☃","role":"user"},7,null],)"
      R"("model":"llama3","temperature":0.7})");
  EXPECT_EQ(header_names(request),
            (std::vector<std::string>{"Host", "Content-Type", "Authorization", "Accept", "Content-Length"}))
      << request.raw_head;
  EXPECT_EQ(request.header_values("Content-Type"), std::vector<std::string>{"application/json"});
  EXPECT_EQ(request.header_values("Authorization"), std::vector<std::string>{"Bearer sk-local"});
  EXPECT_EQ(request.header_values("Accept"), std::vector<std::string>{"*/*"});
  EXPECT_EQ(request.header_values("Content-Length"), std::vector<std::string>{std::to_string(request.body.size())});
}

TEST(ChatLocal, LargeConversationsGoInOneRequestWithoutExpect) {
  // libcurl would ask for "100-continue" on large bodies and stall for a
  // second on servers that do not answer it.
  HttpTestServer server;
  server.on("/v1/chat/completions", json_answer("{}"));
  ChatLocalArgs args = chat_args(localhost_url(server.port()));
  args.messages = json::array({{{"role", "user"}, {"content", std::string(2 * 1024 * 1024, 'x')}}});
  ASSERT_TRUE(chat_local(args).ok());
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1U);
  EXPECT_TRUE(requests[0].header_values("Expect").empty()) << requests[0].raw_head;
  EXPECT_TRUE(requests[0].header_values("Transfer-Encoding").empty()) << requests[0].raw_head;
  EXPECT_EQ(json::parse(requests[0].body)["messages"], args.messages);
}

TEST(ChatLocal, AuthorizationFollowsTheApiKeyArgument) {
  struct Case {
    const char* name;
    json args_extra;
    std::vector<std::string> expected;  // Authorization values
    const char* raw_line;               // exact line in the head, if any
  };
  const Case cases[] = {
      {"key", {{"apiKey", "sk-1"}}, {"Bearer sk-1"}, "Authorization: Bearer sk-1\r\n"},
      {"empty key", {{"apiKey", ""}}, {"Bearer"}, "Authorization: Bearer \r\n"},
      {"null key", {{"apiKey", nullptr}}, {}, nullptr},
      {"absent key", json::object(), {}, nullptr},
  };
  IpcHarness harness;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HttpTestServer server;
    server.on("/v1/chat/completions", json_answer(R"({"ok":true})"));
    json args = {{"url", localhost_url(server.port())}, {"model", "m"}, {"messages", json::array()}};
    args.update(c.args_extra);
    const IpcResponse answer = harness.command("chat_local", args);
    ASSERT_EQ(answer.status, 200) << answer.body;
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].header_values("Authorization"), c.expected);
    if (c.raw_line != nullptr) {
      EXPECT_NE(requests[0].raw_head.find(c.raw_line), std::string::npos) << requests[0].raw_head;
    }
  }
}

TEST(ChatLocal, AppendsThePathWithoutTrimmingASlash) {
  HttpTestServer server;
  server.on("//v1/chat/completions", json_answer(R"({"ok":1})"));
  const auto result = chat_local(chat_args(localhost_url(server.port()) + "/"));
  ASSERT_TRUE(result.ok()) << result.error().message;
  ASSERT_EQ(server.requests().size(), 1U);
  EXPECT_EQ(server.requests()[0].target, "//v1/chat/completions");
}

TEST(ChatLocal, ErrorStatusesBecomeServerErrorWithAtMost200BytesOfText) {
  const std::string page =
      "<html><head><title>401 Unauthorized</title></head><body>" + std::string(400, 'z') + "</body></html>";
  const std::string two_byte = "\xC3\xA9";  // é
  struct Case {
    const char* name;
    int status;
    std::string content_type;
    std::string body;
    std::string expected;
  };
  const Case cases[] = {
      {"long page", 401, "text/html", page, "Server error (401): " + page.substr(0, 200)},
      {"short text", 404, "text/plain", "model not found", "Server error (404): model not found"},
      {"empty body", 500, "", "", "Server error (500): "},
      {"character across byte 200", 400, "text/plain; charset=utf-8", std::string(199, 'a') + two_byte + "tail",
       "Server error (400): " + std::string(199, 'a')},
      {"character ending at byte 200", 400, "text/plain", std::string(198, 'a') + two_byte + "tail",
       "Server error (400): " + std::string(198, 'a') + two_byte},
      {"latin-1 charset", 403, "text/plain; charset=ISO-8859-1", "caf\xE9 \x80 5",
       "Server error (403): caf\xC3\xA9 \xE2\x82\xAC 5"},
      {"quoted charset", 403, "text/plain; format=flowed; Charset=\"iso-8859-1\"", "\xFC",
       "Server error (403): \xC3\xBC"},
      {"UTF-16LE byte-order mark", 502, "text/plain",
       std::string("\xFF\xFE"
                   "B\0a\0d\0 \0\x03\x26",
                   12),
       "Server error (502): Bad \xE2\x98\x83"},
      {"UTF-16BE byte-order mark beats the charset", 502, "text/plain; charset=iso-8859-1",
       std::string("\xFE\xFF\0O\0k\xD8\x3D\xDE\x00", 10), "Server error (502): Ok\xF0\x9F\x98\x80"},
      {"UTF-16 charset without a mark", 500, "text/plain; charset=UTF-16BE", std::string("\0h\0i", 4),
       "Server error (500): hi"},
      {"UTF-16 lone surrogate and odd byte", 500, "text/plain",
       std::string("\xFF\xFE"
                   "\x00\xD8"
                   "A\0"
                   "B",
                   7),
       "Server error (500): \xEF\xBF\xBD"
       "A\xEF\xBF\xBD"},
      {"UTF-8 byte-order mark dropped", 503, "text/plain; charset=iso-8859-1",
       "\xEF\xBB\xBF"
       "busy \xE2\x98\x83",
       "Server error (503): busy \xE2\x98\x83"},
      {"undecodable bytes", 500, "text/plain", "bad \xFF\xFE! \xE2\x82",
       "Server error (500): bad \xEF\xBF\xBD\xEF\xBF\xBD! \xEF\xBF\xBD"},
      {"unknown charset reads as UTF-8", 500, "text/plain; charset=x-no-such", "ok \xE2\x98\x83",
       "Server error (500): ok \xE2\x98\x83"},
      {"other charset through iconv", 500, "text/plain; charset=koi8-r", "\xF0\xD2\xC9",
       "Server error (500): \xD0\x9F\xD1\x80\xD0\xB8"},
      {"redirect not followed", 302, "text/plain", "moved", "Server error (302): moved"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HttpTestServer server;
    ScriptedResponse response{.status = c.status, .body = c.body};
    if (!c.content_type.empty()) response.headers.emplace_back("Content-Type", c.content_type);
    if (c.status == 302) response.headers.emplace_back("Location", "/elsewhere");
    server.on("/v1/chat/completions", response);
    const auto result = chat_local(chat_args(localhost_url(server.port())));
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().message, c.expected);
    EXPECT_EQ(server.requests().size(), 1U);
  }
}

TEST(ChatLocal, ErrorStatusWithAnUnreadableBodyGivesEmptyText) {
  HttpTestServer server;
  // The head promises 100 bytes; 5 arrive and the connection stays silent.
  server.on("/v1/chat/completions",
            ScriptedResponse{.raw = "HTTP/1.1 503 Busy\r\nContent-Length: 100\r\n\r\nhello", .hold_open = true});
  const auto result = chat_local(chat_args(localhost_url(server.port())), {.timeout = kGiveUpTimeout});
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error().message, "Server error (503): ");
}

// When the window closes, the shell sets the stop flag: a call waiting on a
// server that never answers ends at once instead of after its two minutes,
// and so does a scan.
TEST(LocalAi, TheStopFlagEndsCallsWaitingOnASilentServer) {
  HttpTestServer silent;
  silent.otherwise(ScriptedResponse{.never_answer = true});
  std::atomic<bool> stop{false};
  const std::vector<ProbeTarget> probes = {{"Silent", silent.port()}, {"Silent again", silent.port()}};

  std::optional<Result<json>> chat;
  std::optional<Result<json>> scan;
  std::thread chatting([&] {
    chat.emplace(chat_local(ChatLocalArgs{localhost_url(silent.port()), "m", json::array(), std::nullopt},
                            ChatOptions{.timeout = std::chrono::minutes(2), .stop = &stop}));
  });
  std::thread scanning([&] {
    scan.emplace(scan_local_ai(
        ScanOptions{.probes = probes, .host = "127.0.0.1", .timeout = std::chrono::minutes(2), .stop = &stop}));
  });
  // Both requests have reached the server and wait for an answer.
  for (int attempt = 0; attempt < 2000 && silent.requests().size() < 2; ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(silent.requests().size(), 2U);
  stop = true;
  chatting.join();
  scanning.join();

  ASSERT_FALSE(chat->ok());
  EXPECT_NE(chat->error().message.find("stopped: Corvanta is closing"), std::string::npos) << chat->error().message;
  ASSERT_TRUE(scan->ok());
  EXPECT_EQ(**scan, json::array());
  EXPECT_EQ(silent.requests().size(), 2U) << "no probe starts once the flag is set";
}

TEST(ChatLocal, ClientErrorsCarryTheClientsOwnText) {
  HttpTestServer not_json;
  not_json.on("/v1/chat/completions", ScriptedResponse{.status = 200, .body = "<html>hello</html>"});
  HttpTestServer silent;
  silent.otherwise(ScriptedResponse{.never_answer = true});
  HttpTestServer stalled_body;
  stalled_body.on("/v1/chat/completions",
                  ScriptedResponse{.raw = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"a\":", .hold_open = true});
  const int closed = unused_port();
  struct Case {
    const char* name;
    std::string url;
    std::chrono::milliseconds timeout;
    std::string expected_start;
    std::string expected_part;
  };
  const Case cases[] = {
      {"200 but not JSON", localhost_url(not_json.port()), kAnswerTimeout,
       "error decoding response body: ", "invalid literal"},
      {"connection refused", "http://127.0.0.1:" + std::to_string(closed), kAnswerTimeout,
       "error sending request to http://127.0.0.1:", "/v1/chat/completions: "},
      {"no answer in time", localhost_url(silent.port()), kGiveUpTimeout,
       "request to http://localhost:", "timed out after 2 s"},
      {"body stalls", localhost_url(stalled_body.port()), kGiveUpTimeout,
       "request to http://localhost:", "timed out after 2 s while reading the response body"},
      {"not an address", "not a url", kAnswerTimeout, "invalid URL `not a url/v1/chat/completions`: ", ""},
      {"unsupported scheme", "ftp://127.0.0.1", kAnswerTimeout,
       "invalid URL `ftp://127.0.0.1/v1/chat/completions`: ", "only http and https"},
      {"credentials kept out of the text", "http://user:secret@127.0.0.1:" + std::to_string(closed), kAnswerTimeout,
       "error sending request to http://127.0.0.1:", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = chat_local(chat_args(c.url), {.timeout = c.timeout});
    ASSERT_FALSE(result.ok());
    const std::string& text = result.error().message;
    EXPECT_TRUE(text.starts_with(c.expected_start)) << text;
    EXPECT_NE(text.find(c.expected_part), std::string::npos) << text;
    EXPECT_FALSE(text.starts_with("Server error")) << text;
    EXPECT_EQ(text.find("secret"), std::string::npos) << text;
  }
}

TEST(ChatLocal, ControlCharactersInTheKeyAreRefusedNotSent) {
  HttpTestServer server;
  server.on("/v1/chat/completions", json_answer("{}"));
  ChatLocalArgs args = chat_args(localhost_url(server.port()));
  args.api_key = "sk\r\nX-Injected: 1";
  const auto result = chat_local(args);
  ASSERT_FALSE(result.ok());
  EXPECT_NE(result.error().message.find("Authorization"), std::string::npos) << result.error().message;
  EXPECT_TRUE(server.requests().empty());
}

TEST(ChatLocal, ProxySettingsFromTheEnvironmentNeverApply) {
  HttpTestServer proxy;
  proxy.otherwise(json_answer(R"({"from":"proxy"})"));
  HttpTestServer server;
  server.on("/v1/chat/completions", json_answer(R"({"from":"server"})"));
  for (const char* name : {"http_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"}) setenv(name, proxy.url().c_str(), 1);
  const auto result = chat_local(chat_args(localhost_url(server.port())));
  for (const char* name : {"http_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"}) unsetenv(name);
  ASSERT_TRUE(result.ok()) << result.error().message;
  EXPECT_EQ((*result)["from"], "server");
  EXPECT_EQ(proxy.connections(), 0U);
}

TEST(ChatLocal, ConcurrentCallsAnswerInTheOrderTheServersAnswer) {
  // Server A holds its answer until B's answer has reached the caller; with
  // calls run one after another this would never finish in order B, A.
  Signal b_answered;
  HttpTestServer server_a;
  server_a.on("/v1/chat/completions",
              ScriptedResponse{
                  .status = 200, .body = R"({"from":"A"})", .before_answer = [&b_answered] { b_answered.wait(); }});
  HttpTestServer server_b;
  server_b.on("/v1/chat/completions", json_answer(R"({"from":"B"})"));

  std::mutex mutex;
  std::vector<std::string> order;
  Signal a_answered;
  {
    IpcHarness harness;
    auto record = [&](const IpcResponse& response, Signal& done) {
      {
        std::lock_guard lock(mutex);
        const json body = json::parse(response.body, nullptr, false);
        order.push_back(response.status == 200 ? body["from"].get<std::string>() : response.body);
      }
      done.notify();
    };
    const json messages = json::array({{{"role", "user"}, {"content", "hi"}}});
    auto chat_with = [&](int port) {
      const json args = {{"url", localhost_url(port)}, {"model", "m"}, {"messages", messages}};
      return harness.request(testing::command_path("chat_local"), args.dump());
    };
    harness.router().handle(chat_with(server_a.port()),
                            [&](const IpcResponse& response) { record(response, a_answered); });
    harness.router().handle(chat_with(server_b.port()),
                            [&](const IpcResponse& response) { record(response, b_answered); });
    ASSERT_TRUE(a_answered.wait());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"B", "A"}));
}

// ---------------------------------------------------------------- chat, streamed

// What the page got from one streamed call: a whole answer (an error, say),
// or a stream with its content type and the bytes that came through it.
struct StreamedCall {
  std::mutex mutex;
  std::condition_variable changed;
  std::optional<IpcResponse> reply;
  std::optional<std::string> content_type;  // set once the stream opened
  std::string body;
  bool body_closed = false;
  bool page_gone = false;  // set by the test: further pieces are refused

  // Waits until `ready` (called under the lock) holds; false after 20 s, a
  // guard against hanging, not a timing check.
  template <class Ready>
  bool wait_until(Ready ready) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(20), [&] { return ready(*this); });
  }
  bool wait_finished() {
    return wait_until([](const StreamedCall& call) { return call.reply.has_value() || call.body_closed; });
  }
  void update(const std::function<void(StreamedCall&)>& change) {
    {
      std::lock_guard lock(mutex);
      change(*this);
    }
    changed.notify_all();
  }
};

class RecordingSink final : public PieceSink {
 public:
  explicit RecordingSink(std::shared_ptr<StreamedCall> call) : call_(std::move(call)) {}
  ~RecordingSink() override {
    call_->update([](StreamedCall& call) { call.body_closed = true; });
  }
  bool write(std::string_view piece) override {
    bool taken = false;
    call_->update([&](StreamedCall& call) {
      taken = !call.page_gone;
      if (taken) call.body.append(piece);
    });
    return taken;
  }

 private:
  std::shared_ptr<StreamedCall> call_;
};

// Sends `args` to chat_local through the router, as the app's backend does,
// with a sink that records the stream.
std::shared_ptr<StreamedCall> start_call(IpcHarness& harness, const json& args) {
  auto call = std::make_shared<StreamedCall>();
  harness.router().handle(
      harness.request(testing::command_path("chat_local"), args.dump()),
      [call](IpcResponse response) { call->update([&](StreamedCall& c) { c.reply = std::move(response); }); },
      [call](const std::string& content_type) -> std::unique_ptr<PieceSink> {
        call->update([&](StreamedCall& c) { c.content_type = content_type; });
        return std::make_unique<RecordingSink>(call);
      });
  return call;
}

json stream_args(int port, json stream = true) {
  return {{"url", localhost_url(port)},
          {"model", "m"},
          {"messages", json::array({{{"role", "user"}, {"content", "hi"}}})},
          {"stream", std::move(stream)}};
}

// One chunk of a chunked body.
std::string chunk(std::string_view bytes) {
  std::ostringstream out;
  out << std::hex << bytes.size() << "\r\n" << bytes << "\r\n";
  return out.str();
}

constexpr std::string_view kLastChunk = "0\r\n\r\n";
const std::string kEventStreamHead =
    "HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nTransfer-Encoding: chunked\r\n\r\n";
const std::string kFirstEvent = "data: {\"choices\":[{\"delta\":{\"content\":\"Hel\"}}]}\n\n";
const std::string kLaterEvents = "data: {\"choices\":[{\"delta\":{\"content\":\"lo\"}}]}\n\ndata: [DONE]\n\n";

TEST(ChatLocalStream, PiecesReachThePageBeforeTheServerSendsTheRest) {
  IpcHarness harness;
  std::shared_ptr<StreamedCall> call;
  std::atomic<bool> first_seen_early = false;
  HttpTestServer server;
  // The rest is held back until the first event has reached the sink; a
  // shell that kept the body until its end would never get it.
  server.on("/v1/chat/completions",
            ScriptedResponse{.raw = kEventStreamHead + chunk(kFirstEvent),
                             .pieces = {{[&] {
                                           first_seen_early = call->wait_until(
                                               [](const StreamedCall& c) { return c.body == kFirstEvent; });
                                         },
                                         chunk(kLaterEvents.substr(0, 20))},
                                        {{}, chunk(kLaterEvents.substr(20)) + std::string(kLastChunk)}}});
  call = start_call(harness, stream_args(server.port()));
  ASSERT_TRUE(call->wait_finished());

  EXPECT_TRUE(first_seen_early.load());
  std::lock_guard lock(call->mutex);
  EXPECT_FALSE(call->reply.has_value()) << call->reply->body;
  EXPECT_EQ(call->content_type, "text/event-stream");
  EXPECT_EQ(call->body, kFirstEvent + kLaterEvents);
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1U);
  EXPECT_EQ(requests[0].target, "/v1/chat/completions");
  EXPECT_EQ(requests[0].body,
            R"({"max_tokens":4096,"messages":[{"content":"hi","role":"user"}],"model":"m","stream":true,)"
            R"("temperature":0.7})");
}

TEST(ChatLocalStream, TheBodyComesWithTheServersContentTypeOrAsAnEventStream) {
  struct Case {
    const char* name;
    std::string head_line;  // empty: no Content-Type
    std::string expected;
  };
  const Case cases[] = {
      {"named", "Content-Type: text/event-stream; charset=utf-8\r\n", "text/event-stream; charset=utf-8"},
      {"another type, passed on as it is", "Content-Type: application/x-ndjson\r\n", "application/x-ndjson"},
      {"none", "", "text/event-stream"},
      {"not printable ASCII", "Content-Type: text/\xC3\xA9v\x01nt\r\n", "text/event-stream"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IpcHarness harness;
    HttpTestServer server;
    server.on("/v1/chat/completions",
              ScriptedResponse{.raw = "HTTP/1.1 200 OK\r\n" + c.head_line + "Content-Length: 9\r\n\r\ndata: x\n\n"});
    const auto call = start_call(harness, stream_args(server.port()));
    ASSERT_TRUE(call->wait_finished());
    std::lock_guard lock(call->mutex);
    EXPECT_EQ(call->content_type, c.expected);
    EXPECT_EQ(call->body, "data: x\n\n");
  }
}

// libcurl's texts say how long an attempt took ("after 0 ms"), which differs between two calls.
std::string without_elapsed_time(const std::string& text) {
  static const std::regex kElapsed(R"(after \d+ ms)");
  return std::regex_replace(text, kElapsed, "after N ms");
}

TEST(ChatLocalStream, FailuresBeforeTheBodyAreAnsweredAsAWholeCallIsAnswered) {
  HttpTestServer refusing;
  refusing.on("/v1/chat/completions",
              ScriptedResponse{.status = 401, .headers = {{"Content-Type", "text/plain"}}, .body = "bad key"});
  HttpTestServer silent;
  silent.otherwise(ScriptedResponse{.never_answer = true});
  struct Case {
    const char* name;
    int port;
    std::string expected_start;
  };
  const Case cases[] = {
      {"error status", refusing.port(), "Server error (401): bad key"},
      {"connection refused", unused_port(), "error sending request to http://localhost:"},
      {"no head in time", silent.port(), "request to http://localhost:"},
  };
  IpcHarness harness(ScanOptions{}, ChatOptions{.timeout = kGiveUpTimeout});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const IpcResponse whole = harness.command("chat_local", stream_args(c.port, nullptr));
    const auto call = start_call(harness, stream_args(c.port));
    ASSERT_TRUE(call->wait_finished());
    std::lock_guard lock(call->mutex);
    EXPECT_FALSE(call->content_type.has_value()) << *call->content_type;
    ASSERT_TRUE(call->reply.has_value());
    EXPECT_EQ(call->reply->status, 500);
    // The same text as the whole call's, except for how long libcurl says the attempt took.
    EXPECT_EQ(without_elapsed_time(call->reply->body), without_elapsed_time(whole.body));
    EXPECT_TRUE(testing::error_of(*call->reply).starts_with(c.expected_start)) << call->reply->body;
  }
}

TEST(ChatLocalStream, AFailureAfterTheHeadEndsTheBodyWithATransportErrorEvent) {
  enum class Then { kDrop, kStall, kCloseWindow };
  struct Case {
    const char* name;
    std::string sent;  // the body before the failure
    Then then;
    std::string before_event;  // what the body holds ahead of the event
    std::string error_part;
  };
  const Case cases[] = {
      {"connection dropped inside an event", "data: {\"a", Then::kDrop, "data: {\"a\n\n",
       "error reading response body from http://localhost:"},
      {"connection dropped between events", kFirstEvent, Then::kDrop, kFirstEvent, "error reading response body"},
      {"stream stalled inside an event", "data: 1\n", Then::kStall, "data: 1\n\n",
       "timed out: nothing arrived for 2 s while reading the response body"},
      {"window closed", kFirstEvent, Then::kCloseWindow, kFirstEvent, "stopped: Corvanta is closing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::atomic<bool> stop = false;
    HttpTestServer server;
    server.on("/v1/chat/completions",
              ScriptedResponse{.raw = kEventStreamHead + chunk(c.sent), .hold_open = c.then != Then::kDrop});
    IpcHarness harness(ScanOptions{}, ChatOptions{.timeout = kGiveUpTimeout, .stop = &stop});
    const auto call = start_call(harness, stream_args(server.port()));
    if (c.then == Then::kCloseWindow) {
      ASSERT_TRUE(call->wait_until([&](const StreamedCall& s) { return s.body == c.sent; }));
      stop = true;
    }
    ASSERT_TRUE(call->wait_finished());

    std::lock_guard lock(call->mutex);
    EXPECT_FALSE(call->reply.has_value());
    const std::string event_start = "event: corvanta-transport-error\ndata: ";
    ASSERT_TRUE(call->body.starts_with(c.before_event + event_start)) << call->body;
    ASSERT_TRUE(call->body.ends_with("\n\n")) << call->body;
    const std::string data = call->body.substr(c.before_event.size() + event_start.size(),
                                               call->body.size() - c.before_event.size() - event_start.size() - 2);
    const json error = json::parse(data, nullptr, false);
    ASSERT_TRUE(error.is_object() && error.size() == 1 && error["error"].is_string()) << data;
    EXPECT_NE(error["error"].get<std::string>().find(c.error_part), std::string::npos) << data;
  }
}

// An answer may stream for many minutes: only a silence as long as the
// time-out ends it.
TEST(ChatLocalStream, AStreamLongerThanTheTimeOutGoesOnWhilePiecesKeepComing) {
  std::vector<ScriptedResponse::Piece> pieces;
  std::string expected;
  for (int i = 0; i < 5; ++i) {
    const std::string event = "data: " + std::to_string(i) + "\n\n";
    pieces.push_back({[] { std::this_thread::sleep_for(kGiveUpTimeout / 3); }, chunk(event)});
    expected += event;
  }
  pieces.push_back({{}, std::string(kLastChunk)});
  HttpTestServer server;
  server.on("/v1/chat/completions", ScriptedResponse{.raw = kEventStreamHead, .pieces = pieces});
  IpcHarness harness(ScanOptions{}, ChatOptions{.timeout = kGiveUpTimeout});
  const auto call = start_call(harness, stream_args(server.port()));
  ASSERT_TRUE(call->wait_finished());
  std::lock_guard lock(call->mutex);
  EXPECT_EQ(call->body, expected);
}

// The page cancelled its request (or went): the server's transfer ends, so
// it stops generating an answer nobody reads.
TEST(ChatLocalStream, APageThatLeftClosesTheConnectionToTheServer) {
  struct Case {
    const char* name;
    bool server_sends_more;  // false: it stays silent, waiting to generate
  };
  const Case cases[] = {{"while the server is silent", false}, {"at the server's next piece", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Signal left;
    Signal connection_closed;
    ScriptedResponse script{.raw = kEventStreamHead + chunk(kFirstEvent),
                            .after_client_closed = [&connection_closed] { connection_closed.notify(); }};
    if (c.server_sends_more) script.pieces.push_back({[&left] { left.wait(); }, chunk(kLaterEvents)});
    HttpTestServer server;
    server.on("/v1/chat/completions", script);
    IpcHarness harness;  // the two-minute time-out: only the page's leaving ends this transfer
    const auto call = start_call(harness, stream_args(server.port()));
    ASSERT_TRUE(call->wait_until([](const StreamedCall& s) { return s.body == kFirstEvent; }));
    call->update([](StreamedCall& s) { s.page_gone = true; });
    left.notify();

    EXPECT_TRUE(connection_closed.wait());
    ASSERT_TRUE(call->wait_finished());
    std::lock_guard lock(call->mutex);
    EXPECT_FALSE(call->reply.has_value());
    EXPECT_EQ(call->body, kFirstEvent);
  }
}

// An error status's text is only ever shown cut to a few hundred bytes: its
// body may not hold the call (a worker and a connection) longer than one
// time-out, however slowly it drips, nor fill memory.
TEST(ChatLocalStream, AnErrorStatusBodyIsBoundedInTimeAndSize) {
  constexpr int kDrips = 100;
  std::atomic<bool> done = false;
  std::atomic<int> dripped = 0;
  std::vector<ScriptedResponse::Piece> drips;
  for (int i = 0; i < kDrips; ++i) {
    drips.push_back({[&] {
                       // Far slower than the time-out in all, each drip well inside it.
                       if (!done) std::this_thread::sleep_for(kGiveUpTimeout / 10);
                       ++dripped;
                     },
                     "x"});
  }
  HttpTestServer dripping;
  dripping.on("/v1/chat/completions",
              ScriptedResponse{.raw = "HTTP/1.1 500 Busy\r\nContent-Length: " + std::to_string(kDrips) + "\r\n\r\n",
                               .pieces = drips});
  HttpTestServer flooding;
  flooding.on("/v1/chat/completions",
              ScriptedResponse{.status = 500, .body = std::string(std::size_t{1024} * 1024, 'x')});
  struct Case {
    const char* name;
    int port;
  };
  const Case cases[] = {{"a byte now and then", dripping.port()}, {"a megabyte of text", flooding.port()}};
  IpcHarness harness(ScanOptions{}, ChatOptions{.timeout = kGiveUpTimeout});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto call = start_call(harness, stream_args(c.port));
    ASSERT_TRUE(call->wait_finished());
    std::lock_guard lock(call->mutex);
    ASSERT_TRUE(call->reply.has_value());
    // The body was not read to its end, so it counts as no text at all.
    EXPECT_EQ(testing::error_of(*call->reply), "Server error (500): ");
  }
  EXPECT_LT(dripped.load(), kDrips);
  done = true;
}

// The page stopped a call (by the name it gave it) or left: the transfer
// ends whatever state it is in, not when the server gets round to answering.
TEST(ChatLocalStream, StopAndThePagesLeavingEndTheCallInEveryState) {
  enum class State { kBeforeTheHead, kErrorText, kStreaming };
  enum class How { kStop, kPageLeft };
  struct Case {
    const char* name;
    State state;
    How how;
  };
  const Case cases[] = {
      {"stopped before the head", State::kBeforeTheHead, How::kStop},
      {"stopped while an error's text arrives", State::kErrorText, How::kStop},
      {"left before the head", State::kBeforeTheHead, How::kPageLeft},
      {"left while an error's text arrives", State::kErrorText, How::kPageLeft},
      {"left while the answer streams", State::kStreaming, How::kPageLeft},
  };
  const std::string stopped = "stopped: the page no longer waits for it";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Signal requested;
    Signal connection_closed;
    ScriptedResponse script{.before_answer = [&requested] { requested.notify(); },
                            .after_client_closed = [&connection_closed] { connection_closed.notify(); }};
    if (c.state == State::kBeforeTheHead) {
      script.raw = "";  // nothing at all: the server is still thinking
    } else if (c.state == State::kErrorText) {
      script.raw = "HTTP/1.1 500 Busy\r\nContent-Length: 100\r\n\r\nhalf of it";
    } else {
      script.raw = kEventStreamHead + chunk(kFirstEvent);
    }
    HttpTestServer server;
    server.on("/v1/chat/completions", script);
    IpcHarness harness;  // the two-minute time-out: only the page ends this transfer
    json args = stream_args(server.port());
    args["callId"] = "call-1";
    const auto call = start_call(harness, args);
    ASSERT_TRUE(requested.wait());
    if (c.state == State::kStreaming) {
      ASSERT_TRUE(call->wait_until([](const StreamedCall& s) { return s.body == kFirstEvent; }));
    }
    if (c.how == How::kStop) {
      EXPECT_EQ(harness.call("/call/cancel", R"({"callId":"another"})").body, R"({"cancelled":false})");
      EXPECT_EQ(harness.call("/call/cancel", R"({"callId":"call-1"})").body, R"({"cancelled":true})");
    } else {
      harness.dispatcher().cancellations().cancel_all();
    }

    EXPECT_TRUE(connection_closed.wait());
    ASSERT_TRUE(call->wait_finished());
    std::lock_guard lock(call->mutex);
    if (c.state == State::kStreaming) {
      EXPECT_NE(call->body.find(stopped), std::string::npos) << call->body;
    } else {
      ASSERT_TRUE(call->reply.has_value());
      EXPECT_NE(testing::error_of(*call->reply).find(stopped), std::string::npos) << call->reply->body;
    }
  }
}

TEST(ChatLocalStream, WithoutStreamTheWholeReplyComesBackAsBefore) {
  for (const json& stream : {json(false), json(nullptr)}) {
    SCOPED_TRACE(stream.dump());
    HttpTestServer server;
    server.on("/v1/chat/completions", json_answer(R"({"choices":[]})"));
    IpcHarness harness;
    const auto call = start_call(harness, stream_args(server.port(), stream));
    ASSERT_TRUE(call->wait_finished());
    std::lock_guard lock(call->mutex);
    EXPECT_FALSE(call->content_type.has_value());
    ASSERT_TRUE(call->reply.has_value());
    EXPECT_EQ(call->reply->status, 200);
    EXPECT_EQ(call->reply->body, R"({"choices":[]})");
    ASSERT_EQ(server.requests().size(), 1U);
    EXPECT_FALSE(json::parse(server.requests()[0].body).contains("stream"));
  }
}

// ---------------------------------------------------------------- model list

TEST(ListLocalModels, AsksTheTypedAddressOnceAndHandsBackTheReply) {
  struct Case {
    const char* name;
    std::string suffix;  // appended to the server's base address
    std::optional<std::string> key;
    std::vector<std::string> authorization;
  };
  const Case cases[] = {
      {"plain address, no key", "", std::nullopt, {}},
      {"one trailing slash is dropped", "/", std::nullopt, {}},
      {"a key goes as a bearer token", "", "sk-local", {"Bearer sk-local"}},
  };
  const std::string reply = R"({"data":[{"id":"qwen3:8b"},{"name":"phi"}],"object":"list"})";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HttpTestServer server;
    server.on("/v1/models", json_answer(reply));
    const auto result = list_local_models({localhost_url(server.port()) + c.suffix, c.key});
    ASSERT_TRUE(result.ok()) << result.error().message;
    EXPECT_EQ(*result, json::parse(reply));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/v1/models");
    EXPECT_EQ(requests[0].header_values("Content-Type"), std::vector<std::string>{"application/json"});
    EXPECT_EQ(requests[0].header_values("Authorization"), c.authorization);
    EXPECT_TRUE(requests[0].header_values("Origin").empty());
  }
}

TEST(ListLocalModels, FailuresEndWithAClearText) {
  HttpTestServer unauthorized;
  unauthorized.on("/v1/models", ScriptedResponse{.status = 401, .body = "no key"});
  HttpTestServer redirecting;
  HttpTestServer target;
  target.on("/v1/models", json_answer(R"({"data":[{"id":"elsewhere"}]})"));
  redirecting.on("/v1/models", ScriptedResponse{.status = 302, .headers = {{"Location", target.url() + "/v1/models"}}});
  HttpTestServer not_json;
  not_json.on("/v1/models", ScriptedResponse{.status = 200, .body = "<html>hello</html>"});
  HttpTestServer silent;
  silent.otherwise(ScriptedResponse{.never_answer = true});
  struct Case {
    const char* name;
    std::string url;
    std::string expected_start;
  };
  const Case cases[] = {
      {"error status", unauthorized.url(), "HTTP 401"},
      {"a redirect is not followed", redirecting.url(), "HTTP 302"},
      {"200 but not JSON", not_json.url(), "error decoding response body: "},
      {"no answer in time", silent.url(), "request to http://127.0.0.1:"},
      {"connection refused", "http://127.0.0.1:" + std::to_string(unused_port()), "error sending request to "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = list_local_models({c.url, std::nullopt}, {.timeout = kGiveUpTimeout});
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.error().message.starts_with(c.expected_start)) << result.error().message;
  }
  EXPECT_TRUE(target.requests().empty());
}

// A reply is parsed only when it is small enough, in bytes and in values:
// a 64 MiB `[0,0,...]` would otherwise grow into a tree of about a gigabyte.
TEST(ListLocalModels, RepliesTooLargeToParseAreRefusedBeforeParsing) {
  std::string many_values = "[0";
  for (std::size_t i = 0; i < kMaxJsonReplyValues; ++i) many_values += ",0";
  many_values += "]";
  struct Case {
    const char* name;
    std::string reply;
    std::string error;
  };
  const Case cases[] = {
      {"too many values", many_values, "error decoding response body: more than 100000 values"},
      {"too many bytes", "\"" + std::string(kMaxJsonReplyBytes, 'x') + "\"",
       "error decoding response body: larger than 8388608 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HttpTestServer server;
    server.on("/v1/models", json_answer(c.reply));
    const auto result = list_local_models({server.url(), std::nullopt});
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().message, c.error);
  }
  // Just inside both limits still parses.
  HttpTestServer server;
  // The array and 99999 numbers in it: 100000 values.
  server.on("/v1/models", json_answer(many_values.substr(0, many_values.size() - 5) + "]"));
  const auto result = list_local_models({server.url(), std::nullopt});
  ASSERT_TRUE(result.ok()) << result.error().message;
  EXPECT_EQ(result->size(), kMaxJsonReplyValues - 1);
}

TEST(ListLocalModels, ArgumentsAreCheckedBeforeAnyRequest) {
  struct Case {
    const char* name;
    json args;
    std::string error;
  };
  const Case cases[] = {
      {"no url", json::object(), "invalid args `url` for command `list_local_models`: missing required key"},
      {"a number for url",
       {{"url", 11434}},
       "invalid args `url` for command `list_local_models`: expected a string, found a number"},
      {"a boolean for apiKey",
       {{"url", "http://127.0.0.1:9"}, {"apiKey", true}},
       "invalid args `apiKey` for command `list_local_models`: expected a string or null, found a boolean"},
      {"an array for arguments", json::array(),
       "invalid args for command `list_local_models`: expected an object of named arguments, found an array"},
      {"a string for probe",
       {{"url", "http://127.0.0.1:9"}, {"probe", "yes"}},
       "invalid args `probe` for command `list_local_models`: expected a boolean or null, found a string"},
      {"a query in the address",
       {{"url", "http://127.0.0.1:9/?x=1"}},
       "invalid args `url` for command `list_local_models`: a server address cannot hold `?` or `#`"},
      {"a fragment in the address",
       {{"url", "http://127.0.0.1:9#x"}},
       "invalid args `url` for command `list_local_models`: a server address cannot hold `?` or `#`"},
  };
  const CommandDispatcher dispatcher;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto prepared = dispatcher.prepare("list_local_models", c.args);
    ASSERT_TRUE(prepared.has_value());
    ASSERT_FALSE(prepared->ok());
    EXPECT_EQ(prepared->error().message, c.error);
  }
}

// A probe of a well-known port waits only as long as the scan waits for each
// candidate; a connection test to a typed address gets its own, longer time.
TEST(ListLocalModels, AProbeGivesUpAfterTheScansTimeOut) {
  HttpTestServer silent;
  silent.otherwise(ScriptedResponse{.never_answer = true});
  const CommandDispatcher dispatcher(ScanOptions{.timeout = std::chrono::milliseconds(300)}, ChatOptions{},
                                     ListModelsOptions{.timeout = kGiveUpTimeout});
  struct Case {
    const char* name;
    json args;
    std::string ending;
  };
  const Case cases[] = {
      {"probe", {{"url", silent.url()}, {"probe", true}}, "timed out after 300 ms"},
      {"connection test", {{"url", silent.url()}, {"probe", false}}, "timed out after 2 s"},
      {"probe left out", {{"url", silent.url()}, {"probe", nullptr}}, "timed out after 2 s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto prepared = dispatcher.prepare("list_local_models", c.args);
    ASSERT_TRUE(prepared.has_value());
    ASSERT_TRUE(prepared->ok()) << prepared->error().message;
    const auto result = (**prepared)(PieceSinkOpener());
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.error().message.ends_with(c.ending)) << result.error().message;
  }
}

}  // namespace
}  // namespace corvanta
