/*
 * Drives the IPC router in tests as a client would. The constructor builds the services and hands
 * them to the router. command() escapes the name, and call() wraps path and body in a request with
 * the origin and token the router's policy was given, then blocks for the reply. error_of()
 * unpacks failure replies.
 */
#include "ipc_harness.hpp"

#include <gtest/gtest.h>

#include <cctype>

#include "reply_recorder.hpp"

namespace corvanta::testing {

std::string command_path(std::string_view name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string path = "/cmd/";
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) != 0 || c == '-' || c == '_' || c == '.' || c == '~') {
      path.push_back(c);
    } else {
      // The unsigned byte keeps both indexes within 0 to 15: a space, 0x20, becomes %20.
      path += {'%', kHex[byte >> 4], kHex[byte & 0x0F]};
    }
  }
  return path;
}

IpcHarness::IpcHarness(ScanOptions scan, ChatOptions chat)
    : credentials_(std::make_unique<CredentialService>(nullptr, dir_.path() / "credentials.json")),
      pool_(std::make_unique<WorkerPool>()),
      dispatcher_(std::make_unique<CommandDispatcher>(std::move(scan), chat)),
      router_(std::make_unique<IpcRouter>(IpcPolicy{{kAppOrigin}, token_}, *dispatcher_, credentials_.get(), *pool_,
                                          *pool_)) {}

IpcHarness::~IpcHarness() {
  // Users go before what they use; dir_ is destroyed after this body, so the folder outlasts the
  // store.
  router_.reset();
  dispatcher_.reset();
  pool_.reset();
  credentials_.reset();
}

IpcRequest IpcHarness::request(std::string path, std::string body) const {
  return IpcRequest{"POST", std::move(path), kAppOrigin, token_, std::move(body)};
}

IpcResponse IpcHarness::call(std::string path, std::string body) {
  return testing::call(*router_, request(std::move(path), std::move(body)));
}

IpcResponse IpcHarness::command(std::string_view name, const nlohmann::json& args) {
  return call(command_path(name), args.dump());
}

std::string error_of(const IpcResponse& response) {
  // With exceptions off, malformed JSON yields a discarded value, which fails is_object() below.
  const nlohmann::json body = nlohmann::json::parse(response.body, nullptr, false);
  if (!body.is_object() || !body.contains("error") || !body["error"].is_string()) {
    ADD_FAILURE() << "not an error answer: " << response.body;
    return "";
  }
  return body["error"].get<std::string>();
}

}  // namespace corvanta::testing
