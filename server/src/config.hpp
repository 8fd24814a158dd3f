#pragma once
// The server's configuration: a JSON file (see the README), then the
// environment for secrets, then the command line for the listen address.
// Secrets (the upstream key, the database connection string) come only from
// here, never from a request.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "result.hpp"

namespace corvanta::server {

// Which API the operator's model speaks.
enum class UpstreamKind { none, gemini, openai, anthropic, openai_compatible };

struct UpstreamConfig {
  UpstreamKind kind = UpstreamKind::none;
  std::string base_url;  // without a trailing slash
  std::string model;
  std::string api_key;  // secret: never logged
  std::chrono::milliseconds timeout{60'000};
  std::size_t workers = 32;  // upstream calls in flight at once
};

struct Limits {
  std::size_t max_body_bytes = std::size_t{1024} * 1024;
  std::size_t max_messages = 200;
  // Requests per minute; 0 turns the limit off.
  std::uint32_t per_user_per_minute = 30;
  std::uint32_t per_address_per_minute = 120;
  // Free answers (/api/chat) per client address and UTC day, and in all; 0 is no limit.
  std::uint32_t free_answers_per_address_per_day = 50;
  std::uint32_t free_answers_per_day = 10'000;
};

struct ServerConfig {
  std::string listen_address = "127.0.0.1";
  std::uint16_t port = 8787;
  std::filesystem::path data_dir;  // holds the SQLite file
  std::string database_url;        // PostgreSQL connection string; empty: SQLite. Secret.
  std::size_t database_connections = 4;
  UpstreamConfig upstream;
  std::string anthropic_base_url = "https://api.anthropic.com";
  std::chrono::milliseconds anthropic_timeout{120'000};
  std::vector<std::string> allowed_origins{"corvanta://localhost"};
  Limits limits;
  // A header that names the client's address, set by a trusted reverse proxy
  // in front of the server ("X-Forwarded-For": its last entry). Empty: the
  // peer's address.
  std::string client_address_header;
};

// Reads `file` (may be empty: defaults only) and the environment
// (CORVANTA_SERVER_UPSTREAM_API_KEY, CORVANTA_SERVER_DATABASE_URL,
// XDG_DATA_HOME / HOME for the data folder).
Result<ServerConfig> load_config(const std::filesystem::path& file);

// The same from a parsed value; `env` looks up environment variables.
Result<ServerConfig> config_from_json(const nlohmann::json& value, const std::function<const char*(const char*)>& env);

std::string_view kind_name(UpstreamKind kind);

}  // namespace corvanta::server
