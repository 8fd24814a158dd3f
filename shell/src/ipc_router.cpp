#include "ipc_router.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <iostream>
#include <optional>
#include <random>
#include <utility>
#include <variant>
#include <vector>

#if defined(__linux__)
#include <sys/random.h>
#endif

#include "contract_texts.hpp"
#include "json_limits.hpp"
#include "shell_config.hpp"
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

// A request turned away before anything runs: the status and the error text.
struct Refusal {
  int status;
  std::string text;
};

// The outcome of one step of reading a request: what it found, or why the
// request is refused.
template <class T>
using Checked = std::variant<T, Refusal>;

enum class CredentialOperation { kGet, kGetMany, kSet, kDelete, kStatus };

struct CommandTarget {
  std::string name;  // percent-decoded, byte for byte as sent
};
struct CredentialTarget {
  CredentialOperation operation;
  std::string_view name;  // "get", "getMany", "set", "delete", "status"
};
using Target = std::variant<CommandTarget, CredentialTarget>;

// A credential call with its arguments decoded.
struct CredentialCall {
  CredentialOperation operation;
  std::string key;                // get, set and delete
  std::string value;              // set only
  std::vector<std::string> keys;  // getMany only: each asked key once
};

// Whether this caller may call at all: the Origin and the bridge token. Needs
// no body, so a backend can ask before it reads one.
std::optional<Refusal> check_caller(const IpcRequest& request, const IpcPolicy& policy, bool origin_allowed) {
  if (!origin_allowed) {
    return Refusal{403, request.origin
                            ? "request refused: origin `" + shown(*request.origin) + "` may not call the native side"
                            : "request refused: it carries no Origin"};
  }
  if (!request.token || policy.bridge_token.empty() || !same_token(*request.token, policy.bridge_token)) {
    return Refusal{403, "request refused: missing or wrong bridge token"};
  }
  return std::nullopt;
}

std::optional<Refusal> check_method(const IpcRequest& request) {
  if (request.method != "POST") {
    return Refusal{405, "method `" + shown(request.method) + "` not allowed: the native side takes POST only"};
  }
  return std::nullopt;
}

Checked<Target> parse_command_target(std::string_view encoded_name) {
  // The page percent-encodes the name: an address drops a trailing blank, so
  // "chat_local " could otherwise arrive as "chat_local". The decoded bytes
  // are matched byte for byte and kept as they are: an error text that quotes
  // the name cuts it first and only then makes it valid UTF-8.
  std::string name = percent_decode(encoded_name);
  // Built-in and plug-in commands belong to the configured command groups,
  // and no window is granted any of them.
  if (command_group_of(shell_config(), name) != nullptr) return Refusal{403, command_not_allowed_error(name)};
  if (!CommandDispatcher::is_command(name)) return Refusal{404, unknown_command_error(name)};
  return CommandTarget{std::move(name)};
}

Checked<Target> parse_target(std::string_view path) {
  if (path.starts_with(kCommandPrefix)) return parse_command_target(path.substr(kCommandPrefix.size()));
  if (path.starts_with(kCredentialPrefix)) {
    static constexpr std::pair<std::string_view, CredentialOperation> kOperations[] = {
        {"get", CredentialOperation::kGet},
        {"getMany", CredentialOperation::kGetMany},  // several keys, one trip to the keyring
        {"set", CredentialOperation::kSet},
        {"delete", CredentialOperation::kDelete},
        {"status", CredentialOperation::kStatus},
    };
    const std::string_view operation = path.substr(kCredentialPrefix.size());
    for (const auto& [name, value] : kOperations) {
      if (operation == name) return CredentialTarget{value, name};
    }
  }
  return Refusal{404, "no such IPC route `" + shown(path) + "`"};
}

// The arguments: the body as JSON, an empty body reading as {}.
Checked<json> decode_body(const std::string& body) {
  if (body.size() > kMaxIpcBodyBytes) {
    return Refusal{413, "request body too large: " + std::to_string(body.size()) + " bytes, the limit is " +
                            std::to_string(kMaxIpcBodyBytes / (std::size_t{1024} * 1024)) + " MiB"};
  }
  if (body.empty()) return json::object();
  auto parsed = parse_json_limited(body);
  if (!parsed) return Refusal{400, "request body is not valid JSON: " + parsed.error().message};
  return std::move(parsed).value();
}

// The string argument `member`, or the refusal naming it.
Checked<std::string> string_argument(const CredentialTarget& target, const json& args, const char* member) {
  const auto found = args.find(member);
  if (found == args.end()) return Refusal{400, credential_argument_missing_error(target.name, member)};
  if (!found->is_string()) {
    return Refusal{
        400, credential_argument_wrong_type_error(target.name, member, expected_type(json::value_t::string), *found)};
  }
  return found->get<std::string>();
}

// The list of credential keys `member`, each key once, or the refusal naming
// the first entry that is not one (`keys[1]`).
Checked<std::vector<std::string>> key_list_argument(const CredentialTarget& target, const json& args,
                                                    const char* member) {
  const auto found = args.find(member);
  if (found == args.end()) return Refusal{400, credential_argument_missing_error(target.name, member)};
  if (!found->is_array()) {
    return Refusal{
        400, credential_argument_wrong_type_error(target.name, member, expected_type(json::value_t::array), *found)};
  }
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < found->size(); ++i) {
    const json& entry = (*found)[i];
    if (!entry.is_string()) {
      const std::string argument = std::string(member) + "[" + std::to_string(i) + "]";
      return Refusal{400, credential_argument_wrong_type_error(target.name, argument,
                                                               expected_type(json::value_t::string), entry)};
    }
    const auto& key = entry.get_ref<const std::string&>();
    if (!is_credential_key(key)) return Refusal{400, not_a_credential_key_error(key)};
    // At most one entry per credential key is kept, however long the list.
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
  }
  return keys;
}

Checked<CredentialCall> decode_credential_args(const CredentialTarget& target, const json& args) {
  if (!args.is_object()) return Refusal{400, credential_arguments_not_an_object_error(target.name, args)};
  CredentialCall call{target.operation, {}, {}, {}};
  if (target.operation == CredentialOperation::kStatus) return call;
  if (target.operation == CredentialOperation::kGetMany) {
    auto keys = key_list_argument(target, args, "keys");
    if (auto* refused = std::get_if<Refusal>(&keys)) return std::move(*refused);
    call.keys = std::get<std::vector<std::string>>(std::move(keys));
    return call;
  }

  auto key = string_argument(target, args, "key");
  if (auto* refused = std::get_if<Refusal>(&key)) return std::move(*refused);
  call.key = std::get<std::string>(std::move(key));
  if (!is_credential_key(call.key)) return Refusal{400, not_a_credential_key_error(call.key)};

  if (target.operation == CredentialOperation::kSet) {
    auto value = string_argument(target, args, "value");
    if (auto* refused = std::get_if<Refusal>(&value)) return std::move(*refused);
    call.value = std::get<std::string>(std::move(value));
  }
  return call;
}

IpcResponse error_response(int status, const std::string& text) {
  return IpcResponse{status, dump(json{{"error", text}})};
}

// Blocking: runs on the pool.
IpcResponse run_credential_call(CredentialService& store, const CredentialCall& call) {
  auto done_or_error = [](const Result<void>& done) {
    return done ? IpcResponse{200, "{}"} : error_response(500, done.error().message);
  };
  switch (call.operation) {
    case CredentialOperation::kGet: {
      auto found = store.get(call.key);
      if (!found) return error_response(500, found.error().message);
      return IpcResponse{200, dump(json{{"value", *found ? json(**found) : json(nullptr)}})};
    }
    case CredentialOperation::kGetMany: {
      auto found = store.get_many(call.keys);
      if (!found) return error_response(500, found.error().message);
      json values = json::object();
      for (const auto& [key, value] : *found) values[key] = value ? json(*value) : json(nullptr);
      return IpcResponse{200, dump(json{{"values", std::move(values)}})};
    }
    case CredentialOperation::kSet:
      return done_or_error(store.set(call.key, call.value));
    case CredentialOperation::kDelete:
      return done_or_error(store.remove(call.key));
    case CredentialOperation::kStatus:
      break;
  }
  const CredentialStatus status = store.status();
  return IpcResponse{200,
                     dump(json{{"backend", status.backend}, {"fallback", status.fallback}, {"notice", status.notice}})};
}

// The work a request asks for, run on the pool once every check has passed.
// It never throws: a failure becomes an error answer. A command that streams
// answers through the opener instead; what it returns is then not sent.
using Job = std::function<IpcResponse(const PieceSinkOpener& open_stream)>;

Checked<Job> prepare_command(const CommandDispatcher& commands, const std::string& name, const json& args) {
  auto prepared = commands.prepare(name, args);
  if (!prepared) return Refusal{404, unknown_command_error(name)};  // parse_target() said it is one; kept for safety
  if (!*prepared) return Refusal{400, prepared->error().message};
  return Job([name, body = std::move(*prepared).value()](const PieceSinkOpener& open_stream) {
    IpcResponse response;
    run_command_body(name, body, open_stream, [&response](const Result<json>& outcome) {
      response = outcome ? IpcResponse{200, dump(*outcome)} : error_response(500, outcome.error().message);
    });
    return response;
  });
}

Checked<Job> prepare_credential(CredentialService* store, const CredentialTarget& target, const json& args) {
  if (store == nullptr) return Refusal{503, "the credential store is not available"};
  auto call = decode_credential_args(target, args);
  if (auto* refused = std::get_if<Refusal>(&call)) return std::move(*refused);
  return Job([store, call = std::get<CredentialCall>(std::move(call))](const PieceSinkOpener& /*open_stream*/) {
    try {
      return run_credential_call(*store, call);
    } catch (const std::exception& error) {
      return error_response(500, "credential store failed: " + shown(error.what()));
    } catch (...) {
      return error_response(500, "credential store failed");
    }
  });
}

}  // namespace

// Gives the reply exactly once, whatever happens on the way: a second answer
// is dropped, and a throwing reply function is contained.
class IpcRouter::Answer {
 public:
  Answer(IpcReply reply, PieceSinkOpener open_stream)
      : reply_(std::move(reply)), open_stream_(std::move(open_stream)) {}
  Answer(const Answer&) = delete;
  Answer& operator=(const Answer&) = delete;
  Answer(Answer&&) = delete;
  Answer& operator=(Answer&&) = delete;
  // A task dropped unrun (the app is closing) still answers, so the backend
  // can finish the request where it belongs.
  ~Answer() {
    try {
      send(error_response(503, "the request was not run: Corvanta is closing"));
    } catch (...) {  // NOLINT(bugprone-empty-catch): out of memory while closing; nothing left to tell
    }
  }

  void send(IpcResponse response) {
    if (sent_.exchange(true)) return;
    try {
      reply_(std::move(response));
    } catch (const std::exception& error) {
      std::cerr << "IPC: delivering an answer failed: " << error.what() << "\n";
    } catch (...) {
      std::cerr << "IPC: delivering an answer failed\n";
    }
  }
  void refuse(const Refusal& refusal) { send(error_response(refusal.status, refusal.text)); }

  // Answers with a stream, when the backend can and nothing was answered
  // yet; nullptr otherwise. Only the request's own job calls this, before it
  // returns, so nothing else answers at the same time.
  std::unique_ptr<PieceSink> open_stream(const std::string& content_type) {
    if (!open_stream_ || sent_.load()) return nullptr;
    std::unique_ptr<PieceSink> sink;
    try {
      sink = open_stream_(content_type);
    } catch (const std::exception& error) {
      std::cerr << "IPC: opening a streamed answer failed: " << error.what() << "\n";
    } catch (...) {
      std::cerr << "IPC: opening a streamed answer failed\n";
    }
    if (sink) sent_ = true;
    return sink;
  }

 private:
  IpcReply reply_;
  PieceSinkOpener open_stream_;
  std::atomic<bool> sent_{false};
};

IpcRouter::IpcRouter(IpcPolicy policy, CommandDispatcher& commands, CredentialService* credentials,
                     WorkerPool& command_pool, WorkerPool& credential_pool)
    : policy_(std::move(policy)),
      commands_(commands),
      credentials_(credentials),
      command_pool_(command_pool),
      credential_pool_(credential_pool) {
  // POST /call/cancel {"callId": "..."}: the page stopped a call it named.
  // Quick and non-blocking, so it is answered right here.
  add_route("/call/", [&commands](std::string_view operation, const json& args, const IpcReply& reply) {
    if (operation != "cancel") {
      return reply(error_response(404, "no such IPC route `/call/" + shown(operation) + "`"));
    }
    const auto id = args.is_object() ? args.find("callId") : args.end();
    if (id == args.end() || !id->is_string()) {
      return reply(error_response(400, "invalid args `callId` for `call/cancel`: expected a string"));
    }
    const bool cancelled = commands.cancellations().cancel(id->get_ref<const std::string&>());
    reply(IpcResponse{200, dump(json{{"cancelled", cancelled}})});
  });
}

void IpcRouter::add_route(std::string prefix, IpcRouteHandler handler) {
  routes_.emplace_back(std::move(prefix), [handler = std::move(handler)](std::string_view operation, const json& args,
                                                                         IpcReply reply, const PieceSinkOpener&) {
    handler(operation, args, std::move(reply));
  });
}

void IpcRouter::add_streaming_route(std::string prefix, IpcStreamingRouteHandler handler) {
  routes_.emplace_back(std::move(prefix), std::move(handler));
}

const IpcStreamingRouteHandler* IpcRouter::find_route(std::string_view path, std::string_view& operation) const {
  for (const auto& [prefix, handler] : routes_) {
    if (path.starts_with(prefix)) {
      operation = path.substr(prefix.size());
      return &handler;
    }
  }
  return nullptr;
}

bool IpcRouter::origin_allowed(const std::optional<std::string>& origin) const {
  if (!origin) return false;
  return std::find(policy_.allowed_origins.begin(), policy_.allowed_origins.end(), *origin) !=
         policy_.allowed_origins.end();
}

void IpcRouter::handle(const IpcRequest& request, IpcReply reply, PieceSinkOpener open_stream) {
  std::shared_ptr<Answer> answer;
  try {
    answer = std::make_shared<Answer>(std::move(reply), std::move(open_stream));
    route(request, answer);
  } catch (const std::exception& error) {
    if (answer) answer->send(error_response(500, "internal error while handling the request: " + shown(error.what())));
  } catch (...) {
    if (answer) answer->send(error_response(500, "internal error while handling the request"));
  }
}

std::optional<IpcResponse> IpcRouter::refusal(const IpcRequest& request) const {
  auto refused = check_caller(request, policy_, origin_allowed(request.origin));
  if (!refused) return std::nullopt;
  return error_response(refused->status, refused->text);
}

// Check the caller, parse the target, decode the arguments: only a request
// that passes all three starts any work. Commands and credential operations
// run on pools of their own, so a credential save never queues behind calls
// that wait on a slow server.
void IpcRouter::route(const IpcRequest& request, const std::shared_ptr<Answer>& answer) {
  if (auto refused = check_caller(request, policy_, origin_allowed(request.origin))) return answer->refuse(*refused);
  if (auto refused = check_method(request)) return answer->refuse(*refused);
  std::string_view operation;
  if (const IpcStreamingRouteHandler* extra = find_route(request.path, operation)) {
    auto args = decode_body(request.body);
    if (auto* refused = std::get_if<Refusal>(&args)) return answer->refuse(*refused);
    (*extra)(
        operation, std::get<json>(args), [answer](IpcResponse response) { answer->send(std::move(response)); },
        [answer](const std::string& content_type) { return answer->open_stream(content_type); });
    return;
  }
  auto target = parse_target(request.path);
  if (auto* refused = std::get_if<Refusal>(&target)) return answer->refuse(*refused);
  auto args = decode_body(request.body);
  if (auto* refused = std::get_if<Refusal>(&args)) return answer->refuse(*refused);

  const json& decoded = std::get<json>(args);
  const Target& chosen = std::get<Target>(target);
  const bool is_command = std::holds_alternative<CommandTarget>(chosen);
  auto job = is_command ? prepare_command(commands_, std::get<CommandTarget>(chosen).name, decoded)
                        : prepare_credential(credentials_, std::get<CredentialTarget>(chosen), decoded);
  if (auto* refused = std::get_if<Refusal>(&job)) return answer->refuse(*refused);
  WorkerPool& pool = is_command ? command_pool_ : credential_pool_;
  pool.post([answer, work = std::get<Job>(std::move(job))] {
    answer->send(work([&answer](const std::string& content_type) { return answer->open_stream(content_type); }));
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
