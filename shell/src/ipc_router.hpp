#pragma once
// Everything the page asks of the native side arrives here as one request to
// the IPC scheme: POST ipc://localhost/cmd/<name> with the JSON arguments, or
// POST ipc://localhost/credential/<get|getMany|set|delete|status>, or
// POST ipc://localhost/call/cancel {"callId"} to stop a running call. The router
// checks the caller before anything runs: the Origin must be exactly an
// allowed one and the request must carry the bridge token that only the app's
// main frame was given. Answers are JSON: status 200 with the result, or an
// error status with {"error": "<text>"}; a streamed answer (`chat_local` with
// `stream`) is status 200 with the server's content type and a body that
// arrives in pieces, through a sink the backend opens. Error statuses:
//   403 origin or token refused, or a command of a configured command group
//       (built-in and plug-in commands; none is granted)
//   404 unknown command or route      405 not POST
//   413 body over kMaxIpcBodyBytes    400 body not JSON, too deep, bad arguments
//   500 the command or credential store failed (its text is the error)
//   503 no credential store
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command_dispatcher.hpp"
#include "credential_store.hpp"
#include "piece_sink.hpp"
#include "worker_pool.hpp"

namespace corvanta {

// Larger bodies are refused unread; the backend need not read more than one
// byte past this.
inline constexpr std::size_t kMaxIpcBodyBytes = std::size_t{8} * 1024 * 1024;

struct IpcRequest {
  std::string method;                 // "POST" (OPTIONS preflights are answered by the backend)
  std::string path;                   // "/cmd/scan_local_ai", not percent-decoded
  std::optional<std::string> origin;  // the Origin header, absent when none
  std::optional<std::string> token;   // the X-Corvanta-Bridge header
  std::string body;                   // raw request body; empty reads as {}
};

struct IpcResponse {
  int status = 200;
  std::string body;  // JSON text
};

// Called exactly once per request, from any thread.
using IpcReply = std::function<void(IpcResponse)>;

// A further family of routes under one prefix (for example "/file/"),
// served after the same checks as every other route: the handler gets the
// operation after the prefix and the parsed JSON arguments, on the thread
// that called handle(), and answers exactly once through `reply`.
using IpcRouteHandler = std::function<void(std::string_view operation, const nlohmann::json& args, IpcReply reply)>;
// As IpcRouteHandler, for routes that may answer with a stream: until it
// answers through `reply`, the handler (or the task it hands the request to)
// may call `open_stream` once instead.
using IpcStreamingRouteHandler = std::function<void(std::string_view operation, const nlohmann::json& args,
                                                    IpcReply reply, PieceSinkOpener open_stream)>;

struct IpcPolicy {
  std::vector<std::string> allowed_origins;  // e.g. "corvanta://localhost"
  std::string bridge_token;                  // random per launch; empty refuses every request
};

class IpcRouter {
 public:
  // Command bodies run on `command_pool`, credential operations on
  // `credential_pool`: a credential save never queues behind calls that wait
  // on a slow server.
  IpcRouter(IpcPolicy policy, CommandDispatcher& commands, CredentialService* credentials, WorkerPool& command_pool,
            WorkerPool& credential_pool);

  // Never blocks and never throws: checks and decoding happen here, commands
  // and credential operations run on their pools. Every request is answered
  // exactly once, also one whose task is dropped because the app is closing:
  // through `reply`, or through `open_stream` when a command streams its
  // answer. A backend without streamed answers passes none; such a command
  // then fails with an error answer.
  void handle(const IpcRequest& request, IpcReply reply, PieceSinkOpener open_stream = {});

  // Adds the routes under `prefix`; call before the first request arrives.
  void add_route(std::string prefix, IpcRouteHandler handler);
  void add_streaming_route(std::string prefix, IpcStreamingRouteHandler handler);

  // The answer for a caller that may not call at all (wrong Origin, missing
  // or wrong token), or nullopt. Needs no body: a backend checks this before
  // it reads one.
  [[nodiscard]] std::optional<IpcResponse> refusal(const IpcRequest& request) const;

  // Whether `origin` may call at all (used for CORS answers too).
  [[nodiscard]] bool origin_allowed(const std::optional<std::string>& origin) const;

 private:
  class Answer;
  void route(const IpcRequest& request, const std::shared_ptr<Answer>& answer);

  [[nodiscard]] const IpcStreamingRouteHandler* find_route(std::string_view path, std::string_view& operation) const;

  IpcPolicy policy_;
  std::vector<std::pair<std::string, IpcStreamingRouteHandler>> routes_;
  CommandDispatcher& commands_;
  CredentialService* credentials_;
  WorkerPool& command_pool_;
  WorkerPool& credential_pool_;
};

// 32 random bytes, hex.
std::string make_bridge_token();

}  // namespace corvanta
