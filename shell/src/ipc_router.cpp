#include "ipc_router.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <iostream>
#include <random>

#if defined(__linux__)
#include <sys/random.h>
#endif

#include "json_limits.hpp"
#include "utf8.hpp"

namespace corvanta {
namespace {

using nlohmann::json;

constexpr std::string_view kCommandPrefix = "/cmd/";
constexpr std::string_view kCredentialPrefix = "/credential/";

std::string dump(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

// Text from the request, quoted in an error: valid UTF-8, never long.
std::string shown(std::string_view text) { return quotable_utf8(text, 100); }

// Compares in time that depends only on the expected token's length, so the
// answer time tells nothing about how much of a guess was right.
bool same_token(std::string_view given, std::string_view expected) {
  unsigned char difference = given.size() == expected.size() ? 0 : 1;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const char c = i < given.size() ? given[i] : '\0';
    difference |= static_cast<unsigned char>(c ^ expected[i]);
  }
  return difference == 0;
}

// Built-in and plug-in commands are named "plugin:<group>|<command>" and the
// like; the page is granted none of them.
bool names_refused_group(std::string_view name) { return name.find_first_of(":|") != std::string_view::npos; }

}  // namespace

// Gives the reply exactly once, whatever happens on the way: a second answer
// is dropped, and a throwing reply function is contained.
class IpcRouter::Answer {
 public:
  explicit Answer(IpcReply reply) : reply_(std::move(reply)) {}
  Answer(const Answer&) = delete;
  Answer& operator=(const Answer&) = delete;
  Answer(Answer&&) = delete;
  Answer& operator=(Answer&&) = delete;
  // A task dropped unrun (the app is closing) still answers, so the backend
  // can finish the request where it belongs.
  ~Answer() {
    try {
      error(503, "the request was not run: Corvanta is closing");
    } catch (...) {  // NOLINT(bugprone-empty-catch): out of memory while closing; nothing left to tell
    }
  }

  void send(int status, std::string body) {
    if (sent_.exchange(true)) return;
    try {
      reply_(IpcResponse{status, std::move(body)});
    } catch (const std::exception& error) {
      std::cerr << "IPC: delivering an answer failed: " << error.what() << "\n";
    } catch (...) {
      std::cerr << "IPC: delivering an answer failed\n";
    }
  }
  void error(int status, const std::string& text) { send(status, dump(json{{"error", text}})); }
  void result(const Result<json>& outcome) {
    if (outcome) {
      send(200, dump(*outcome));
    } else {
      error(500, outcome.error().message);
    }
  }
  [[nodiscard]] bool sent() const { return sent_.load(); }

 private:
  IpcReply reply_;
  std::atomic<bool> sent_{false};
};

IpcRouter::IpcRouter(IpcPolicy policy, CommandDispatcher& commands, CredentialService* credentials,
                     WorkerPool& command_pool, WorkerPool& credential_pool)
    : policy_(std::move(policy)),
      commands_(commands),
      credentials_(credentials),
      command_pool_(command_pool),
      credential_pool_(credential_pool) {}

bool IpcRouter::origin_allowed(const std::optional<std::string>& origin) const {
  if (!origin) return false;
  return std::find(policy_.allowed_origins.begin(), policy_.allowed_origins.end(), *origin) !=
         policy_.allowed_origins.end();
}

void IpcRouter::handle(const IpcRequest& request, IpcReply reply) {
  std::shared_ptr<Answer> answer;
  try {
    answer = std::make_shared<Answer>(std::move(reply));
    route(request, answer);
  } catch (const std::exception& error) {
    if (answer) answer->error(500, "internal error while handling the request: " + shown(error.what()));
  } catch (...) {
    if (answer) answer->error(500, "internal error while handling the request");
  }
}

std::optional<IpcResponse> IpcRouter::refusal(const IpcRequest& request) const {
  const auto refused = [](const std::string& text) { return IpcResponse{403, dump(json{{"error", text}})}; };
  if (!origin_allowed(request.origin)) {
    return refused(request.origin
                       ? "request refused: origin `" + shown(*request.origin) + "` may not call the native side"
                       : "request refused: it carries no Origin");
  }
  if (!request.token || policy_.bridge_token.empty() || !same_token(*request.token, policy_.bridge_token)) {
    return refused("request refused: missing or wrong bridge token");
  }
  return std::nullopt;
}

void IpcRouter::route(const IpcRequest& request, const std::shared_ptr<Answer>& answer) {
  if (auto refused = refusal(request)) {
    answer->send(refused->status, std::move(refused->body));
    return;
  }
  if (request.method != "POST") {
    answer->error(405, "method `" + shown(request.method) + "` not allowed: the native side takes POST only");
    return;
  }

  const std::string_view path = request.path;
  const bool is_command = path.starts_with(kCommandPrefix);
  // The page percent-encodes the name: an address drops a trailing blank, so
  // "chat_local " could otherwise arrive as "chat_local". The decoded bytes
  // are matched byte for byte and kept as they are: an error text that quotes
  // the name cuts it first and only then makes it valid UTF-8.
  const std::string decoded_name = is_command ? percent_decode(path.substr(kCommandPrefix.size())) : std::string();
  const std::string_view name = decoded_name;
  if (is_command) {
    if (names_refused_group(name)) {
      answer->error(403, "command `" + shown(name) + "` not allowed: no permission is granted to this window");
      return;
    }
    if (!CommandDispatcher::is_command(name)) {
      answer->error(404, unknown_command_error(name));
      return;
    }
  } else if (!path.starts_with(kCredentialPrefix)) {
    answer->error(404, "no such IPC route `" + shown(path) + "`");
    return;
  }

  if (request.body.size() > kMaxIpcBodyBytes) {
    answer->error(413, "request body too large: " + std::to_string(request.body.size()) + " bytes, the limit is " +
                           std::to_string(kMaxIpcBodyBytes / (std::size_t{1024} * 1024)) + " MiB");
    return;
  }
  json args = json::object();
  if (!request.body.empty()) {
    auto parsed = parse_json_limited(request.body);
    if (!parsed) {
      answer->error(400, "request body is not valid JSON: " + parsed.error().message);
      return;
    }
    args = std::move(parsed).value();
  }

  if (!is_command) {
    route_credential(path.substr(kCredentialPrefix.size()), args, answer);
    return;
  }
  auto prepared = commands_.prepare(name, args);
  if (!prepared) {  // is_command() said yes; kept for safety should they ever disagree
    answer->error(404, unknown_command_error(name));
    return;
  }
  if (!*prepared) {
    answer->error(400, prepared->error().message);
    return;
  }
  command_pool_.post([answer, command = std::string(name), body = std::move(*prepared).value()] {
    run_command_body(command, body, [&answer](const Result<json>& outcome) { answer->result(outcome); });
  });
}

void IpcRouter::route_credential(std::string_view operation, const json& args, const std::shared_ptr<Answer>& answer) {
  const std::string route = "credential/" + shown(operation);
  const bool needs_key = operation == "get" || operation == "set" || operation == "delete";
  if (!needs_key && operation != "status") {
    answer->error(404, "no such IPC route `/" + route + "`");
    return;
  }
  if (credentials_ == nullptr) {
    answer->error(503, "the credential store is not available");
    return;
  }
  if (!args.is_object()) {
    answer->error(400, "invalid args for `" + route + "`: expected an object, found " + described_type(args));
    return;
  }

  std::string key;
  std::string value;
  auto string_arg = [&](const char* member, std::string& out) {
    const auto found = args.find(member);
    if (found == args.end()) {
      answer->error(400, "invalid args `" + std::string(member) + "` for `" + route + "`: missing required key");
      return false;
    }
    if (!found->is_string()) {
      answer->error(400, "invalid args `" + std::string(member) + "` for `" + route + "`: expected a string, found " +
                             described_type(*found));
      return false;
    }
    out = found->get<std::string>();
    return true;
  };
  if (needs_key) {
    if (!string_arg("key", key)) return;
    if (!is_credential_key(key)) {
      answer->error(400, "`" + shown(key) + "` is not a credential key");
      return;
    }
  }
  if (operation == "set" && !string_arg("value", value)) return;

  CredentialService* store = credentials_;
  credential_pool_.post([answer, store, op = std::string(operation), key = std::move(key), value = std::move(value)] {
    try {
      if (op == "get") {
        auto found = store->get(key);
        if (!found) return answer->error(500, found.error().message);
        answer->send(200, dump(json{{"value", *found ? json(**found) : json(nullptr)}}));
      } else if (op == "set") {
        auto done = store->set(key, value);
        done ? answer->send(200, "{}") : answer->error(500, done.error().message);
      } else if (op == "delete") {
        auto done = store->remove(key);
        done ? answer->send(200, "{}") : answer->error(500, done.error().message);
      } else {
        const CredentialStatus status = store->status();
        answer->send(200,
                     dump(json{{"backend", status.backend}, {"fallback", status.fallback}, {"notice", status.notice}}));
      }
    } catch (const std::exception& error) {
      answer->error(500, "credential store failed: " + shown(error.what()));
    } catch (...) {
      answer->error(500, "credential store failed");
    }
  });
}

std::string make_bridge_token() {
  std::array<unsigned char, 32> bytes{};
  std::size_t filled = 0;
#if defined(__linux__)
  while (filled < bytes.size()) {
    const ssize_t n = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (n <= 0) break;
    filled += static_cast<std::size_t>(n);
  }
#endif
  if (filled < bytes.size()) {
    std::random_device device;
    for (auto& byte : bytes) byte = static_cast<unsigned char>(device());
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string token;
  for (const unsigned char byte : bytes) {
    token.push_back(kHex[byte >> 4]);
    token.push_back(kHex[byte & 0x0F]);
  }
  return token;
}

}  // namespace corvanta
