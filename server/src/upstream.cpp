#include "upstream.hpp"

#include "json_limits.hpp"

#include <algorithm>

namespace corvanta::server {
namespace {

using nlohmann::json;

std::int64_t count_at(const json& value, std::initializer_list<const char*> path) {
  const json* at = &value;
  for (const char* key : path) {
    if (!at->is_object() || !at->contains(key)) return 0;
    at = &(*at)[key];
  }
  return at->is_number_integer() && at->get<std::int64_t>() > 0 ? at->get<std::int64_t>() : 0;
}

const json* field(const json& value, const char* key) {
  return value.is_object() && value.contains(key) ? &value[key] : nullptr;
}

// The first "system" entry is the system text; every "system" entry leaves the list.
std::pair<std::string, std::vector<const ChatMessage*>> split_system(const std::vector<ChatMessage>& messages) {
  std::string system;
  bool found = false;
  std::vector<const ChatMessage*> rest;
  for (const auto& message : messages) {
    if (message.role == "system") {
      if (!found) system = message.content;
      found = true;
    } else {
      rest.push_back(&message);
    }
  }
  return {system, rest};
}

bool has_system(const std::vector<ChatMessage>& messages) {
  return std::ranges::any_of(messages, [](const ChatMessage& message) { return message.role == "system"; });
}

std::string gemini_text(const json& reply) {
  std::string text;
  const json* candidates = field(reply, "candidates");
  if (candidates == nullptr || !candidates->is_array() || candidates->empty()) return text;
  const json* content = field((*candidates)[0], "content");
  const json* parts = content ? field(*content, "parts") : nullptr;
  if (parts == nullptr || !parts->is_array()) return text;
  for (const auto& part : *parts) {
    if (const json* piece = field(part, "text"); piece && piece->is_string()) text += piece->get<std::string>();
  }
  return text;
}

}  // namespace

std::string provider_of(UpstreamKind kind) {
  switch (kind) {
    case UpstreamKind::gemini:
      return "google";
    case UpstreamKind::anthropic:
      return "anthropic";
    default:
      return "openai";
  }
}

json to_json(const AiResponse& response) {
  return {{"content", response.content},
          {"model", response.model},
          {"tokensUsed", response.tokens_used},
          {"provider", response.provider}};
}

UpstreamRequest chat_request(const UpstreamConfig& upstream, const std::vector<ChatMessage>& messages, bool stream) {
  UpstreamRequest request;
  request.headers.emplace_back("Content-Type", "application/json");
  switch (upstream.kind) {
    case UpstreamKind::gemini: {
      auto [system, rest] = split_system(messages);
      json contents = json::array();
      for (const auto* message : rest) {
        contents.push_back({{"role", message->role == "assistant" ? "model" : "user"},
                            {"parts", json::array({{{"text", message->content}}})}});
      }
      json body = {{"contents", contents}};
      if (has_system(messages)) body["systemInstruction"] = {{"parts", json::array({{{"text", system}}})}};
      // The key goes in a header, never in the address, which error texts quote.
      request.url = upstream.base_url + "/v1beta/models/" + upstream.model +
                    (stream ? ":streamGenerateContent?alt=sse" : ":generateContent");
      request.headers.emplace_back("x-goog-api-key", upstream.api_key);
      request.body = body.dump();
      break;
    }
    case UpstreamKind::anthropic: {
      auto [system, rest] = split_system(messages);
      json list = json::array();
      for (const auto* message : rest) list.push_back({{"role", message->role}, {"content", message->content}});
      json body = {{"model", upstream.model}, {"max_tokens", 4096}, {"system", system}, {"messages", list}};
      if (stream) body["stream"] = true;
      request.url = upstream.base_url + "/v1/messages";
      request.headers.emplace_back("x-api-key", upstream.api_key);
      request.headers.emplace_back("anthropic-version", "2023-06-01");
      request.body = body.dump();
      break;
    }
    default: {
      json list = json::array();
      for (const auto& message : messages) list.push_back({{"role", message.role}, {"content", message.content}});
      json body = {{"model", upstream.model}, {"messages", list}, {"max_tokens", 4096}};
      if (stream) {
        body["stream"] = true;
        if (upstream.kind == UpstreamKind::openai) body["stream_options"] = {{"include_usage", true}};
      }
      request.url = upstream.base_url + "/v1/chat/completions";
      if (!upstream.api_key.empty()) request.headers.emplace_back("Authorization", "Bearer " + upstream.api_key);
      request.body = body.dump();
      break;
    }
  }
  return request;
}

ApiError transport_failure(const Error& error) {
  if (error.message.find("timed out") != std::string::npos) return {504, "The model service did not answer in time"};
  return {502, "The model service could not be reached"};
}

ApiError status_failure(int status) {
  // The upstream's own error text stays here: it can quote the operator's key.
  return {502, "The model service failed (status " + std::to_string(status) + ")"};
}

Outcome<AiResponse> read_chat_reply(const UpstreamConfig& upstream, const Result<HttpResponse>& reply) {
  if (!reply) return transport_failure(reply.error());
  if (reply->body_error) return transport_failure(make_error(*reply->body_error));
  if (reply->status < 200 || reply->status > 299) return status_failure(reply->status);
  const ApiError unreadable{502, "The model service sent an answer that could not be read"};
  auto parsed = parse_json_limited(reply->body);
  if (!parsed || !parsed->is_object()) return unreadable;
  const json& body = *parsed;
  AiResponse response;
  response.provider = provider_of(upstream.kind);
  response.model = upstream.model;
  switch (upstream.kind) {
    case UpstreamKind::gemini:
      if (!field(body, "candidates")) return unreadable;
      response.content = gemini_text(body);
      response.tokens_used = count_at(body, {"usageMetadata", "promptTokenCount"}) +
                             count_at(body, {"usageMetadata", "candidatesTokenCount"});
      break;
    case UpstreamKind::anthropic: {
      const json* content = field(body, "content");
      if (!content || !content->is_array()) return unreadable;
      for (const auto& block : *content) {
        if (const json* text = field(block, "text"); text && text->is_string())
          response.content += text->get<std::string>();
      }
      response.tokens_used = count_at(body, {"usage", "input_tokens"}) + count_at(body, {"usage", "output_tokens"});
      break;
    }
    default: {
      const json* choices = field(body, "choices");
      if (!choices || !choices->is_array() || choices->empty()) return unreadable;
      const json* message = field((*choices)[0], "message");
      const json* content = message ? field(*message, "content") : nullptr;
      if (!content || !(content->is_string() || content->is_null())) return unreadable;
      response.content = content->is_string() ? content->get<std::string>() : "";
      response.tokens_used = count_at(body, {"usage", "total_tokens"});
      break;
    }
  }
  if (const json* model = field(body, "model"); model && model->is_string() && !model->get<std::string>().empty()) {
    response.model = model->get<std::string>();
  }
  return response;
}

void EventStreamDecoder::feed(std::string_view bytes) {
  pending_.append(bytes);
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = pending_.find('\n', start);
    if (end == std::string::npos) break;
    std::string_view text(pending_.data() + start, end - start);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    line(text);
    start = end + 1;
  }
  pending_.erase(0, start);
}

void EventStreamDecoder::line(std::string_view text) {
  if (text.empty()) {
    if (has_data_) on_event_(event_.empty() ? "message" : event_, data_);
    event_.clear();
    data_.clear();
    has_data_ = false;
    return;
  }
  if (text.front() == ':') return;
  const std::size_t colon = text.find(':');
  const std::string_view name = text.substr(0, colon);
  std::string_view value = colon == std::string_view::npos ? std::string_view{} : text.substr(colon + 1);
  if (!value.empty() && value.front() == ' ') value.remove_prefix(1);
  if (name == "event") {
    event_ = value;
  } else if (name == "data") {
    if (has_data_) data_ += '\n';
    data_ += value;
    has_data_ = true;
  }
}

StreamedReply::StreamedReply(const UpstreamConfig& upstream, std::function<void(std::string_view)> on_piece)
    : kind_(upstream.kind),
      on_piece_(std::move(on_piece)),
      decoder_([this](std::string_view name, std::string_view data) { event(name, data); }) {
  response_.provider = provider_of(upstream.kind);
  response_.model = upstream.model;
}

AiResponse StreamedReply::response() const {
  AiResponse response = response_;
  if (kind_ != UpstreamKind::openai && kind_ != UpstreamKind::openai_compatible) {
    response.tokens_used = input_tokens_ + output_tokens_;
  }
  return response;
}

void StreamedReply::event(std::string_view name, std::string_view data) {
  if (data == "[DONE]") return;
  auto parsed = parse_json_limited(data);
  if (!parsed) return;
  const json& body = *parsed;
  if (name == "error" || field(body, "error")) {
    failure_ = "The model service failed while answering";
    return;
  }
  std::string piece;
  switch (kind_) {
    case UpstreamKind::gemini:
      piece = gemini_text(body);
      if (field(body, "usageMetadata")) {
        input_tokens_ = count_at(body, {"usageMetadata", "promptTokenCount"});
        output_tokens_ = count_at(body, {"usageMetadata", "candidatesTokenCount"});
      }
      break;
    case UpstreamKind::anthropic: {
      const json* type = field(body, "type");
      if (type == nullptr || !type->is_string()) break;
      if (*type == "message_start") {
        input_tokens_ = count_at(body, {"message", "usage", "input_tokens"});
        const json* message = field(body, "message");
        const json* model = message ? field(*message, "model") : nullptr;
        if (model && model->is_string() && !model->get<std::string>().empty())
          response_.model = model->get<std::string>();
      } else if (*type == "content_block_delta") {
        const json* delta = field(body, "delta");
        const json* text = delta ? field(*delta, "text") : nullptr;
        if (text && text->is_string()) piece = text->get<std::string>();
      } else if (*type == "message_delta") {
        output_tokens_ = count_at(body, {"usage", "output_tokens"});
      }
      break;
    }
    default: {
      const json* choices = field(body, "choices");
      if (choices && choices->is_array() && !choices->empty()) {
        const json* delta = field((*choices)[0], "delta");
        const json* content = delta ? field(*delta, "content") : nullptr;
        if (content && content->is_string()) piece = content->get<std::string>();
      }
      if (const std::int64_t total = count_at(body, {"usage", "total_tokens"}); total > 0)
        response_.tokens_used = total;
      if (const json* model = field(body, "model"); model && model->is_string() && !model->get<std::string>().empty()) {
        response_.model = model->get<std::string>();
      }
      break;
    }
  }
  if (!piece.empty()) {
    response_.content += piece;
    on_piece_(piece);
  }
}

}  // namespace corvanta::server
