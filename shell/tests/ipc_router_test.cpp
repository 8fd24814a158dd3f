// The IPC router: who may call, which routes exist, how bodies are read, and
// what commands and the credential store answer through it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "http_test_server.hpp"
#include "ipc_router.hpp"
#include "reply_recorder.hpp"
#include "temp_dir.hpp"

namespace corvanta {
namespace {

using nlohmann::json;
using testing::call;
using testing::HttpTestServer;
using testing::ScriptedResponse;
using testing::TempDir;
using testing::unused_port;

// The fixture's policy lists exactly these two origins. They are compared as whole strings: a
// trailing slash, another letter case, another port or a leading blank each make a different
// origin, which is refused with 403.
constexpr const char* kAppOrigin = "corvanta://localhost";
constexpr const char* kDevOrigin = "http://localhost:8081";

// The error text of an answer; fails the test when the body is not
// {"error": "<text>"}.
std::string error_of(const IpcResponse& response) {
  // The `false` turns parse exceptions off. Malformed text gives a discarded value, which is not
  // an object, so it ends in the failure branch below instead of throwing out of the test.
  const json body = json::parse(response.body, nullptr, false);
  // The order matters: `operator[]` on a const json object requires the key to exist, so
  // `contains` has to come first.
  if (!body.is_object() || !body.contains("error") || !body["error"].is_string()) {
    // ADD_FAILURE marks the test as failed but does not leave the function, so a value must still
    // be returned. The empty string then makes the caller's own comparison with a non-empty text
    // fail as well.
    ADD_FAILURE() << "not an error answer: " << response.body;
    return "";
  }
  return body["error"].get<std::string>();
}

// GoogleTest builds a new fixture for each TEST_F, so a test starts with its own directory, token,
// pool and router. Credentials stored by one test are not seen by the next.
class IpcRouterTest : public ::testing::Test {
 protected:
  // Gives a request that passes the origin, token and method checks. Tests that need a refusal
  // take this one and spoil a single field, so the answer can be traced to that field.
  IpcRequest request(std::string path, std::string body = "") const {
    return IpcRequest{"POST", std::move(path), kAppOrigin, token, std::move(body)};
  }

  // Members are destroyed bottom-up: the pool joins its tasks before the
  // credential store they use goes away.
  TempDir dir{"corvanta-ipc"};
  // With a null first argument the service works on the file alone; the status test below expects
  // backend `file` and fallback true from this setup.
  CredentialService credentials{nullptr, dir.path() / "credentials.json"};
  // The only target is a port that nothing listens on, so a scan succeeds and finds nothing. That
  // is why tests can expect the exact body `[]`, whatever runs on the machine.
  const std::vector<ProbeTarget> probes{{"Nobody", unused_port()}};
  // Members are initialised in declaration order, and the router's policy reads this token, so it
  // has to stay above `router`. In the same way `probes` has to stay above `dispatcher`.
  const std::string token = make_bridge_token();
  WorkerPool pool;
  CommandDispatcher dispatcher{ScanOptions{.probes = probes}, ChatOptions{std::chrono::seconds(10)}};
  // The last two arguments are the pool for commands and the pool for credential operations. Here
  // both are the same; the test on stuck commands passes two different ones. As the last member,
  // the router is destroyed first, while everything it was given still exists.
  IpcRouter router{IpcPolicy{{kAppOrigin, kDevOrigin}, token}, dispatcher, &credentials, pool, pool};
};

TEST_F(IpcRouterTest, BridgeTokensAreLongRandomHex) {
  const std::string other = make_bridge_token();
  // 64 hex digits carry 256 bits.
  EXPECT_EQ(token.size(), 64U);
  EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(token, other);
}

// Each row is sent to two routes that would leave a trace if they ran: a chat that would reach the
// server and a credential that would be stored. The end of the test checks that neither trace
// exists.
TEST_F(IpcRouterTest, RefusesCallersBeforeAnythingRuns) {
  HttpTestServer server;  // a request reaching it would mean a command ran
  server.otherwise(ScriptedResponse{.status = 200, .body = "{}"});
  // The body is a complete set of chat arguments, so a refusal can only come from the checks on
  // the caller and the method.
  const std::string chat_body = json{{"url", server.url()}, {"model", "m"}, {"messages", json::array()}}.dump();
  std::string near_token = token;
  // A last digit `0` becomes `1` and any other becomes `0`, so the result always differs from the
  // real token while keeping its length and its first 63 digits.
  near_token.back() = near_token.back() == '0' ? '1' : '0';
  std::string upper_token = token;
  // The cast to unsigned char is needed because std::toupper is undefined for negative values. The
  // upper-case token differs from the real one as long as that holds at least one letter, and 64
  // random hex digits without a letter are practically impossible.
  for (char& c : upper_token) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  struct Case {
    const char* name;
    // An absent header and an empty one are separate cases: nullopt is answered with "no Origin",
    // while "" is treated as an origin that may not call.
    std::optional<std::string> origin;
    std::optional<std::string> token;
    std::string method;
    int status;
    std::string error_part;
  };
  const std::string t = token;
  // The rows fix the order of the checks: origin, then token, then method. The row with an opaque
  // origin, no token and GET fails all three and must be told about the origin; the 405 rows
  // therefore need a good origin and token.
  const Case cases[] = {
      {"no origin", std::nullopt, t, "POST", 403, "no Origin"},
      {"opaque origin", "null", t, "POST", 403, "origin `null`"},
      {"other site", "https://evil.example", t, "POST", 403, "may not call"},
      {"look-alike host", "corvanta://localhost.evil", t, "POST", 403, "may not call"},
      {"trailing slash", "corvanta://localhost/", t, "POST", 403, "may not call"},
      {"other case", "CORVANTA://localhost", t, "POST", 403, "may not call"},
      {"explicit port", "corvanta://localhost:80", t, "POST", 403, "may not call"},
      {"leading blank", " corvanta://localhost", t, "POST", 403, "may not call"},
      {"dev origin with other port", "http://localhost:8082", t, "POST", 403, "may not call"},
      {"empty origin", "", t, "POST", 403, "may not call"},
      {"no token", kAppOrigin, std::nullopt, "POST", 403, "bridge token"},
      {"empty token", kAppOrigin, "", "POST", 403, "bridge token"},
      {"last digit wrong", kAppOrigin, near_token, "POST", 403, "bridge token"},
      {"token prefix", kAppOrigin, t.substr(0, t.size() - 1), "POST", 403, "bridge token"},
      {"token with extra", kAppOrigin, t + "0", "POST", 403, "bridge token"},
      {"token in other case", kAppOrigin, upper_token, "POST", 403, "bridge token"},
      {"wrong origin is checked first", "null", std::nullopt, "GET", 403, "origin `null`"},
      {"GET", kAppOrigin, t, "GET", 405, "method `GET` not allowed"},
      {"PUT", kAppOrigin, t, "PUT", 405, "method `PUT` not allowed"},
      {"OPTIONS", kAppOrigin, t, "OPTIONS", 405, "not allowed"},
      {"lower-case post", kAppOrigin, t, "post", 405, "not allowed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both pairs must have the same type for the braced list to be deduced, which is why the
    // second body is wrapped in std::string.
    for (const auto& [path, body] :
         {std::pair{"/cmd/chat_local", chat_body},
          std::pair{"/credential/set", std::string(R"({"key":"openai_api_key","value":"sk"})")}}) {
      const IpcRequest sent{c.method, path, c.origin, c.token, body};
      const IpcResponse response = call(router, sent);
      EXPECT_EQ(response.status, c.status) << path;
      // The same refusal without a body, as the backend checks before reading one.
      const auto early = router.refusal(IpcRequest{c.method, path, c.origin, c.token, ""});
      // refusal() judges only the caller. For GET with a good origin and token it returns nothing,
      // and the 405 comes later from handling the request; for a wrong token it already holds the
      // 403.
      EXPECT_EQ(early.has_value(), c.status == 403) << path;
      if (early) {
        EXPECT_EQ(early->body, response.body) << path;
      }
      EXPECT_NE(error_of(response).find(c.error_part), std::string::npos) << response.body;
    }
  }
  EXPECT_TRUE(server.requests().empty());
  // The result has two layers: ok() tells whether the store could be read, and the optional inside
  // tells whether the key exists. The ASSERT stops the test before the inner value of a failed
  // read is touched.
  auto stored = credentials.get("openai_api_key");
  ASSERT_TRUE(stored.ok()) << stored.error().message;
  EXPECT_FALSE(stored->has_value());
}

TEST_F(IpcRouterTest, AllowedOriginsWithTheTokenReachCommands) {
  for (const char* origin : {kAppOrigin, kDevOrigin}) {
    SCOPED_TRACE(origin);
    IpcRequest scan = request("/cmd/scan_local_ai");
    scan.origin = origin;
    const IpcResponse response = call(router, scan);
    EXPECT_EQ(response.status, 200);
    // An empty list is the successful answer of a scan that ran, so this shows that the command
    // was reached and not just that the caller was let in.
    EXPECT_EQ(response.body, "[]");
    EXPECT_TRUE(router.origin_allowed(std::string(origin)));
  }
  EXPECT_FALSE(router.origin_allowed(std::nullopt));
}

TEST_F(IpcRouterTest, AddedRoutesGetTheOperationAndArgumentsOnlyAfterEveryCheck) {
  std::vector<std::string> seen;
  // The handler gets what follows the prefix, so `/file/save` arrives as `save`, along with the
  // parsed body. It holds `seen` by reference although the router outlives that vector, so the
  // route must not be called after the test body ends.
  router.add_route("/file/", [&seen](std::string_view operation, const json& args, IpcReply reply) {
    // Recorded before the reply is given, because the test goes on to read `seen` once it has its
    // answer.
    seen.push_back(std::string(operation) + " " + args.dump());
    reply(IpcResponse{200, R"({"saved":false})"});
  });
  const IpcResponse answered = call(router, request("/file/save", R"({"name":"a.json"})"));
  EXPECT_EQ(answered.status, 200);
  EXPECT_EQ(answered.body, R"({"saved":false})");

  IpcRequest stranger = request("/file/save", "{}");
  stranger.origin = "https://evil.example";
  EXPECT_EQ(call(router, stranger).status, 403);
  IpcRequest no_token = request("/file/save", "{}");
  no_token.token = std::nullopt;
  EXPECT_EQ(call(router, no_token).status, 403);
  EXPECT_EQ(call(router, request("/file/save", "{not json")).status, 400);
  // `/files/save` does not begin with `/file/`, slash included, so the added route does not match
  // it.
  EXPECT_EQ(call(router, request("/files/save", "{}")).status, 404);
  // Exactly one entry means the handler ran for the first request only. The wrong origin, the
  // missing token, the malformed body and the unknown path were all turned away before it.
  EXPECT_EQ(seen, std::vector<std::string>{R"(save {"name":"a.json"})"});
}

TEST_F(IpcRouterTest, AnEmptyConfiguredTokenRefusesEveryone) {
  // A plain comparison would find the empty token sent below equal to the empty one configured
  // here. An empty configured token therefore has to match nothing at all.
  IpcRouter closed(IpcPolicy{{kAppOrigin}, ""}, dispatcher, &credentials, pool, pool);
  IpcRequest scan = request("/cmd/scan_local_ai");
  scan.token = "";
  EXPECT_EQ(call(closed, scan).status, 403);
}

TEST_F(IpcRouterTest, RoutesOnlyTheTwoCommandsAndTheCredentialOperations) {
  struct Case {
    std::string path;
    int status;
    std::string error_part;
  };
  const std::string refused = "not allowed: no permission is granted to this window";
  // Names are percent-decoded before they are judged: `%3A` and `%3a` both become a colon, and
  // `%20` stays in the quoted name as a blank. Matching is exact and respects case. The path with
  // a NUL is given its length, 18 characters plus the NUL, since a plain literal would end before
  // it and name a real command.
  const Case cases[] = {
      {"/cmd/plugin:shell|open", 403, "command `plugin:shell|open` " + refused},
      {"/cmd/plugin:notification|notify", 403, refused},
      {"/cmd/plugin:window|close", 403, refused},
      {"/cmd/plugin:event|listen", 403, refused},
      {"/cmd/plugin%3Ashell%7Copen", 403, refused},
      {"/cmd/plugin%3ashell%7copen", 403, refused},
      {"/cmd/window|close", 403, refused},
      // Only the configured groups are refused for permission; other names are unknown.
      {"/cmd/plugin:nosuch|open", 404, "unknown command `plugin:nosuch|open`"},
      {"/cmd/plugin:shell", 404, "unknown command `plugin:shell`"},
      {"/cmd/Scan_local_ai", 404, "unknown command `Scan_local_ai`"},
      {"/cmd/chat_local%20", 404, "unknown command `chat_local `"},
      {"/cmd/Chat_local", 404, "unknown command `Chat_local`"},
      {"/cmd/scan_local_ai/", 404, "unknown command"},
      {"/cmd/", 404, "unknown command ``"},
      {"/cmd/\xFF\xFE"
       "scan",
       404,
       "unknown command `\xEF\xBF\xBD\xEF\xBF\xBD"
       "scan`"},
      {std::string("/cmd/scan_local_ai\0", 19), 404, "unknown command"},
      {"/scan_local_ai", 404, "no such IPC route `/scan_local_ai`"},
      {"/", 404, "no such IPC route"},
      {"", 404, "no such IPC route"},
      {"/CMD/scan_local_ai", 404, "no such IPC route"},
      {"/credential/list", 404, "no such IPC route `/credential/list`"},
      {"/credential/", 404, "no such IPC route"},
      {"/credential/GET", 404, "no such IPC route"},
      {"/credential/getmany", 404, "no such IPC route `/credential/getmany`"},
      {"/credential/getMany/", 404, "no such IPC route"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // The body holds a valid credential key, so the rows under `/credential/` fail because of
    // their path and not their arguments.
    const IpcResponse response = call(router, request(c.path, R"({"key":"openai_api_key"})"));
    EXPECT_EQ(response.status, c.status);
    EXPECT_NE(error_of(response).find(c.error_part), std::string::npos) << response.body;
  }
}

TEST_F(IpcRouterTest, AnEscapedNameIsCutBeforeItIsMadeValidText) {
  // 150 escaped 0xFF bytes: the error quotes the first 100 of them, each as
  // U+FFFD, not the first 100 bytes of an already replaced name.
  std::string path = "/cmd/";
  for (int i = 0; i < 150; ++i) path += "%FF";
  std::string quoted;
  // U+FFFD takes three bytes in UTF-8, so the quoted name is 300 bytes long. If the name were
  // replaced first and then cut at 100 bytes, only 33 whole characters would be left.
  for (int i = 0; i < 100; ++i) quoted += "\xEF\xBF\xBD";
  const IpcResponse response = call(router, request(path));
  EXPECT_EQ(response.status, 404);
  EXPECT_EQ(error_of(response),
            "unknown command `" + quoted +
                "…`: the native side offers only `chat_local`, `list_local_models` and `scan_local_ai`");
}

TEST_F(IpcRouterTest, BodiesMustBeBoundedJsonObjects) {
  // Builds objects inside one another: a depth of 2 gives `{"a":{"a":1}}`. The table uses it on
  // both sides of the limit, with 128 levels accepted and 129 refused.
  auto nested_objects = [](int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"a":)";
    text += "1";
    text.append(static_cast<std::size_t>(depth), '}');
    return text;
  };
  std::string exactly_limit = R"({"pad":")";
  // The 2 leaves room for the closing quote and brace. With a limit of 8388608 bytes and an
  // opening of 8, this adds 8388598 letters, and the finished text is exactly as long as the
  // limit.
  exactly_limit.append(kMaxIpcBodyBytes - exactly_limit.size() - 2, 'x');
  exactly_limit += "\"}";
  struct Case {
    const char* name;
    std::string path;
    std::string body;
    int status;
    std::string answer_part;  // part of the body of the answer
  };
  // The row over the limit adds one blank to the largest accepted body. That is still valid JSON,
  // so only its size can be the reason for the 413.
  const Case cases[] = {
      {"empty body means no arguments", "/cmd/scan_local_ai", "", 200, "[]"},
      {"null means no arguments", "/cmd/scan_local_ai", "null", 200, "[]"},
      {"whitespace around", "/cmd/scan_local_ai", " \r\n{ }\n", 200, "[]"},
      {"128 levels", "/cmd/scan_local_ai", nested_objects(128), 200, "[]"},
      {"exactly the size limit", "/cmd/scan_local_ai", exactly_limit, 200, "[]"},
      {"not JSON", "/cmd/scan_local_ai", "scan please", 400,
       "request body is not valid JSON: parse error at line 1, column 1: syntax error while parsing value - invalid "
       "literal"},
      {"cut short", "/cmd/scan_local_ai", R"({"a":)", 400, "request body is not valid JSON: "},
      {"two values", "/cmd/scan_local_ai", "{} {}", 400, "request body is not valid JSON: "},
      {"129 levels", "/cmd/scan_local_ai", nested_objects(129), 400, "nested deeper than 128 levels"},
      {"invalid UTF-8", "/cmd/chat_local", "{\"url\":\"\xC3\x28\"}", 400, "ill-formed UTF-8"},
      {"one byte over the limit", "/cmd/scan_local_ai", exactly_limit + " ", 413,
       "request body too large: 8388609 bytes"},
      {"array of arguments", "/cmd/scan_local_ai", "[]", 400,
       "invalid args for command `scan_local_ai`: expected an object of named arguments, found an array"},
      {"argument of the wrong type", "/cmd/chat_local", R"({"url":1,"model":"m","messages":[]})", 400,
       "invalid args `url` for command `chat_local`: expected a string, found a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const IpcResponse response = call(router, request(c.path, c.body));
    EXPECT_EQ(response.status, c.status);
    // The search runs over the raw body because the table mixes successes such as `[]` with
    // errors, and error_of would fail the test on a success.
    EXPECT_NE(response.body.find(c.answer_part), std::string::npos) << response.body.substr(0, 300);
    // Whatever was sent, even invalid UTF-8, the answer itself must be well-formed JSON that the
    // page can parse.
    EXPECT_FALSE(json::parse(response.body, nullptr, false).is_discarded()) << response.body.substr(0, 300);
  }
}

TEST_F(IpcRouterTest, ChatLocalAnswersWithTheServersJsonOrItsErrorText) {
  HttpTestServer good;
  // The answer is tied to one path, so the test also fixes which endpoint `chat_local` asks under
  // the given url.
  good.on("/v1/chat/completions",
          ScriptedResponse{.status = 200, .body = R"({"choices":[{"message":{"content":"hi ☃"}}]})"});
  HttpTestServer refusing;
  refusing.on("/v1/chat/completions", ScriptedResponse{.status = 401, .body = "bad key"});
  // The innermost braces are name and value pairs, so this is an array holding one object,
  // `[{"role":"user","content":"hello"}]`.
  const json messages = json::array({{{"role", "user"}, {"content", "hello"}}});

  const IpcResponse answer = call(
      router, request("/cmd/chat_local", json{{"url", good.url()}, {"model", "m"}, {"messages", messages}}.dump()));
  EXPECT_EQ(answer.status, 200);
  // Both sides are parsed, so key order and the way the snowman is escaped do not matter.
  EXPECT_EQ(json::parse(answer.body), json::parse(R"({"choices":[{"message":{"content":"hi ☃"}}]})"));

  const IpcResponse failure = call(
      router, request("/cmd/chat_local", json{{"url", refusing.url()}, {"model", "m"}, {"messages", messages}}.dump()));
  // The server's 401 is not passed on as the status of the IPC answer. The page gets 500, and the
  // original status appears only in the error text.
  EXPECT_EQ(failure.status, 500);
  EXPECT_EQ(error_of(failure), "Server error (401): bad key");
}

TEST_F(IpcRouterTest, CredentialOperationsReachTheStore) {
  // Sends one operation, expects 200 and returns the parsed answer. The calls below share one
  // store and depend on their order: absent, set, read back, deleted, absent again.
  auto ok = [&](const std::string& path, const json& body) {
    const IpcResponse response = call(router, request(path, body.dump()));
    EXPECT_EQ(response.status, 200) << path << " " << response.body;
    return json::parse(response.body, nullptr, false);
  };
  EXPECT_EQ(ok("/credential/get", {{"key", "openai_api_key"}}), json::parse(R"({"value":null})"));
  EXPECT_EQ(ok("/credential/set", {{"key", "openai_api_key"}, {"value", "sk-ü 1"}}), json::object());
  EXPECT_EQ(ok("/credential/get", {{"key", "openai_api_key"}}), json::parse(R"({"value":"sk-ü 1"})"));
  // An empty string is a stored value of its own: reading it gives "", while a key that was never
  // set gives null.
  EXPECT_EQ(ok("/credential/set", {{"key", "google_api_key"}, {"value", ""}}), json::object());
  EXPECT_EQ(ok("/credential/get", {{"key", "google_api_key"}}), json::parse(R"({"value":""})"));
  EXPECT_EQ(ok("/credential/delete", {{"key", "openai_api_key"}}), json::object());
  // Deleting a key that is already gone succeeds with the same empty object, so a caller need not
  // check for it first.
  EXPECT_EQ(ok("/credential/delete", {{"key", "openai_api_key"}}), json::object());
  EXPECT_EQ(ok("/credential/get", {{"key", "openai_api_key"}}), json::parse(R"({"value":null})"));

  const json status = ok("/credential/status", json::object());
  EXPECT_EQ(status["backend"], "file");
  EXPECT_EQ(status["fallback"], true);
  EXPECT_TRUE(status["notice"].is_string() && !status["notice"].get<std::string>().empty()) << status.dump();
  EXPECT_EQ(call(router, request("/credential/status")).status, 200);  // empty body
}

TEST_F(IpcRouterTest, GetManyAnswersEachAskedKeyOnceWithNullForAbsent) {
  ASSERT_TRUE(credentials.set("openai_api_key", "sk-ü 1").ok());
  ASSERT_TRUE(credentials.set("google_api_key", "").ok());
  // This key is stored but not asked for in any case below, so an answer that listed the whole
  // store would fail the comparison.
  ASSERT_TRUE(credentials.set("sync_api_key", "not asked").ok());
  struct Case {
    const char* name;
    json keys;
    json values;
  };
  // A brace list becomes a JSON object only if each of its elements is a pair that starts with a
  // string; otherwise it becomes an array. So the lists of names are arrays and the lists of pairs
  // are objects. In the last case one key is asked three times and appears once in the answer.
  const Case cases[] = {
      {"none", json::array(), json::object()},
      {"one", {"openai_api_key"}, {{"openai_api_key", "sk-ü 1"}}},
      {"absent as null, empty as empty",
       {"anthropic_api_key", "google_api_key"},
       {{"anthropic_api_key", nullptr}, {"google_api_key", ""}}},
      {"asked twice",
       {"openai_api_key", "account_session", "openai_api_key", "openai_api_key"},
       {{"openai_api_key", "sk-ü 1"}, {"account_session", nullptr}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const IpcResponse response = call(router, request("/credential/getMany", json{{"keys", c.keys}}.dump()));
    EXPECT_EQ(response.status, 200) << response.body;
    EXPECT_EQ(json::parse(response.body, nullptr, false), json({{"values", c.values}})) << response.body;
  }
}

TEST_F(IpcRouterTest, GetManyReportsAStoreThatCannotBeReadAsAServerError) {
  { std::ofstream(dir.path() / "credentials.json") << "[]"; }
  ::testing::internal::CaptureStderr();  // the notice of the file in use
  // The file now holds valid JSON of the wrong kind. It was written after the fixture had built
  // the service, so the failure shows that the contents are examined later than construction.
  const IpcResponse response =
      call(router, request("/credential/getMany", R"({"keys":["openai_api_key","google_api_key"]})"));
  ::testing::internal::GetCapturedStderr();
  // The whole request fails. Answering null for each key would look the same as keys that were
  // never stored.
  EXPECT_EQ(response.status, 500);
  EXPECT_EQ(error_of(response), "credential file " + (dir.path() / "credentials.json").string() +
                                    " is damaged: it does not hold a JSON object; it was left untouched, so repair or "
                                    "remove it to store credentials");
}

TEST_F(IpcRouterTest, CredentialArgumentsAreCheckedFirst) {
  struct Case {
    std::string path;
    std::string body;
    std::string error;
  };
  // Checks run from the outside in: the body must be an object, the argument must be present and
  // of the right type, and then the name must be a known credential key, matched with its case.
  const Case cases[] = {
      {"/credential/get", "{}", "invalid args `key` for `credential/get`: missing required key"},
      {"/credential/get", R"({"key":7})", "invalid args `key` for `credential/get`: expected a string, found a number"},
      {"/credential/get", R"({"key":"cv_settings"})", "`cv_settings` is not a credential key"},
      {"/credential/delete", R"({"key":"OPENAI_API_KEY"})", "`OPENAI_API_KEY` is not a credential key"},
      {"/credential/set", R"({"key":"openai_api_key"})",
       "invalid args `value` for `credential/set`: missing required key"},
      {"/credential/set", R"({"key":"openai_api_key","value":null})",
       "invalid args `value` for `credential/set`: expected a string, found null"},
      {"/credential/set", R"(["openai_api_key","sk"])",
       "invalid args for `credential/set`: expected an object, found an array"},
      {"/credential/status", "[]", "invalid args for `credential/status`: expected an object, found an array"},
      {"/credential/getMany", R"(["openai_api_key"])",
       "invalid args for `credential/getMany`: expected an object, found an array"},
      {"/credential/getMany", R"({"key":"openai_api_key"})",
       "invalid args `keys` for `credential/getMany`: missing required key"},
      {"/credential/getMany", R"({"keys":{"0":"openai_api_key"}})",
       "invalid args `keys` for `credential/getMany`: expected an array, found an object"},
      {"/credential/getMany", R"({"keys":[null]})",
       "invalid args `keys[0]` for `credential/getMany`: expected a string, found null"},
      {"/credential/getMany", R"({"keys":["openai_api_key","google_api_key",["x"]]})",
       "invalid args `keys[2]` for `credential/getMany`: expected a string, found an array"},
      {"/credential/getMany", R"({"keys":[""]})", "`` is not a credential key"},
      // One entry at a time: whichever fault comes first is the one told.
      {"/credential/getMany", R"({"keys":["OPENAI_API_KEY",7]})", "`OPENAI_API_KEY` is not a credential key"},
      {"/credential/getMany", R"({"keys":[7,"OPENAI_API_KEY"]})",
       "invalid args `keys[0]` for `credential/getMany`: expected a string, found a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + " " + c.body);
    const IpcResponse response = call(router, request(c.path, c.body));
    EXPECT_EQ(response.status, 400);
    EXPECT_EQ(error_of(response), c.error);
  }
  // Some rows are `set` requests that name a valid key but have a missing or null value. The key
  // must still be absent after them.
  auto stored = credentials.get("openai_api_key");
  ASSERT_TRUE(stored.ok());
  EXPECT_FALSE(stored->has_value());
}

TEST_F(IpcRouterTest, WithoutACredentialStoreCredentialRoutesAreUnavailable) {
  IpcRouter no_store(IpcPolicy{{kAppOrigin}, token}, dispatcher, nullptr, pool, pool);
  for (const char* path :
       {"/credential/get", "/credential/getMany", "/credential/set", "/credential/delete", "/credential/status"}) {
    SCOPED_TRACE(path);
    // One body carries the arguments of all five operations, so none of them can fail for a
    // missing argument and the 503 must come from the absent store.
    const IpcResponse response =
        call(no_store, request(path, R"({"key":"openai_api_key","keys":["openai_api_key"],"value":"x"})"));
    EXPECT_EQ(response.status, 503);
    EXPECT_EQ(error_of(response), "the credential store is not available");
  }
  // Only the credential routes depend on the store; commands keep working without one.
  EXPECT_EQ(call(no_store, request("/cmd/scan_local_ai")).status, 200);
}

// Command bodies, which may wait two minutes on a server, run on a pool of
// their own: with every command thread stuck, a credential save still
// answers.
TEST_F(IpcRouterTest, CredentialOperationsDoNotQueueBehindStuckCommands) {
  // With a single thread, one unanswered chat is enough to occupy the whole command pool.
  WorkerPool command_pool(1);
  HttpTestServer silent;  // destroyed first: its held connection ends the stuck call
  silent.otherwise(ScriptedResponse{.never_answer = true});
  CommandDispatcher slow_dispatcher{ScanOptions{.probes = probes}, ChatOptions{.timeout = std::chrono::minutes(2)}};
  IpcRouter split{IpcPolicy{{kAppOrigin}, token}, slow_dispatcher, &credentials, command_pool, pool};

  const std::string chat = json{{"url", silent.url()}, {"model", "m"}, {"messages", json::array()}}.dump();
  testing::ReplyRecorder stuck;
  // handle() is used directly because waiting for an answer here would block the test itself. The
  // first chat takes the only command thread and the second stays in the queue.
  split.handle(request("/cmd/chat_local", chat), stuck.reply_for(0));
  split.handle(request("/cmd/chat_local", chat), stuck.reply_for(1));
  // The request reaches the server from another thread, so the test polls for it, giving up after
  // 2000 waits of 10 ms, about 20 seconds.
  for (int attempt = 0; attempt < 2000 && silent.requests().empty(); ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(silent.requests().size(), 1U) << "the first call holds the only command thread";

  // This runs on the fixture's pool. If it shared the command pool, it would queue behind both
  // chats and wait for their two-minute limits.
  const IpcResponse saved = call(split, request("/credential/set", R"({"key":"openai_api_key","value":"sk"})"));
  EXPECT_EQ(saved.status, 200) << saved.body;
  // Still one request after the save, so the command thread was held the whole time and the save
  // did not simply slip in between two commands.
  EXPECT_EQ(silent.requests().size(), 1U) << "the second call still waits for the command thread";
}

// A task dropped because the app is closing still answers the page.
TEST_F(IpcRouterTest, ACommandPostedWhileClosingIsAnsweredNotLost) {
  WorkerPool closed_pool;
  // Shut down before the router receives it, so each post is turned down for certain and the test
  // does not depend on timing. It is a local pool, which leaves the fixture's own running.
  closed_pool.shutdown();
  IpcRouter closing{IpcPolicy{{kAppOrigin}, token}, dispatcher, &credentials, closed_pool, closed_pool};
  // Both requests are valid and would be answered with 200 on a running pool, so the 503 comes
  // from the closed one.
  for (const auto& [path, body] : {std::pair{"/cmd/scan_local_ai", std::string("{}")},
                                   std::pair{"/credential/get", std::string(R"({"key":"openai_api_key"})")}}) {
    const IpcResponse response = call(closing, request(path, body));
    EXPECT_EQ(response.status, 503) << path;
    EXPECT_EQ(error_of(response), "the request was not run: Corvanta is closing") << path;
  }
}

TEST_F(IpcRouterTest, AThrowingReplyIsContainedAndNotRepeated) {
  int calls = 0;
  // The counter is a plain int read as soon as handle() returns, so the test relies on an unknown
  // route being answered within the call.
  EXPECT_NO_THROW(router.handle(request("/nowhere"), [&](const IpcResponse&) {
    ++calls;
    throw std::runtime_error("delivery failed");
  }));
  // Catching the exception and then replying with an error would call the reply a second time and
  // give 2 here. A reply that throws counts as used.
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace corvanta
