#include "local_ai.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "contract.hpp"
#include "http_client.hpp"
#include "text_decoding.hpp"
#include "utf8.hpp"

namespace corvanta {
namespace {

using nlohmann::json;

constexpr std::size_t kMaxErrorTextBytes = 200;

bool is_success(int status) { return status >= 200 && status <= 299; }

// Model names from a `/v1/models` answer: each element's `id`, or its `name`
// only when it has no `id` at all. Anything that is not a string is skipped.
json model_names(const json& answer) {
  json names = json::array();
  if (!answer.is_object()) return names;
  const auto data = answer.find("data");
  if (data == answer.end() || !data->is_array()) return names;
  for (const json& element : *data) {
    if (!element.is_object()) continue;
    auto taken = element.find("id");
    if (taken == element.end()) taken = element.find("name");
    if (taken != element.end() && taken->is_string()) names.push_back(*taken);
  }
  return names;
}

}  // namespace

std::span<const ProbeTarget> default_probe_table() {
  static const std::vector<ProbeTarget> kProbes = [] {
    std::vector<ProbeTarget> rows;
    for (const contract::ProbeRow& row : contract::kLocalServerProbes)
      rows.push_back({std::string(row.name), row.port});
    return rows;
  }();
  return kProbes;
}

Result<json> scan_local_ai(const ScanOptions& options) {
  auto client = HttpClient::create(options.timeout, options.stop, options.cancel);
  if (!client) return client.error();

  json entries = json::array();
  // One probe at a time, in table order: the entries come out in that order
  // and each response is released before the next probe starts.
  for (const ProbeTarget& probe : options.probes) {
    if (options.stop != nullptr && options.stop->load()) break;  // closing: nobody waits for the answer
    const std::string base = "http://" + options.host + ":" + std::to_string(probe.port);
    auto response = client->get(base + "/v1/models");
    if (!response || !is_success(response->status)) continue;
    auto answer = json_body(*response);
    if (!answer) continue;
    json models = model_names(*answer);
    if (models.empty()) continue;
    entries.push_back(json{{"models", std::move(models)}, {"name", probe.name}, {"port", probe.port}, {"url", base}});
  }
  return entries;
}

namespace {

// The request both kinds of chat send.
struct ChatRequest {
  std::string url;
  HttpHeaders headers;
  std::string body;
};

ChatRequest chat_request(const ChatLocalArgs& args, bool stream) {
  // Appended as given: a base ending in "/" yields a path starting "//".
  ChatRequest request{args.url + "/v1/chat/completions", {{"Content-Type", "application/json"}}, {}};
  if (args.api_key) request.headers.emplace_back("Authorization", "Bearer " + *args.api_key);
  // nlohmann's object keeps members sorted by name, as the request requires.
  json body = {{"max_tokens", 4096}, {"messages", args.messages}, {"model", args.model}, {"temperature", 0.7}};
  if (stream) body["stream"] = true;
  request.body = body.dump(-1, ' ', false, json::error_handler_t::replace);
  return request;
}

// "Server error (status): text" for an answer with an error status.
Error server_error(const HttpResponse& response) {
  // A body that could not be read in full counts as empty text.
  const std::string text = response.body_error ? std::string() : decode_body_text(response.body, response.content_type);
  return Error{"Server error (" + std::to_string(response.status) +
               "): " + std::string(truncate_utf8(text, kMaxErrorTextBytes))};
}

// The server's content type goes into the page's answer head as it is when
// it is a short line of printable ASCII; anything else (or nothing) reads as
// an event stream.
std::string streamed_content_type(const std::string& given) {
  constexpr std::size_t kMaxBytes = 200;
  const bool usable = !given.empty() && given.size() <= kMaxBytes &&
                      std::all_of(given.begin(), given.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
  return usable ? given : "text/event-stream";
}

// What ends the body before kTransportErrorEvent, so the event starts on
// its own: a partly sent line and event are ended first (the page's parser
// then sees that event cut short, not merged into this one).
std::string_view event_boundary(std::string_view tail) {
  if (tail.empty() || tail.ends_with("\n\n") || tail.ends_with("\r\r") || tail.ends_with("\r\n\r\n")) return "";
  if (tail.ends_with('\n') || tail.ends_with('\r')) return "\n";
  return "\n\n";
}

}  // namespace

Result<json> chat_local(const ChatLocalArgs& args, const ChatOptions& options) {
  auto client = HttpClient::create(options.timeout, options.stop, options.cancel);
  if (!client) return client.error();
  const ChatRequest request = chat_request(args, false);
  auto response = client->post(request.url, request.headers, request.body);
  if (!response) return response.error();
  if (is_success(response->status)) return json_body(*response);
  return server_error(*response);
}

Result<void> chat_local_stream(const ChatLocalArgs& args, const PieceSinkOpener& open_sink,
                               const ChatOptions& options) {
  auto client = HttpClient::create(options.timeout, options.stop, options.cancel);
  if (!client) return client.error();
  const ChatRequest request = chat_request(args, true);

  std::unique_ptr<PieceSink> sink;
  bool sink_refused = false;
  std::string tail;  // the last bytes passed on, at most four
  auto on_head = [&](int status, const std::string& content_type) -> BodyPieces {
    if (!is_success(status)) return {};  // collected for the error text
    sink = open_sink(streamed_content_type(content_type));
    if (!sink) {
      sink_refused = true;
      return [](std::string_view) { return false; };
    }
    return [&](std::string_view piece) {
      if (!sink->write(piece)) return false;
      tail.append(piece.substr(piece.size() - std::min<std::size_t>(piece.size(), 4)));
      if (tail.size() > 4) tail.erase(0, tail.size() - 4);
      return true;
    };
  };
  auto response = client->post_streamed(request.url, request.headers, request.body, on_head);
  if (sink_refused) return make_error("the streamed answer could not be passed on to the page");
  if (!sink) {
    if (!response) return response.error();
    return server_error(*response);
  }

  // The answer has begun: a failure now can only be told inside the body.
  std::optional<std::string> failure;
  if (!response) {
    failure = response.error().message;
  } else if (response->body_error && !response->reader_gone) {
    failure = *response->body_error;
  }
  if (failure) {
    std::string event(event_boundary(tail));
    event += "event: ";
    event += kTransportErrorEvent;
    event += "\ndata: " + json{{"error", *failure}}.dump(-1, ' ', false, json::error_handler_t::replace) + "\n\n";
    (void)sink->write(event);  // a reader that has gone needs no reason
  }
  return {};
}

Result<json> list_local_models(const ListModelsArgs& args, const ListModelsOptions& options) {
  auto client = HttpClient::create(options.timeout, options.stop, options.cancel);
  if (!client) return client.error();

  // The address is kept as the user typed it, so one trailing "/" is dropped here.
  std::string base = args.url;
  if (!base.empty() && base.back() == '/') base.pop_back();
  HttpHeaders headers{{"Content-Type", "application/json"}};
  if (args.api_key) headers.emplace_back("Authorization", "Bearer " + *args.api_key);

  auto response = client->get(base + "/v1/models", headers);
  if (!response) return response.error();
  if (!is_success(response->status)) return make_error("HTTP " + std::to_string(response->status));
  return json_body(*response);
}

}  // namespace corvanta
