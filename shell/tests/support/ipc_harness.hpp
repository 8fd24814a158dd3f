#pragma once
// The IPC router with everything the app puts behind it (the command table,
// the worker pool, a credential store in a scratch folder), so tests call
// commands and credentials the way the page does: one POST each.
#include <memory>
#include <string>
#include <string_view>

#include "command_dispatcher.hpp"
#include "credential_store.hpp"
#include "ipc_router.hpp"
#include "temp_dir.hpp"
#include "worker_pool.hpp"

namespace corvanta::testing {

inline constexpr const char* kAppOrigin = "corvanta://localhost";

// "/cmd/<name>" with the name percent-encoded as the page encodes it, so any
// bytes at all arrive at the router as they were given.
std::string command_path(std::string_view name);

class IpcHarness {
 public:
  // `scan.probes` is not copied: it must outlive the harness.
  explicit IpcHarness(ScanOptions scan = {}, ChatOptions chat = {});
  // Joins the pool before the store goes: every task has answered after this.
  ~IpcHarness();
  IpcHarness(const IpcHarness&) = delete;
  IpcHarness& operator=(const IpcHarness&) = delete;
  IpcHarness(IpcHarness&&) = delete;
  IpcHarness& operator=(IpcHarness&&) = delete;

  IpcRouter& router() { return *router_; }
  CommandDispatcher& dispatcher() { return *dispatcher_; }
  CredentialService& credentials() { return *credentials_; }
  [[nodiscard]] const std::string& token() const { return token_; }

  // A POST from the app's origin carrying the bridge token.
  [[nodiscard]] IpcRequest request(std::string path, std::string body = "") const;
  // Sends one request and waits for its answer.
  IpcResponse call(std::string path, std::string body = "");
  // Calls the command `name` with `args` as its body.
  IpcResponse command(std::string_view name, const nlohmann::json& args);

 private:
  TempDir dir_{"corvanta-ipc"};
  std::string token_ = make_bridge_token();
  std::unique_ptr<CredentialService> credentials_;
  std::unique_ptr<WorkerPool> pool_;
  std::unique_ptr<CommandDispatcher> dispatcher_;
  std::unique_ptr<IpcRouter> router_;
};

// The error text of an answer; fails the test when the body is not
// {"error": "<text>"}.
std::string error_of(const IpcResponse& response);

}  // namespace corvanta::testing
