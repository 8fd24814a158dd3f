// The integrations list, votes, suggestions, the knowledge feed and the
// health check: every answer comes from the database, nothing is kept here.
#include <algorithm>
#include <charconv>

#include "json_limits.hpp"
#include "log.hpp"
#include "offload.hpp"
#include "service.hpp"

namespace corvanta::server {
namespace {

using Reply = Service::Reply;
using nlohmann::json;

Reply error_reply(unsigned status, std::string message) { return {status, {{"error", std::move(message)}}}; }

Reply storage_failure(const Error& error) {
  log_event("error", "storage_failed", {{"error", error.message}});
  return error_reply(500, "The service could not reach its database; nothing was changed");
}

// An integration id as it may appear in a path: a few safe characters, so
// no decoding trick can name another path.
bool is_integration_id(std::string_view id) {
  if (id.empty() || id.size() > 100 || id == "." || id == "..") return false;
  return std::ranges::all_of(id, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.';
  });
}

std::optional<std::string> percent_decoded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    if (i + 2 >= text.size()) return std::nullopt;
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
    if (ec != std::errc{} || end != text.data() + i + 3) return std::nullopt;
    out += static_cast<char>(value);
    i += 2;
  }
  return out;
}

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

// The JSON object of a request body, or the reply that refuses it.
std::variant<json, Reply> body_object(const HttpRequest& request) {
  auto parsed = parse_json_limited(request.body());
  if (!parsed) return error_reply(400, "The request body is not valid JSON: " + parsed.error().message);
  if (!parsed->is_object()) return error_reply(400, "The request body must be a JSON object");
  return std::move(parsed.value());
}

// A user id: the app's anonymous device identity.
std::optional<std::string> user_id_of(const json& body) {
  if (!body.contains("userId") || !body["userId"].is_string()) return std::nullopt;
  std::string id = body["userId"].get<std::string>();
  if (id.empty() || id.size() > 200) return std::nullopt;
  return id;
}

}  // namespace

net::awaitable<Service::Reply> Service::route_request(HttpRequest& request, const std::string& /*address*/) {
  const std::string_view target = request.target();
  const std::string_view path = target.substr(0, target.find('?'));
  const bool get = request.method() == http::verb::get;
  const bool post = request.method() == http::verb::post;
  const Reply wrong_method = error_reply(405, "This method is not allowed here");
  // (No co_await inside a conditional expression: GCC 12 miscompiles it.)
  if (path == "/healthz") {
    if (!get) co_return wrong_method;
    co_return co_await healthz();
  }
  if (path == "/api/knowledge") {
    if (!get) co_return wrong_method;
    co_return co_await knowledge(request);
  }
  if (path == "/api/integrations") {
    if (!get) co_return wrong_method;
    co_return co_await integrations();
  }
  if (path == "/api/integrations/suggest") {
    if (!post) co_return wrong_method;
    co_return co_await suggest(request);
  }
  if (path == "/api/anthropic-proxy") {
    if (!post) co_return wrong_method;
    co_return co_await anthropic_proxy(request);
  }
  if (path == "/api/chat") co_return wrong_method;
  constexpr std::string_view kPrefix = "/api/integrations/";
  constexpr std::string_view kSuffix = "/vote";
  if (path.starts_with(kPrefix) && path.ends_with(kSuffix) && path.size() > kPrefix.size() + kSuffix.size()) {
    const std::string_view segment = path.substr(kPrefix.size(), path.size() - kPrefix.size() - kSuffix.size());
    const auto id = percent_decoded(segment);
    if (segment.find('/') != std::string_view::npos || !id || !is_integration_id(*id)) {
      co_return error_reply(404, "Unknown integration");
    }
    if (!post) co_return wrong_method;
    co_return co_await vote(*id, request);
  }
  co_return error_reply(404, "Not found");
}

net::awaitable<Service::Reply> Service::healthz() {
  auto alive_work = [this] { return store_->ping(); };
  auto alive = co_await offload(database_pool_, std::move(alive_work));
  if (!alive) co_return Reply{503, {{"status", "unavailable"}}};
  co_return Reply{200, {{"status", "ok"}}};
}

net::awaitable<Service::Reply> Service::integrations() {
  auto list_work = [this] { return store_->integrations(); };
  auto list = co_await offload(database_pool_, std::move(list_work));
  if (!list) co_return storage_failure(list.error());
  json records = json::array();
  for (const auto& item : *list) {
    records.push_back({{"id", item.id},
                       {"emoji", item.emoji},
                       {"name", item.name},
                       {"description", item.description},
                       {"votes", item.votes},
                       {"status", item.status}});
  }
  co_return Reply{200, {{"integrations", std::move(records)}}};
}

net::awaitable<Service::Reply> Service::vote(const std::string& id, const HttpRequest& request) {
  auto parsed = body_object(request);
  if (auto* refused = std::get_if<Reply>(&parsed)) co_return *refused;
  const json& body = std::get<json>(parsed);
  const auto user = user_id_of(body);
  if (!user) co_return error_reply(400, "userId must be a text of 1 to 200 characters");
  const json action = body.contains("action") ? body["action"] : json();
  if (action != "vote" && action != "unvote") co_return error_reply(400, R"(action must be "vote" or "unvote")");
  if (!per_user_.allow(*user))
    co_return error_reply(429, "Too many requests: the rate limit is reached. Wait a minute and try again.");
  const bool add = action == "vote";
  auto count_work = [this, id, user = *user, add] { return store_->vote(id, user, add); };
  auto count = co_await offload(database_pool_, std::move(count_work));
  if (!count) co_return storage_failure(count.error());
  if (!*count) co_return error_reply(404, "Unknown integration");
  co_return Reply{200, {{"id", id}, {"votes", **count}}};
}

net::awaitable<Service::Reply> Service::suggest(const HttpRequest& request) {
  auto parsed = body_object(request);
  if (auto* refused = std::get_if<Reply>(&parsed)) co_return *refused;
  const json& body = std::get<json>(parsed);
  const auto user = user_id_of(body);
  if (!user) co_return error_reply(400, "userId must be a text of 1 to 200 characters");
  if (!body.contains("name") || !body["name"].is_string()) co_return error_reply(400, "name must be a text");
  const std::string name = trimmed(body["name"].get<std::string>());
  if (name.empty() || name.size() > 100) co_return error_reply(400, "name must be a text of 1 to 100 characters");
  std::string description;
  if (body.contains("description")) {
    if (!body["description"].is_string()) co_return error_reply(400, "description must be a text");
    description = trimmed(body["description"].get<std::string>());
  }
  if (description.size() > 1000) co_return error_reply(400, "description must be at most 1000 characters");
  if (!per_user_.allow(*user))
    co_return error_reply(429, "Too many requests: the rate limit is reached. Wait a minute and try again.");
  auto added_work = [this, name, description] { return store_->add_suggestion(name, description); };
  auto added = co_await offload(database_pool_, std::move(added_work));
  if (!added) co_return storage_failure(added.error());
  co_return Reply{201, {{"status", "pending"}}};
}

net::awaitable<Service::Reply> Service::knowledge(const HttpRequest& request) {
  const std::string_view target = request.target();
  std::int64_t since = 0;
  const auto query_at = target.find('?');
  if (query_at != std::string_view::npos) {
    std::string_view query = target.substr(query_at + 1);
    while (!query.empty()) {
      const auto amp = query.find('&');
      const std::string_view pair = query.substr(0, amp);
      if (pair.starts_with("since=")) {
        const std::string_view value = pair.substr(6);
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), since);
        if (value.empty() || ec != std::errc{} || end != value.data() + value.size() || since < 0) {
          co_return error_reply(400, "since must be a whole number of 0 or more");
        }
      }
      if (amp == std::string_view::npos) break;
      query.remove_prefix(amp + 1);
    }
  }
  auto changes_work = [this, since] { return store_->knowledge_since(since); };
  auto changes = co_await offload(database_pool_, std::move(changes_work));
  if (!changes) co_return storage_failure(changes.error());
  co_return Reply{200, {{"articles", std::move(changes->articles)}, {"version", changes->version}}};
}

}  // namespace corvanta::server
