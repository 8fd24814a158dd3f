#pragma once
// The operator's model: the request for each kind of API (Gemini, OpenAI,
// Anthropic, OpenAI-compatible servers such as Ollama), and the reply read
// back into the app's AI response form, whole or streamed.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "config.hpp"
#include "http_client.hpp"

namespace corvanta::server {

struct ChatMessage {
  std::string role;  // "system", "user" or "assistant"
  std::string content;
};

struct AiResponse {
  std::string content;
  std::string model;
  std::int64_t tokens_used = 0;
  std::string provider;  // "google", "openai" or "anthropic"
};

nlohmann::json to_json(const AiResponse& response);

// A failure to answer: the status for the app and the text it shows.
struct ApiError {
  int status;
  std::string message;
};

template <class T>
using Outcome = std::variant<T, ApiError>;

inline constexpr std::string_view kNoModelConfigured = "no model configured";

struct UpstreamRequest {
  std::string url;
  HttpHeaders headers;  // may hold the operator's key: never logged
  std::string body;
};

UpstreamRequest chat_request(const UpstreamConfig& upstream, const std::vector<ChatMessage>& messages, bool stream);

// The whole reply of chat_request(stream = false), or why it cannot be used.
Outcome<AiResponse> read_chat_reply(const UpstreamConfig& upstream, const Result<HttpResponse>& reply);

// The failure for a transport error (time-out, refused connection...).
ApiError transport_failure(const Error& error);
// The failure for a reply with an error status.
ApiError status_failure(int status);

// Server-sent events, fed as bytes arrive in pieces of any size.
class EventStreamDecoder {
 public:
  using OnEvent = std::function<void(std::string_view event, std::string_view data)>;
  explicit EventStreamDecoder(OnEvent on_event) : on_event_(std::move(on_event)) {}
  void feed(std::string_view bytes);

 private:
  void line(std::string_view text);
  OnEvent on_event_;
  std::string pending_;
  std::string event_;
  std::string data_;
  bool has_data_ = false;
};

// Turns the events of a streamed upstream reply into text pieces and, at the
// end, the AI response.
class StreamedReply {
 public:
  StreamedReply(const UpstreamConfig& upstream, std::function<void(std::string_view piece)> on_piece);
  void feed(std::string_view bytes) { decoder_.feed(bytes); }
  [[nodiscard]] AiResponse response() const;
  // Set when an event said the model failed midway.
  [[nodiscard]] const std::string& failure() const { return failure_; }

 private:
  void event(std::string_view name, std::string_view data);
  UpstreamKind kind_;
  std::function<void(std::string_view)> on_piece_;
  EventStreamDecoder decoder_;
  AiResponse response_;
  std::int64_t input_tokens_ = 0;
  std::int64_t output_tokens_ = 0;
  std::string failure_;
};

std::string provider_of(UpstreamKind kind);

}  // namespace corvanta::server
