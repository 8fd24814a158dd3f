#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config.hpp"
#include "rate_limiter.hpp"
#include "upstream.hpp"

namespace corvanta::server {
namespace {

using nlohmann::json;

UpstreamConfig upstream_of(UpstreamKind kind) {
  UpstreamConfig upstream;
  upstream.kind = kind;
  upstream.base_url = "http://up";
  upstream.model = "m";
  upstream.api_key = "k";
  return upstream;
}

std::string header(const UpstreamRequest& request, const std::string& name) {
  for (const auto& [key, value] : request.headers) {
    if (key == name) return value;
  }
  return "(none)";
}

const std::vector<ChatMessage> kConversation{{"system", "S1"}, {"user", "U"}, {"system", "S2"}, {"assistant", "A"}};

TEST(UpstreamRequest, EachKindGetsItsOwnAddressHeadersAndBody) {
  auto gemini = chat_request(upstream_of(UpstreamKind::gemini), kConversation, false);
  EXPECT_EQ(gemini.url, "http://up/v1beta/models/m:generateContent");
  EXPECT_EQ(header(gemini, "x-goog-api-key"), "k");
  EXPECT_EQ(json::parse(gemini.body),
            json::parse(R"({"contents":[{"role":"user","parts":[{"text":"U"}]},{"role":"model","parts":[{"text":"A"}]}],
                           "systemInstruction":{"parts":[{"text":"S1"}]}})"));
  EXPECT_EQ(chat_request(upstream_of(UpstreamKind::gemini), kConversation, true).url,
            "http://up/v1beta/models/m:streamGenerateContent?alt=sse");

  auto anthropic = chat_request(upstream_of(UpstreamKind::anthropic), kConversation, true);
  EXPECT_EQ(anthropic.url, "http://up/v1/messages");
  EXPECT_EQ(header(anthropic, "x-api-key"), "k");
  EXPECT_EQ(json::parse(anthropic.body), json::parse(R"({"model":"m","max_tokens":4096,"system":"S1","stream":true,
                           "messages":[{"role":"user","content":"U"},{"role":"assistant","content":"A"}]})"));

  auto compatible = upstream_of(UpstreamKind::openai_compatible);
  compatible.api_key.clear();
  auto ollama = chat_request(compatible, kConversation, false);
  EXPECT_EQ(ollama.url, "http://up/v1/chat/completions");
  EXPECT_EQ(header(ollama, "Authorization"), "(none)");
  EXPECT_EQ(json::parse(ollama.body)["messages"].size(), 4U);
}

TEST(UpstreamReply, WholeRepliesBecomeAiResponsesAndAnythingElseAClearError) {
  struct Case {
    UpstreamKind kind;
    int status;
    std::string body;
    std::string content;  // or the error text
    std::int64_t tokens;
  };
  const std::vector<Case> cases{
      {UpstreamKind::gemini, 200,
       R"({"candidates":[{"content":{"parts":[{"text":"a"},{"text":"b"}]}}],"usageMetadata":{"promptTokenCount":2,"candidatesTokenCount":3}})",
       "ab", 5},
      {UpstreamKind::anthropic, 200,
       R"({"model":"x","content":[{"type":"text","text":"hi"}],"usage":{"input_tokens":1,"output_tokens":2}})", "hi",
       3},
      {UpstreamKind::openai, 200, R"({"choices":[{"message":{"content":"yo"}}],"usage":{"total_tokens":9}})", "yo", 9},
      {UpstreamKind::openai, 200, "<html>busy</html>", "The model service sent an answer that could not be read", -1},
      {UpstreamKind::openai, 200, R"({"choices":[]})", "The model service sent an answer that could not be read", -1},
      {UpstreamKind::gemini, 500, R"({"error":{"message":"key k is bad"}})", "The model service failed (status 500)",
       -1},
  };
  for (const auto& c : cases) {
    HttpResponse response;
    response.status = c.status;
    response.body = c.body;
    const auto outcome = read_chat_reply(upstream_of(c.kind), Result<HttpResponse>(response));
    if (c.tokens < 0) {
      ASSERT_TRUE(std::holds_alternative<ApiError>(outcome)) << c.body;
      EXPECT_EQ(std::get<ApiError>(outcome).message, c.content);
    } else {
      ASSERT_TRUE(std::holds_alternative<AiResponse>(outcome)) << c.body;
      EXPECT_EQ(std::get<AiResponse>(outcome).content, c.content);
      EXPECT_EQ(std::get<AiResponse>(outcome).tokens_used, c.tokens);
    }
  }
  EXPECT_EQ(transport_failure(make_error("request to up timed out after 3 s")).status, 504);
  EXPECT_EQ(transport_failure(make_error("error sending request to up: refused")).status, 502);
}

TEST(StreamedReply, PiecesArriveWhereverTheBytesAreCut) {
  const std::string stream =
      "event: message_start\ndata: "
      "{\"type\":\"message_start\",\"message\":{\"model\":\"c\",\"usage\":{\"input_tokens\":4}}}\n\n"
      "data: {\"type\":\"content_block_delta\",\"delta\":{\"text\":\"Gr\xC3\xBC\"}}\r\n\r\n"
      ": a comment\n"
      "data: {\"type\":\"content_block_delta\",\"delta\":{\"text\":\"\xC3\x9F dich\"}}\n\n"
      "data: {\"type\":\"message_delta\",\"usage\":{\"output_tokens\":6}}\n\n";
  for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
    std::string pieces;
    StreamedReply reply(upstream_of(UpstreamKind::anthropic), [&](std::string_view piece) { pieces += piece; });
    reply.feed(std::string_view(stream).substr(0, cut));
    reply.feed(std::string_view(stream).substr(cut));
    ASSERT_EQ(pieces, "Gr\xC3\xBC\xC3\x9F dich") << "cut at " << cut;
    EXPECT_EQ(reply.response().model, "c");
    EXPECT_EQ(reply.response().tokens_used, 10);
  }
}

TEST(Config, RefusesWhatWouldSilentlyMisbehaveAndTakesSecretsFromTheEnvironment) {
  const auto no_env = [](const char*) -> const char* { return nullptr; };
  for (const char* bad : {R"({"limts":{}})", R"({"upstream":{"kind":"gpt"}})",
                          R"({"upstream":{"kind":"openai-compatible","baseUrl":"http://x"}})",
                          R"({"upstream":{"kind":"openai","baseUrl":"file:///etc"}})", R"({"port":70000})",
                          R"({"limits":{"maxBodyBytes":-1}})"}) {
    EXPECT_FALSE(config_from_json(json::parse(bad), no_env)) << bad;
  }
  const auto env = [](const char* name) -> const char* {
    return std::string(name) == "CORVANTA_SERVER_UPSTREAM_API_KEY" ? "from-env" : nullptr;
  };
  auto config = config_from_json(json::parse(R"({"upstream":{"kind":"gemini","apiKey":"from-file"}})"), env);
  ASSERT_TRUE(config);
  EXPECT_EQ(config->upstream.api_key, "from-env");
  EXPECT_EQ(config->upstream.model, "gemini-2.5-flash");
}

TEST(RateLimiter, AllowsABurstThenRefillsOverTheMinute) {
  RateLimiter limiter(3);
  const auto t0 = RateLimiter::Clock::time_point{} + std::chrono::hours(1);
  EXPECT_TRUE(limiter.allow("a", t0));
  EXPECT_TRUE(limiter.allow("a", t0));
  EXPECT_TRUE(limiter.allow("a", t0));
  EXPECT_FALSE(limiter.allow("a", t0));
  EXPECT_TRUE(limiter.allow("b", t0));
  EXPECT_TRUE(limiter.allow("a", t0 + std::chrono::seconds(20)));
  EXPECT_FALSE(limiter.allow("a", t0 + std::chrono::seconds(20)));
}

}  // namespace
}  // namespace corvanta::server
