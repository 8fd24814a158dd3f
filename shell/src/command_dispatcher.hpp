#pragma once
// The command table of the native side: exactly `scan_local_ai` and
// `chat_local`, matched byte for byte. Arguments are decoded and type-checked
// before a body runs; bodies run on the worker pool.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "local_ai.hpp"
#include "result.hpp"
#include "worker_pool.hpp"

namespace corvanta {

// Called exactly once per taken call, from any thread.
using CommandReply = std::function<void(Result<nlohmann::json>)>;

// A call whose arguments have been decoded: running it does the network work.
using CommandBody = std::function<Result<nlohmann::json>()>;

class CommandDispatcher {
 public:
  CommandDispatcher(WorkerPool& pool, ScanOptions scan = {}, ChatOptions chat = {});

  // Returns at once whether the call was taken. A taken call is answered
  // through `reply` exactly once (an argument error is answered before
  // returning, without starting the body). Not taken: the caller answers
  // with unknown_command_error(name).
  bool dispatch(std::string_view name, const nlohmann::json& args, CommandReply reply);

  // The decoding half of dispatch(), for callers that run bodies themselves:
  // nullopt when the name is not a command; an argument error (naming the
  // argument and the command); or the body, ready to run off the main thread.
  // `args` must be an object of named arguments (null counts as none).
  [[nodiscard]] std::optional<Result<CommandBody>> prepare(std::string_view name, const nlohmann::json& args) const;

  // Whether `name` is one of the commands, byte for byte.
  [[nodiscard]] static bool is_command(std::string_view name);

 private:
  WorkerPool& pool_;
  ScanOptions scan_;
  ChatOptions chat_;
};

// "unknown command `X`: ..." (the name shown as valid UTF-8, cut if long).
std::string unknown_command_error(std::string_view name);

// Runs `body` and hands its result to `reply`; whatever `body` throws becomes
// an error result, so a reply is always given.
void run_command_body(std::string_view name, const CommandBody& body, const CommandReply& reply);

}  // namespace corvanta
