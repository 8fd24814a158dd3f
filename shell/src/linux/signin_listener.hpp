#pragma once
// Sign-in through the system browser, the Linux side. Two routes of the IPC
// scheme serve the page:
//   POST /signin/begin  {}          -> {"redirectUri": "http://127.0.0.1:<port>/auth/<64 hex>"}
//     listens once on 127.0.0.1 (ephemeral port, unguessable path) for five
//     minutes; a newer begin replaces an attempt still waiting.
//   POST /signin/finish {"url": ..} -> {"code": "..."}
//     opens the address in the system browser (only the account service's
//     own addresses: it sends the user on to the provider) and answers when the
//     browser comes back with the code (or with the provider's error, or when
//     time runs out). The browser is shown a page that sends the user back,
//     the window is raised, and the listener closes.
// The window itself never leaves the app origin.
#include <gio/gio.h>
#include <gtk/gtk.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ipc_router.hpp"
#include "linux/gobject_ptr.hpp"
#include "signin_redirect.hpp"

namespace corvanta::gtk {

class SystemBrowserSignIn {
 public:
  // `account_origins`: where signin/finish may send the browser.
  SystemBrowserSignIn(std::function<GtkWindow*()> window, std::vector<std::string> account_origins);
  ~SystemBrowserSignIn();
  SystemBrowserSignIn(const SystemBrowserSignIn&) = delete;
  SystemBrowserSignIn& operator=(const SystemBrowserSignIn&) = delete;
  SystemBrowserSignIn(SystemBrowserSignIn&&) = delete;
  SystemBrowserSignIn& operator=(SystemBrowserSignIn&&) = delete;

  // The IPC route handler; runs on the main thread.
  void handle(std::string_view operation, const nlohmann::json& args, IpcReply reply);

  // Main thread: the browser came back to attempt `attempt`.
  void deliver(std::uint64_t attempt, RedirectOutcome outcome);

 private:
  void begin(const IpcReply& reply);
  void finish(const nlohmann::json& args, IpcReply reply);
  void answer(const RedirectOutcome& outcome);
  void fail_pending(const std::string& text);
  void stop();
  static gboolean on_timeout(gpointer data);

  std::function<GtkWindow*()> window_;
  std::vector<std::string> account_origins_;
  GObjectPtr<GSocketService> service_;
  guint timer_ = 0;
  std::uint64_t attempt_ = 0;
  std::optional<IpcReply> pending_;
  std::optional<RedirectOutcome> early_;
};

}  // namespace corvanta::gtk
