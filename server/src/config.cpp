#include "config.hpp"

#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <sstream>

#include "json_limits.hpp"
#include "try.hpp"

namespace corvanta::server {
namespace {

using nlohmann::json;

// A misspelt key would silently leave a default (a limit off, say), so every
// object accepts only its known keys.
Result<void> only_keys(const json& object, std::string_view where, std::initializer_list<std::string_view> keys) {
  if (!object.is_object()) return make_error(std::string(where) + " must be a JSON object");
  for (const auto& item : object.items()) {
    bool known = false;
    for (auto key : keys) known = known || item.key() == key;
    if (!known) return make_error("unknown setting \"" + item.key() + "\" in " + std::string(where));
  }
  return {};
}

Result<std::string> text_at(const json& object, const char* key, std::string fallback) {
  if (!object.contains(key)) return fallback;
  if (!object[key].is_string()) return make_error(std::string(key) + " must be a text");
  return object[key].get<std::string>();
}

template <class T>
Result<T> count_at(const json& object, const char* key, T fallback, T max) {
  if (!object.contains(key)) return fallback;
  const json& value = object[key];
  if (!value.is_number_unsigned() || value.get<std::uint64_t>() > max) {
    return make_error(std::string(key) + " must be a whole number from 0 to " + std::to_string(max));
  }
  return static_cast<T>(value.get<std::uint64_t>());
}

std::string without_trailing_slash(std::string url) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

bool is_http_url(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

struct KindDefaults {
  std::string_view name;
  UpstreamKind kind;
  std::string_view base_url;
  std::string_view model;
};

constexpr KindDefaults kKinds[] = {
    {"gemini", UpstreamKind::gemini, "https://generativelanguage.googleapis.com", "gemini-2.5-flash"},
    {"openai", UpstreamKind::openai, "https://api.openai.com", "gpt-4o-2024-11-20"},
    {"anthropic", UpstreamKind::anthropic, "https://api.anthropic.com", "claude-opus-4-20250514"},
    // Ollama, LM Studio, vLLM...: the address and model are the operator's.
    {"openai-compatible", UpstreamKind::openai_compatible, "", ""},
};

Result<UpstreamConfig> upstream_from(const json& value) {
  UpstreamConfig upstream;
  TRY(only_keys(value, "upstream", {"kind", "baseUrl", "model", "apiKey", "timeoutMs", "workers"}));
  std::string kind;
  TRY_ASSIGN(kind, text_at(value, "kind", "none"));
  if (kind == "none") return upstream;
  const KindDefaults* defaults = nullptr;
  for (const auto& entry : kKinds) {
    if (entry.name == kind) defaults = &entry;
  }
  if (defaults == nullptr) {
    return make_error(R"(upstream.kind must be "gemini", "openai", "anthropic", "openai-compatible" or "none")");
  }
  upstream.kind = defaults->kind;
  TRY_ASSIGN(upstream.base_url, text_at(value, "baseUrl", std::string(defaults->base_url)));
  upstream.base_url = without_trailing_slash(upstream.base_url);
  if (!is_http_url(upstream.base_url)) return make_error("upstream.baseUrl must be an http:// or https:// address");
  TRY_ASSIGN(upstream.model, text_at(value, "model", std::string(defaults->model)));
  if (upstream.model.empty()) return make_error("upstream.model is required for this kind of upstream");
  TRY_ASSIGN(upstream.api_key, text_at(value, "apiKey", ""));
  std::uint64_t timeout_ms = 0;
  TRY_ASSIGN(timeout_ms, count_at<std::uint64_t>(value, "timeoutMs", 60'000, 3'600'000));
  if (timeout_ms == 0) return make_error("upstream.timeoutMs must be above 0");
  upstream.timeout = std::chrono::milliseconds(timeout_ms);
  TRY_ASSIGN(upstream.workers, count_at<std::size_t>(value, "workers", 32, 4096));
  if (upstream.workers == 0) return make_error("upstream.workers must be above 0");
  return upstream;
}

Result<Limits> limits_from(const json& value) {
  Limits limits;
  TRY(only_keys(value, "limits",
                {"maxBodyBytes", "maxMessages", "perUserPerMinute", "perAddressPerMinute",
                 "freeAnswersPerAddressPerDay", "freeAnswersPerDay"}));
  TRY_ASSIGN(limits.max_body_bytes,
             count_at<std::size_t>(value, "maxBodyBytes", limits.max_body_bytes, std::size_t{64} * 1024 * 1024));
  TRY_ASSIGN(limits.max_messages, count_at<std::size_t>(value, "maxMessages", limits.max_messages, 100'000));
  constexpr std::uint32_t kMax = 1'000'000'000;
  TRY_ASSIGN(limits.per_user_per_minute,
             count_at<std::uint32_t>(value, "perUserPerMinute", limits.per_user_per_minute, kMax));
  TRY_ASSIGN(limits.per_address_per_minute,
             count_at<std::uint32_t>(value, "perAddressPerMinute", limits.per_address_per_minute, kMax));
  TRY_ASSIGN(
      limits.free_answers_per_address_per_day,
      count_at<std::uint32_t>(value, "freeAnswersPerAddressPerDay", limits.free_answers_per_address_per_day, kMax));
  TRY_ASSIGN(limits.free_answers_per_day,
             count_at<std::uint32_t>(value, "freeAnswersPerDay", limits.free_answers_per_day, kMax));
  return limits;
}

std::filesystem::path default_data_dir(const std::function<const char*(const char*)>& env) {
  const char* xdg = env("XDG_DATA_HOME");
  if (xdg != nullptr && *xdg == '/') return std::filesystem::path(xdg) / "corvanta-server";
  const char* home = env("HOME");
  if (home != nullptr && *home != '\0') return std::filesystem::path(home) / ".local" / "share" / "corvanta-server";
  return {"corvanta-server-data"};
}

}  // namespace

std::string_view kind_name(UpstreamKind kind) {
  for (const auto& entry : kKinds) {
    if (entry.kind == kind) return entry.name;
  }
  return "none";
}

Result<ServerConfig> config_from_json(const json& value, const std::function<const char*(const char*)>& env) {
  ServerConfig config;
  TRY(only_keys(value, "the configuration",
                {"listen", "port", "dataDir", "database", "upstream", "anthropic", "allowedOrigins", "limits",
                 "clientAddressHeader"}));
  TRY_ASSIGN(config.listen_address, text_at(value, "listen", config.listen_address));
  TRY_ASSIGN(config.port, count_at<std::uint16_t>(value, "port", config.port, 65535));
  std::string data_dir;
  TRY_ASSIGN(data_dir, text_at(value, "dataDir", ""));
  config.data_dir = data_dir.empty() ? default_data_dir(env) : std::filesystem::path(data_dir);
  if (value.contains("database")) {
    const json& database = value["database"];
    TRY(only_keys(database, "database", {"url", "connections"}));
    TRY_ASSIGN(config.database_url, text_at(database, "url", ""));
    TRY_ASSIGN(config.database_connections, count_at<std::size_t>(database, "connections", 4, 256));
    if (config.database_connections == 0) return make_error("database.connections must be above 0");
  }
  if (value.contains("upstream")) TRY_ASSIGN(config.upstream, upstream_from(value["upstream"]));
  if (value.contains("anthropic")) {
    const json& anthropic = value["anthropic"];
    TRY(only_keys(anthropic, "anthropic", {"baseUrl", "timeoutMs"}));
    TRY_ASSIGN(config.anthropic_base_url, text_at(anthropic, "baseUrl", config.anthropic_base_url));
    config.anthropic_base_url = without_trailing_slash(config.anthropic_base_url);
    if (!is_http_url(config.anthropic_base_url))
      return make_error("anthropic.baseUrl must be an http:// or https:// address");
    std::uint64_t timeout_ms = 0;
    TRY_ASSIGN(timeout_ms, count_at<std::uint64_t>(anthropic, "timeoutMs", 120'000, 3'600'000));
    if (timeout_ms == 0) return make_error("anthropic.timeoutMs must be above 0");
    config.anthropic_timeout = std::chrono::milliseconds(timeout_ms);
  }
  if (value.contains("allowedOrigins")) {
    const json& origins = value["allowedOrigins"];
    if (!origins.is_array()) return make_error("allowedOrigins must be a list of texts");
    config.allowed_origins.clear();
    for (const auto& origin : origins) {
      if (!origin.is_string()) return make_error("allowedOrigins must be a list of texts");
      config.allowed_origins.push_back(origin.get<std::string>());
    }
  }
  if (value.contains("limits")) TRY_ASSIGN(config.limits, limits_from(value["limits"]));
  TRY_ASSIGN(config.client_address_header, text_at(value, "clientAddressHeader", ""));

  // Secrets from the environment win over the file, so the file can be shared.
  if (const char* key = env("CORVANTA_SERVER_UPSTREAM_API_KEY"); key != nullptr && *key != '\0')
    config.upstream.api_key = key;
  if (const char* url = env("CORVANTA_SERVER_DATABASE_URL"); url != nullptr && *url != '\0') config.database_url = url;
  return config;
}

Result<ServerConfig> load_config(const std::filesystem::path& file) {
  const auto env = [](const char* name) {
    return std::getenv(name);
  };  // NOLINT(concurrency-mt-unsafe): read at start only
  if (file.empty()) return config_from_json(json::object(), env);
  std::ifstream in(file, std::ios::binary);
  if (!in) return make_error("cannot read the configuration file " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  auto parsed = parse_json_limited(text.str());
  if (!parsed)
    return make_error("the configuration file " + file.string() + " is not valid JSON: " + parsed.error().message);
  auto config = config_from_json(*parsed, env);
  if (!config) return make_error("the configuration file " + file.string() + ": " + config.error().message);
  return config;
}

}  // namespace corvanta::server
