#pragma once
// Sign-in through the system browser, the Linux side. Two routes of the IPC
// scheme serve the page:
//   POST /signin/begin  {}          -> {"redirectUri": "http://127.0.0.1:<port>/auth/<64 hex>"}
//     listens once on 127.0.0.1 (ephemeral port, unguessable path) for five
//     minutes; a newer begin replaces an attempt still waiting.
//   POST /signin/finish {"url": ..} -> {"code": "..."}
//     opens the provider's address in the system browser and answers when the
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

#include "ipc_router.hpp"
#include "linux/gobject_ptr.hpp"
#include "signin_redirect.hpp"

namespace corvanta::gtk {

class SystemBrowserSignIn {
 public:
  explicit SystemBrowserSignIn(std::function<GtkWindow*()> window);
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
  GObjectPtr<GSocketService> service_;
  guint timer_ = 0;
  std::uint64_t attempt_ = 0;
  std::optional<IpcReply> pending_;
  std::optional<RedirectOutcome> early_;
};

}  // namespace corvanta::gtk
