// The command table and its argument decoding, called through the IPC router
// as the page calls them, and the pool that bodies run on.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "command_dispatcher.hpp"
#include "contract_texts.hpp"
#include "http_test_server.hpp"
#include "ipc_harness.hpp"
#include "worker_pool.hpp"

namespace corvanta {
namespace {

using nlohmann::json;
using testing::error_of;
using testing::HttpTestServer;
using testing::IpcHarness;
using testing::ScriptedResponse;
using testing::Signal;
using testing::unused_port;

TEST(CommandDispatcher, TakesOnlyTheThreeNamesByteForByte) {
  const std::vector<ProbeTarget> probes = {{"Nobody", unused_port()}};
  IpcHarness harness(ScanOptions{.probes = probes});
  struct Case {
    std::string name;
    int status;  // 200 scan, 400 chat_local or list_local_models without arguments, 404 unknown, 403 a command group
  };
  const Case cases[] = {
      {"list_local_models", 400}, {"list_local_models ", 404},
      {"scan_local_ai", 200},     {"chat_local", 400},
      {"Scan_local_ai", 404},     {"SCAN_LOCAL_AI", 404},
      {"chat_Local", 404},        {"chat_local ", 404},
      {" chat_local", 404},       {std::string("chat_local\0", 11), 404},
      {"chat-local", 404},        {"chat_local\n", 404},
      {"scan_local_ai%00", 404},  {"", 404},
      {"plugin:shell|open", 403},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(harness.command(c.name, json::object()).status, c.status);
  }
}

TEST(CommandDispatcher, UnknownCommandErrorNamesTheCommandReadably) {
  EXPECT_EQ(unknown_command_error("Scan_local_ai"),
            "unknown command `Scan_local_ai`: the native side offers only `chat_local`, `list_local_models` and "
            "`scan_local_ai`");
  // Garbage is shown as valid UTF-8 and cut.
  const std::string shown = unknown_command_error("\xFF" + std::string(500, 'x'));
  EXPECT_TRUE(shown.starts_with("unknown command `\xEF\xBF\xBDxxx")) << shown;
  EXPECT_LT(shown.size(), 250U);
}

TEST(CommandDispatcher, ArgumentsAreCheckedBeforeTheBodyRuns) {
  HttpTestServer server;  // any request reaching it would mean a body ran
  server.otherwise(ScriptedResponse{.status = 200, .body = "{}"});
  const std::string url = server.url();
  const json messages = json::array();
  struct Case {
    const char* name;
    json args;
    std::string expected;
  };
  const Case cases[] = {
      {"no arguments", json::object(), "invalid args `url` for command `chat_local`: missing required key"},
      {"null arguments", nullptr, "invalid args `url` for command `chat_local`: missing required key"},
      {"arguments not an object", json::array({url, "m", messages}),
       "invalid args for command `chat_local`: expected an object of named arguments, found an array"},
      {"arguments a string", "url",
       "invalid args for command `chat_local`: expected an object of named arguments, found a string"},
      {"url a number",
       {{"url", 8080}, {"model", "m"}, {"messages", messages}},
       "invalid args `url` for command `chat_local`: expected a string, found a number"},
      {"url null",
       {{"url", nullptr}, {"model", "m"}, {"messages", messages}},
       "invalid args `url` for command `chat_local`: expected a string, found null"},
      {"names are exact",
       {{"URL", url}, {"model", "m"}, {"messages", messages}},
       "invalid args `url` for command `chat_local`: missing required key"},
      {"model missing",
       {{"url", url}, {"messages", messages}},
       "invalid args `model` for command `chat_local`: missing required key"},
      {"model an object",
       {{"url", url}, {"model", {{"id", "m"}}}, {"messages", messages}},
       "invalid args `model` for command `chat_local`: expected a string, found an object"},
      {"messages missing",
       {{"url", url}, {"model", "m"}},
       "invalid args `messages` for command `chat_local`: missing required key"},
      {"messages a string",
       {{"url", url}, {"model", "m"}, {"messages", "hi"}},
       "invalid args `messages` for command `chat_local`: expected an array, found a string"},
      {"messages an object",
       {{"url", url}, {"model", "m"}, {"messages", {{"role", "user"}}}},
       "invalid args `messages` for command `chat_local`: expected an array, found an object"},
      {"apiKey a number",
       {{"url", url}, {"model", "m"}, {"messages", messages}, {"apiKey", 42}},
       "invalid args `apiKey` for command `chat_local`: expected a string or null, found a number"},
      {"apiKey a boolean",
       {{"url", url}, {"model", "m"}, {"messages", messages}, {"apiKey", false}},
       "invalid args `apiKey` for command `chat_local`: expected a string or null, found a boolean"},
      {"apiKey an array",
       {{"url", url}, {"model", "m"}, {"messages", messages}, {"apiKey", json::array({"k"})}},
       "invalid args `apiKey` for command `chat_local`: expected a string or null, found an array"},
  };
  IpcHarness harness;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const IpcResponse response = harness.command("chat_local", c.args);
    EXPECT_EQ(response.status, 400);
    EXPECT_EQ(error_of(response), c.expected);
  }
  EXPECT_TRUE(server.requests().empty());
}

TEST(CommandDispatcher, UndeclaredArgumentsAreIgnored) {
  HttpTestServer server;
  server.on("/v1/chat/completions", ScriptedResponse{.status = 200, .body = R"({"ok":true})"});
  const std::vector<ProbeTarget> probes = {{"Nobody", unused_port()}};
  IpcHarness harness(ScanOptions{.probes = probes});
  struct Case {
    const char* command;
    json args;
    json expected;
  };
  const Case cases[] = {
      {"chat_local",
       {{"url", server.url()}, {"model", "m"}, {"messages", json::array()}, {"temperature", 0.2}, {"api_key", 5}},
       {{"ok", true}}},
      {"scan_local_ai", {{"port", "x"}, {"probes", 7}}, json::array()},
      {"scan_local_ai", nullptr, json::array()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    const IpcResponse response = harness.command(c.command, c.args);
    ASSERT_EQ(response.status, 200) << response.body;
    EXPECT_EQ(json::parse(response.body), c.expected);
  }
  ASSERT_EQ(server.requests().size(), 1U);
  // Nothing undeclared reached the server either.
  EXPECT_EQ(json::parse(server.requests()[0].body).size(), 4U);
  EXPECT_TRUE(server.requests()[0].header_values("Authorization").empty());
}

TEST(CommandDispatcher, ABodyThatThrowsStillAnswersOnce) {
  int replies = 0;
  std::string text;
  run_command_body(
      "chat_local", [](const PieceSinkOpener&) -> Result<json> { throw std::runtime_error("boom"); }, PieceSinkOpener(),
      [&](Result<json> result) {
        ++replies;
        text = result.ok() ? "ok" : result.error().message;
      });
  EXPECT_EQ(replies, 1);
  EXPECT_EQ(text, "command `chat_local` failed: boom");
}

TEST(WorkerPool, ABlockedTaskNeverDelaysAnother) {
  // The first task waits for the last one; a pool that ran them on fewer
  // threads than tasks would leave it waiting.
  Signal last_ran;
  std::atomic<bool> first_saw_last = false;
  {
    WorkerPool pool;
    pool.post([&] { first_saw_last = last_ran.wait(); });
    for (int i = 0; i < 5; ++i) pool.post([] {});
    pool.post([&] { last_ran.notify(); });
  }
  EXPECT_TRUE(first_saw_last.load());
}

TEST(WorkerPool, DestructionFinishesQueuedTasks) {
  std::atomic<int> ran = 0;
  {
    WorkerPool pool(2);  // a small cap, so most tasks wait in the queue
    for (int i = 0; i < 200; ++i) {
      pool.post([&] { ++ran; });
    }
  }
  EXPECT_EQ(ran.load(), 200);
}

}  // namespace
}  // namespace corvanta
