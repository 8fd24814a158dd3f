// The free answer (/api/chat, whole or streamed as server-sent events) and
// the Claude account proxy (/api/anthropic-proxy). Upstream calls run on the
// upstream pool with the shared libcurl client; a streamed answer's pieces
// travel to the network thread through a small queue.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/http/chunk_encode.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/write.hpp>

#include "json_limits.hpp"
#include "log.hpp"
#include "offload.hpp"
#include "service.hpp"

namespace corvanta::server {
namespace {

using Reply = Service::Reply;
using nlohmann::json;

constexpr std::string_view kBudgetUsedUp =
    "Today's free answers are used up: the daily limit is reached. Try again tomorrow.";
constexpr std::string_view kOAuthError = "Anthropic OAuth proxy error";

Reply error_reply(const ApiError& error) { return {static_cast<unsigned>(error.status), {{"error", error.message}}}; }

// The conversation of a request, or why it cannot be sent.
std::variant<std::vector<ChatMessage>, ApiError> messages_of(const json& body, std::size_t max_messages,
                                                             bool allow_system) {
  if (!body.contains("messages") || !body["messages"].is_array() || body["messages"].empty()) {
    return ApiError{400, "messages must be a non-empty list"};
  }
  const json& list = body["messages"];
  if (list.size() > max_messages)
    return ApiError{400, "messages holds more than " + std::to_string(max_messages) + " entries"};
  std::vector<ChatMessage> messages;
  for (const auto& entry : list) {
    const bool shaped = entry.is_object() && entry.contains("role") && entry["role"].is_string() &&
                        entry.contains("content") && entry["content"].is_string();
    if (!shaped) return ApiError{400, "each message needs a text role and content"};
    std::string role = entry["role"].get<std::string>();
    if (role != "user" && role != "assistant" && !(allow_system && role == "system")) {
      return ApiError{400, "a message's role must be \"user\"" + std::string(allow_system ? ", \"system\"" : "") +
                               " or \"assistant\""};
    }
    messages.push_back({std::move(role), entry["content"].get<std::string>()});
  }
  return messages;
}

std::variant<json, ApiError> body_object(const HttpRequest& request) {
  auto parsed = parse_json_limited(request.body());
  if (!parsed) return ApiError{400, "The request body is not valid JSON: " + parsed.error().message};
  if (!parsed->is_object()) return ApiError{400, "The request body must be a JSON object"};
  return std::move(parsed.value());
}

std::string without(std::string text, const std::string& secret) {
  if (secret.empty()) return text;
  for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at))
    text.replace(at, secret.size(), "…");
  return text;
}

// The pieces of one streamed answer on their way from an upstream worker to
// the network thread. The worker waits while too much is queued, so a slow
// reader slows the upstream transfer instead of filling memory.
struct PieceQueue : std::enable_shared_from_this<PieceQueue> {
  PieceQueue(const net::any_io_executor& executor, const std::atomic<bool>& stopping)
      : home(executor), wake_up(executor), stopping(&stopping) {}

  void push(std::string_view piece) {
    {
      std::unique_lock lock(mutex);
      // The server stopping ends the wait too: nobody drains the queue then.
      while (!drained.wait_for(lock, std::chrono::milliseconds(100),
                               [this] { return queued_bytes < kMaxQueued || gone; })) {
        if (stopping->load()) return;
      }
      pieces.emplace_back(piece);
      queued_bytes += piece.size();
    }
    wake();
  }
  void finish(Outcome<AiResponse> result) {
    {
      const std::lock_guard lock(mutex);
      outcome = std::move(result);
    }
    wake();
  }
  void wake() {
    net::post(home, [self = shared_from_this()] { self->wake_up.cancel(); });
  }
  void reader_gone() {
    {
      const std::lock_guard lock(mutex);
      gone = true;
    }
    drained.notify_all();
  }

  static constexpr std::size_t kMaxQueued = std::size_t{256} * 1024;
  net::any_io_executor home;
  net::steady_timer wake_up;  // the network thread waits on it; cancel() wakes it
  std::mutex mutex;
  std::condition_variable drained;
  std::deque<std::string> pieces;
  std::size_t queued_bytes = 0;
  std::optional<Outcome<AiResponse>> outcome;
  bool gone = false;
  const std::atomic<bool>* stopping;
};

std::string event_text(std::string_view event, const json& data) {
  std::string text;
  if (!event.empty()) text += "event: " + std::string(event) + "\n";
  text += "data: " + data.dump(-1, ' ', false, json::error_handler_t::replace) + "\n\n";
  return text;
}

}  // namespace

net::awaitable<std::optional<ApiError>> Service::take_free_answer(const std::string& address,
                                                                  std::function<void()>& refund) {
  const Limits limits = config_.limits;
  const std::string day = utc_day();
  const std::string subject = address_subject(address_salt_, address);
  auto refused_work = [this, limits, day, subject]() -> std::optional<ApiError> {
    const ApiError storage{500, "The service could not reach its database"};
    const ApiError used_up{429, std::string(kBudgetUsedUp)};
    auto mine = store_->count_free_answers(day, subject, 1);
    if (!mine) return storage;
    if (limits.free_answers_per_address_per_day != 0 && *mine > limits.free_answers_per_address_per_day) {
      (void)store_->count_free_answers(day, subject, -1);
      return used_up;
    }
    auto all = store_->count_free_answers(day, "all", 1);
    if (!all || (limits.free_answers_per_day != 0 && *all > limits.free_answers_per_day)) {
      (void)store_->count_free_answers(day, subject, -1);
      if (all) (void)store_->count_free_answers(day, "all", -1);
      return all ? used_up : storage;
    }
    if (*mine == 1 && *all == 1) (void)store_->forget_usage_before(day);
    return std::nullopt;
  };
  auto refused = co_await offload(database_pool_, std::move(refused_work));
  if (!refused) {
    // An answer that failed costs nothing.
    refund = [this, day, subject] {
      net::post(database_pool_, [this, day, subject] {
        (void)store_->count_free_answers(day, subject, -1);
        (void)store_->count_free_answers(day, "all", -1);
      });
    };
  }
  co_return refused;
}

net::awaitable<std::optional<Service::Reply>> Service::chat(beast::tcp_stream& stream, const HttpRequest& request,
                                                            const std::string& address, unsigned& streamed_status) {
  if (config_.upstream.kind == UpstreamKind::none) co_return error_reply({503, std::string(kNoModelConfigured)});
  auto parsed = body_object(request);
  if (auto* refused = std::get_if<ApiError>(&parsed)) co_return error_reply(*refused);
  const json& body = std::get<json>(parsed);
  auto conversation = messages_of(body, config_.limits.max_messages, true);
  if (auto* refused = std::get_if<ApiError>(&conversation)) co_return error_reply(*refused);
  auto messages = std::move(std::get<std::vector<ChatMessage>>(conversation));
  const bool streamed = body.contains("stream") && body["stream"] == true;

  std::function<void()> refund;
  if (auto refused = co_await take_free_answer(address, refund)) co_return error_reply(*refused);
  if (streamed) {
    streamed_status = co_await stream_chat(stream, request, std::move(messages), refund);
    co_return std::nullopt;
  }
  const UpstreamRequest call = chat_request(config_.upstream, messages, false);
  auto outcome_work = [this, call]() -> Outcome<AiResponse> {
    auto client = HttpClient::create(config_.upstream.timeout, &stopping_);
    if (!client) return ApiError{500, "The service could not start a request"};
    return read_chat_reply(config_.upstream, client->post(call.url, call.headers, call.body));
  };
  auto outcome = co_await offload(upstream_pool_, std::move(outcome_work));
  if (auto* failed = std::get_if<ApiError>(&outcome)) {
    refund();
    log_event("warning", "upstream_failed", {{"route", "/api/chat"}, {"status", failed->status}});
    co_return error_reply(*failed);
  }
  const auto& answer = std::get<AiResponse>(outcome);
  log_event("info", "answer", {{"route", "/api/chat"}, {"tokens", answer.tokens_used}});
  co_return Reply{200, to_json(answer)};
}

net::awaitable<unsigned> Service::stream_chat(beast::tcp_stream& stream, const HttpRequest& request,
                                              std::vector<ChatMessage> messages, std::function<void()> refund) {
  // The connection's executor, which this coroutine runs on (asking
  // this_coro for it reads the same value).
  const net::any_io_executor home = stream.get_executor();
  auto queue = std::make_shared<PieceQueue>(home, stopping_);
  const UpstreamRequest call = chat_request(config_.upstream, messages, true);
  net::post(upstream_pool_, [this, queue, call] {
    auto client = HttpClient::create(config_.upstream.timeout, &stopping_);
    if (!client) {
      queue->finish(ApiError{500, "The service could not start a request"});
      return;
    }
    StreamedReply reply(config_.upstream, [&queue](std::string_view piece) { queue->push(piece); });
    auto result =
        client->post_streamed(call.url, call.headers, call.body, [&](int status, const std::string&) -> BodyPieces {
          if (status < 200 || status > 299) return {};
          return [&](std::string_view piece) {
            {
              const std::lock_guard lock(queue->mutex);
              if (queue->gone) return false;
            }
            if (stopping_) return false;
            reply.feed(piece);
            return true;
          };
        });
    if (!result) {
      queue->finish(transport_failure(result.error()));
    } else if (result->status < 200 || result->status > 299) {
      queue->finish(status_failure(result->status));
    } else if (result->body_error) {
      queue->finish(result->reader_gone ? ApiError{499, "the client left"}
                                        : transport_failure(make_error(*result->body_error)));
    } else if (!reply.failure().empty()) {
      queue->finish(ApiError{502, reply.failure()});
    } else {
      queue->finish(reply.response());
    }
  });

  bool head_sent = false;
  boost::system::error_code ec;
  http::response<http::empty_body> head{http::status::ok, request.version()};
  http::response_serializer<http::empty_body> serializer{head};
  for (;;) {
    std::deque<std::string> batch;
    std::optional<Outcome<AiResponse>> outcome;
    {
      const std::lock_guard lock(queue->mutex);
      batch.swap(queue->pieces);
      queue->queued_bytes = 0;
      if (batch.empty() && queue->outcome) outcome = std::move(queue->outcome);
    }
    queue->drained.notify_all();
    if (batch.empty() && !outcome) {
      queue->wake_up.expires_at(net::steady_timer::time_point::max());
      boost::system::error_code woken;  // operation_aborted: cancel() woke it, as meant
      co_await queue->wake_up.async_wait(net::redirect_error(net::use_awaitable, woken));
      continue;
    }
    const ApiError* failed = outcome ? std::get_if<ApiError>(&*outcome) : nullptr;
    if (failed) {
      refund();
      log_event("warning", "upstream_failed", {{"route", "/api/chat"}, {"status", failed->status}, {"streamed", true}});
    }
    if (!head_sent) {
      if (failed) {
        // Nothing sent yet: a plain error answer, as without streaming.
        const Reply refusal = error_reply(*failed);
        co_await send(stream, request, refusal);
        co_return refusal.status;
      }
      add_common_headers(head.base(), request);
      head.set(http::field::content_type, "text/event-stream; charset=utf-8");
      head.chunked(true);
      head.keep_alive(false);
      co_await http::async_write_header(stream, serializer, net::redirect_error(net::use_awaitable, ec));
      head_sent = true;
    }
    std::string text;
    for (const auto& piece : batch) text += event_text("", {{"text", piece}});
    if (outcome) {
      if (failed) {
        text += event_text("error", {{"error", failed->message}});
      } else {
        text += event_text("done", to_json(std::get<AiResponse>(*outcome)));
      }
    }
    if (!ec && !text.empty()) {
      stream.expires_after(std::chrono::seconds(60));
      auto chunk = http::make_chunk(net::buffer(text));
      co_await net::async_write(stream, chunk, net::redirect_error(net::use_awaitable, ec));
    }
    if (ec) {
      queue->reader_gone();  // the worker's next piece ends the upstream transfer
      co_return 200;
    }
    if (outcome) {
      auto last = http::make_chunk_last();
      co_await net::async_write(stream, last, net::redirect_error(net::use_awaitable, ec));
      co_return 200;
    }
  }
}

net::awaitable<Service::Reply> Service::anthropic_proxy(const HttpRequest& request) {
  auto parsed = body_object(request);
  if (auto* refused = std::get_if<ApiError>(&parsed)) co_return error_reply(*refused);
  const json& body = std::get<json>(parsed);
  if (!body.contains("oauthToken") || !body["oauthToken"].is_string() ||
      body["oauthToken"].get<std::string>().empty() || body["oauthToken"].get<std::string>().size() > 8192) {
    co_return error_reply({400, "oauthToken must be a non-empty text"});
  }
  // The token lives only in this request: never logged, stored or echoed.
  const std::string token = body["oauthToken"].get<std::string>();
  auto conversation = messages_of(body, config_.limits.max_messages, false);
  if (auto* refused = std::get_if<ApiError>(&conversation)) co_return error_reply(*refused);
  json forwarded = {
      {"model", "claude-opus-4-20250514"}, {"max_tokens", 4096}, {"system", ""}, {"messages", json::array()}};
  if (body.contains("model")) {
    if (!body["model"].is_string() || body["model"].get<std::string>().empty())
      co_return error_reply({400, "model must be a text"});
    forwarded["model"] = body["model"];
  }
  if (body.contains("max_tokens")) {
    if (!body["max_tokens"].is_number_unsigned() || body["max_tokens"] == 0 ||
        body["max_tokens"].get<std::uint64_t>() > 128'000) {
      co_return error_reply({400, "max_tokens must be a whole number from 1 to 128000"});
    }
    forwarded["max_tokens"] = body["max_tokens"];
  }
  if (body.contains("system")) {
    if (!body["system"].is_string()) co_return error_reply({400, "system must be a text"});
    forwarded["system"] = body["system"];
  }
  for (const auto& message : std::get<std::vector<ChatMessage>>(conversation)) {
    forwarded["messages"].push_back({{"role", message.role}, {"content", message.content}});
  }
  const std::string model = forwarded["model"].get<std::string>();
  UpstreamRequest call{config_.anthropic_base_url + "/v1/messages",
                       {{"Content-Type", "application/json"},
                        {"Authorization", "Bearer " + token},
                        {"anthropic-version", "2023-06-01"},
                        {"anthropic-beta", "oauth-2025-04-20"}},
                       forwarded.dump()};
  auto outcome_work = [this, call = std::move(call), token, model]() -> Outcome<AiResponse> {
    auto client = HttpClient::create(config_.anthropic_timeout, &stopping_);
    if (!client) return ApiError{500, "The service could not start a request"};
    auto reply = client->post(call.url, call.headers, call.body);
    if (!reply) return transport_failure(reply.error());
    if (reply->body_error) return transport_failure(make_error(*reply->body_error));
    auto parsed_reply = parse_json_limited(reply->body);
    if (reply->status < 200 || reply->status > 299) {
      std::string message(kOAuthError);
      if (parsed_reply && parsed_reply->is_object() && parsed_reply->contains("error")) {
        const json& error = (*parsed_reply)["error"];
        if (error.is_object() && error.contains("message") && error["message"].is_string()) {
          message = without(error["message"].get<std::string>(), token);
        }
      }
      const int status = reply->status;
      const bool client_side = status == 400 || status == 401 || status == 403 || status == 404 || status == 429;
      return ApiError{client_side ? status : 502, message};
    }
    UpstreamConfig anthropic;
    anthropic.kind = UpstreamKind::anthropic;
    anthropic.model = model;
    auto answer = read_chat_reply(anthropic, reply);
    if (auto* failed = std::get_if<ApiError>(&answer))
      failed->message = std::string(kOAuthError) + ": the reply could not be read";
    return answer;
  };
  auto outcome = co_await offload(upstream_pool_, std::move(outcome_work));
  if (auto* failed = std::get_if<ApiError>(&outcome)) {
    log_event("warning", "upstream_failed", {{"route", "/api/anthropic-proxy"}, {"status", failed->status}});
    co_return error_reply(*failed);
  }
  co_return Reply{200, to_json(std::get<AiResponse>(outcome))};
}

}  // namespace corvanta::server
