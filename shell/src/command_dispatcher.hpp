#pragma once
// The command table of the native side: exactly `scan_local_ai`,
// `chat_local` and `list_local_models`, matched byte for byte. Arguments are
// decoded and type-checked before a body runs; the IPC router runs bodies on
// the worker pool.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "call_cancellation.hpp"
#include "local_ai.hpp"
#include "piece_sink.hpp"
#include "result.hpp"

namespace corvanta {

// Called exactly once per call that runs, from any thread.
using CommandReply = std::function<void(Result<nlohmann::json>)>;

// A call whose arguments have been decoded: running it does the network work.
// A body that streams its answer opens it through `open_stream`; once that
// gave a sink, the answer has been given and what the body returns is not sent.
using CommandBody = std::function<Result<nlohmann::json>(const PieceSinkOpener& open_stream)>;

class CommandDispatcher {
 public:
  explicit CommandDispatcher(ScanOptions scan = {}, ChatOptions chat = {}, ListModelsOptions models = {});

  // nullopt when the name is not a command; an argument error (naming the
  // argument and the command); or the body, ready to run off the main thread.
  // `args` must be an object of named arguments (null counts as none).
  [[nodiscard]] std::optional<Result<CommandBody>> prepare(std::string_view name, const nlohmann::json& args) const;

  // Whether `name` is one of the commands, byte for byte.
  [[nodiscard]] static bool is_command(std::string_view name);

  // The calls prepared here that still run: the shell cancels them all when
  // the page leaves, and one by its `callId` when the page stops it.
  [[nodiscard]] CallCancellations& cancellations() const { return *cancellations_; }

 private:
  ScanOptions scan_;
  ChatOptions chat_;
  ListModelsOptions models_;
  std::shared_ptr<CallCancellations> cancellations_;
};

// Runs `body` and hands its result to `reply`; whatever `body` throws becomes
// an error result, so a reply is always given.
void run_command_body(std::string_view name, const CommandBody& body, const PieceSinkOpener& open_stream,
                      const CommandReply& reply);

}  // namespace corvanta
