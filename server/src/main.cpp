// corvanta-server: serves the app's hosted endpoints, or runs one admin
// command against the same database.
//
//   corvanta-server [--config FILE] [--listen ADDRESS] [--port N] [--data-dir DIR]
//   corvanta-server [--config FILE] knowledge put ARTICLES.json
//   corvanta-server [--config FILE] suggestions list
//   corvanta-server [--config FILE] suggestions approve SUGGESTION_ID INTEGRATION_ID [EMOJI]
#include <sys/resource.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "config.hpp"
#include "json_limits.hpp"
#include "log.hpp"
#include "open_store.hpp"
#include "service.hpp"

namespace {

using namespace corvanta;
using namespace corvanta::server;

constexpr const char* kUsage =
    "usage: corvanta-server [--config FILE] [--listen ADDRESS] [--port N] [--data-dir DIR]\n"
    "       corvanta-server [--config FILE] knowledge put ARTICLES.json\n"
    "       corvanta-server [--config FILE] suggestions list\n"
    "       corvanta-server [--config FILE] suggestions approve SUGGESTION_ID INTEGRATION_ID [EMOJI]\n";

int fail(const std::string& message) {
  std::cerr << "corvanta-server: " << message << "\n";
  return 1;
}

bool whole_number(const std::string& text, std::int64_t& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && ec == std::errc{} && end == text.data() + text.size();
}

// Many clients at once need many descriptors: take what the system allows.
void raise_descriptor_limit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
}

int serve(const ServerConfig& config) {
  raise_descriptor_limit();
  auto store = open_store(config);
  if (!store) return fail(store.error().message);
  Service service(config, std::move(store.value()));
  auto port = service.listen();
  if (!port) return fail(port.error().message);
  const bool v6 = config.listen_address.find(':') != std::string::npos;
  std::cout << "http://" << (v6 ? "[" : "") << config.listen_address << (v6 ? "]" : "") << ":" << *port << std::endl;
  log_event("info", "listening",
            {{"port", *port},
             {"database", config.database_url.empty() ? "sqlite" : "postgresql"},
             {"upstream", std::string(kind_name(config.upstream.kind))}});
  service.run();
  log_event("info", "stopped");
  return 0;
}

int knowledge_put(const ServerConfig& config, const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return fail("cannot read " + file);
  std::ostringstream text;
  text << in.rdbuf();
  auto parsed = parse_json_limited(text.str());
  if (!parsed) return fail(file + " is not valid JSON: " + parsed.error().message);
  const nlohmann::json articles = parsed->is_array() ? *parsed : nlohmann::json::array({*parsed});
  // Every article is checked before any is written: a bad file changes nothing.
  for (std::size_t i = 0; i < articles.size(); ++i) {
    if (auto checked = check_article(articles[i]); !checked) {
      return fail("article " + std::to_string(i + 1) + " of " + file + ": " + checked.error().message);
    }
  }
  auto store = open_store(config);
  if (!store) return fail(store.error().message);
  for (const auto& article : articles) {
    auto version = (*store)->put_article(article);
    if (!version) return fail(version.error().message);
    std::cout << "article " << article["id"].dump() << " is version " << *version << "\n";
  }
  return 0;
}

int suggestions(const ServerConfig& config, const std::vector<std::string>& args) {
  auto store = open_store(config);
  if (!store) return fail(store.error().message);
  if (args.size() == 1 && args[0] == "list") {
    auto list = (*store)->suggestions();
    if (!list) return fail(list.error().message);
    for (const auto& s : *list) {
      nlohmann::json line = {{"id", s.id},
                             {"name", s.name},
                             {"description", s.description},
                             {"createdAt", s.created_at},
                             {"state", s.state}};
      if (s.integration_id) line["integrationId"] = *s.integration_id;
      std::cout << line.dump() << "\n";
    }
    return 0;
  }
  if ((args.size() == 3 || args.size() == 4) && args[0] == "approve") {
    std::int64_t id = 0;
    if (!whole_number(args[1], id)) return fail("the suggestion id must be a whole number");
    const std::string& integration_id = args[2];
    bool valid = !integration_id.empty() && integration_id.size() <= 100;
    for (char c : integration_id) {
      valid = valid && ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_');
    }
    if (!valid) return fail("the integration id must be 1 to 100 of a-z, 0-9, - and _");
    auto added = (*store)->approve_suggestion(id, integration_id, args.size() == 4 ? args[3] : "💡");
    if (!added) return fail(added.error().message);
    std::cout << "integration \"" << added->id << "\" (" << added->name << ") is on the list\n";
    return 0;
  }
  std::cerr << kUsage;
  return 2;
}

int run(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string config_file;
  std::optional<std::string> listen;
  std::optional<std::string> port;
  std::optional<std::string> data_dir;
  std::vector<std::string> command;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](std::optional<std::string>& into) {
      if (i + 1 >= args.size()) return false;
      into = args[++i];
      return true;
    };
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (arg == "--config") {
      std::optional<std::string> file;
      if (!value(file)) return fail("--config needs a file");
      config_file = *file;
    } else if (arg == "--listen") {
      if (!value(listen)) return fail("--listen needs an address");
    } else if (arg == "--port") {
      if (!value(port)) return fail("--port needs a number");
    } else if (arg == "--data-dir") {
      if (!value(data_dir)) return fail("--data-dir needs a folder");
    } else if (arg.starts_with("--")) {
      std::cerr << kUsage;
      return 2;
    } else {
      command.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
      break;
    }
  }
  auto loaded = load_config(config_file);
  if (!loaded) return fail(loaded.error().message);
  ServerConfig config = std::move(loaded.value());
  if (listen) config.listen_address = *listen;
  if (data_dir) config.data_dir = *data_dir;
  if (port) {
    std::int64_t number = 0;
    if (!whole_number(*port, number) || number < 0 || number > 65535) return fail("--port must be from 0 to 65535");
    config.port = static_cast<std::uint16_t>(number);
  }
  if (command.empty()) return serve(config);
  if (command[0] == "knowledge" && command.size() == 3 && command[1] == "put") return knowledge_put(config, command[2]);
  if (command[0] == "suggestions")
    return suggestions(config, std::vector<std::string>(command.begin() + 1, command.end()));
  std::cerr << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Anything thrown past the program's own error values (out of memory,
  // mostly) ends it with a message and status 1 instead of an abort.
  try {
    return run(argc, argv);
  } catch (const std::exception& error) {
    (void)std::fprintf(stderr, "corvanta-server: %s\n", error.what());
  } catch (...) {
    (void)std::fputs("corvanta-server: stopped by an unexpected error\n", stderr);
  }
  return 1;
}
