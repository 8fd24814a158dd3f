#pragma once
// The command table of the native side: exactly `scan_local_ai` and
// `chat_local`, matched byte for byte. Arguments are decoded and type-checked
// before a body runs; bodies run on the worker pool.
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "local_ai.hpp"
#include "result.hpp"
#include "worker_pool.hpp"

namespace corvanta {

// Called exactly once per taken call, from any thread.
using CommandReply = std::function<void(Result<nlohmann::json>)>;

class CommandDispatcher {
 public:
  CommandDispatcher(WorkerPool& pool, ScanOptions scan = {}, ChatOptions chat = {});

  // Returns at once whether the call was taken. A taken call is answered
  // through `reply` exactly once (an argument error is answered before
  // returning, without starting the body). Not taken: the caller answers
  // with unknown_command_error(name).
  bool dispatch(std::string_view name, const nlohmann::json& args, CommandReply reply);

 private:
  WorkerPool& pool_;
  ScanOptions scan_;
  ChatOptions chat_;
};

std::string unknown_command_error(std::string_view name);

}  // namespace corvanta
