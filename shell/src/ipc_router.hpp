#pragma once
// Everything the page asks of the native side arrives here as one request to
// the IPC scheme: POST ipc://localhost/cmd/<name> with the JSON arguments, or
// POST ipc://localhost/credential/<get|set|delete|status>. The router checks
// the caller before anything runs: the Origin must be exactly an allowed one
// and the request must carry the bridge token that only the app's main frame
// was given. Answers are JSON: status 200 with the result, or an error status
// with {"error": "<text>"}.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "command_dispatcher.hpp"
#include "credential_store.hpp"
#include "worker_pool.hpp"

namespace corvanta {

struct IpcRequest {
  std::string method;                 // "POST" (OPTIONS preflights are answered by the backend)
  std::string path;                   // "/cmd/scan_local_ai"
  std::optional<std::string> origin;  // the Origin header, absent when none
  std::optional<std::string> token;   // the X-Corvanta-Bridge header
  std::string body;                   // raw request body
};

struct IpcResponse {
  int status = 200;
  std::string body;  // JSON text
};

// Called exactly once per request, from any thread.
using IpcReply = std::function<void(IpcResponse)>;

struct IpcPolicy {
  std::vector<std::string> allowed_origins;  // e.g. "corvanta://localhost"
  std::string bridge_token;                  // random per launch
};

class IpcRouter {
 public:
  IpcRouter(IpcPolicy policy, CommandDispatcher& commands, CredentialService* credentials, WorkerPool& pool);

  void handle(const IpcRequest& request, IpcReply reply);

  // Whether `origin` may call at all (used for CORS answers too).
  [[nodiscard]] bool origin_allowed(const std::optional<std::string>& origin) const;

 private:
  IpcPolicy policy_;
  CommandDispatcher& commands_;
  CredentialService* credentials_;
  WorkerPool& pool_;
};

// 32 random bytes, hex.
std::string make_bridge_token();

}  // namespace corvanta
