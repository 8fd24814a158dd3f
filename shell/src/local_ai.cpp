#include "local_ai.hpp"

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
  auto client = HttpClient::create(options.timeout, options.stop);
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

Result<json> chat_local(const ChatLocalArgs& args, const ChatOptions& options) {
  auto client = HttpClient::create(options.timeout, options.stop);
  if (!client) return client.error();

  // Appended as given: a base ending in "/" yields a path starting "//".
  const std::string url = args.url + "/v1/chat/completions";
  HttpHeaders headers{{"Content-Type", "application/json"}};
  if (args.api_key) headers.emplace_back("Authorization", "Bearer " + *args.api_key);
  // nlohmann's object keeps members sorted by name, as the request requires.
  const json body = {{"max_tokens", 4096}, {"messages", args.messages}, {"model", args.model}, {"temperature", 0.7}};

  auto response = client->post(url, headers, body.dump(-1, ' ', false, json::error_handler_t::replace));
  if (!response) return response.error();
  if (is_success(response->status)) return json_body(*response);

  // A body that could not be read in full counts as empty text.
  const std::string text =
      response->body_error ? std::string() : decode_body_text(response->body, response->content_type);
  return make_error("Server error (" + std::to_string(response->status) +
                    "): " + std::string(truncate_utf8(text, kMaxErrorTextBytes)));
}

Result<json> list_local_models(const ListModelsArgs& args, const ListModelsOptions& options) {
  auto client = HttpClient::create(options.timeout, options.stop);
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
