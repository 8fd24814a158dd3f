#include "linux/signin_listener.hpp"

#include <memory>
#include <string>
#include <utility>

#include "linux/main_thread.hpp"
#include "utf8.hpp"

namespace corvanta::gtk {
namespace {

using nlohmann::json;

// What a connection thread needs to know about its attempt.
struct ListenState {
  SystemBrowserSignIn* owner;
  std::uint64_t attempt;
  std::string path;
};

void reply_error(const IpcReply& reply, int status, const std::string& text) {
  reply(IpcResponse{status, json{{"error", text}}.dump(-1, ' ', false, json::error_handler_t::replace)});
}

// Runs on one of the service's own threads, never the main one. The whole
// request line has one deadline, so a peer that drips bytes cannot hold a
// thread; whatever is not the browser's return to the exact callback path
// is answered and the listener keeps waiting.
gboolean on_connection(GThreadedSocketService* /*service*/, GSocketConnection* connection, GObject* /*source*/,
                       gpointer data) {
  const auto& state = *static_cast<const ListenState*>(data);
  GSocket* socket = g_socket_connection_get_socket(connection);
  // Writing the short answer must not hang on a peer that never reads either.
  g_socket_set_timeout(socket, static_cast<guint>(kRequestLineTimeout.count()));
  auto line = read_request_line(g_socket_get_fd(socket), kRequestLineTimeout);
  RedirectOutcome outcome = line ? read_redirect(*line, state.path) : RedirectOutcome{};
  const std::string answer = redirect_answer(outcome);
  GOutputStream* out = g_io_stream_get_output_stream(G_IO_STREAM(connection));
  (void)g_output_stream_write_all(out, answer.data(), answer.size(), nullptr, nullptr, nullptr);
  (void)g_io_stream_close(G_IO_STREAM(connection), nullptr, nullptr);
  if (outcome.kind != RedirectOutcome::Kind::kNotOurs) {
    post_to_main([owner = state.owner, attempt = state.attempt, outcome = std::move(outcome)]() mutable {
      owner->deliver(attempt, std::move(outcome));
    });
  }
  return TRUE;
}

Result<void> open_in_browser(const std::string& url) {
  GError* raw = nullptr;
  if (g_app_info_launch_default_for_uri(url.c_str(), nullptr, &raw) == FALSE) {
    GErrorPtr error(raw);
    return make_error("Could not open the system browser: " + error_text(error.get()));
  }
  return {};
}

}  // namespace

SystemBrowserSignIn::SystemBrowserSignIn(std::function<GtkWindow*()> window, std::vector<std::string> account_origins)
    : window_(std::move(window)), account_origins_(std::move(account_origins)) {}

SystemBrowserSignIn::~SystemBrowserSignIn() { stop(); }

void SystemBrowserSignIn::handle(std::string_view operation, const json& args, IpcReply reply) {
  if (operation == "begin") return begin(reply);
  if (operation == "finish") return finish(args, std::move(reply));
  reply_error(reply, 404, "no such IPC route `/signin/" + quotable_utf8(operation, 100) + "`");
}

void SystemBrowserSignIn::begin(const IpcReply& reply) {
  fail_pending("The sign-in was started again");
  stop();
  ++attempt_;
  auto state = std::make_unique<ListenState>(ListenState{this, attempt_, make_callback_path()});

  GObjectPtr<GSocketService> service(g_threaded_socket_service_new(2));
  GObjectPtr<GInetAddress> loopback(g_inet_address_new_loopback(G_SOCKET_FAMILY_IPV4));
  GObjectPtr<GSocketAddress> any_port(g_inet_socket_address_new(loopback.get(), 0));
  GSocketAddress* bound_raw = nullptr;
  GError* raw = nullptr;
  if (g_socket_listener_add_address(G_SOCKET_LISTENER(service.get()), any_port.get(), G_SOCKET_TYPE_STREAM,
                                    G_SOCKET_PROTOCOL_TCP, nullptr, &bound_raw, &raw) == FALSE) {
    GErrorPtr error(raw);
    return reply_error(reply, 500, "Could not listen for the sign-in on 127.0.0.1: " + error_text(error.get()));
  }
  GObjectPtr<GSocketAddress> bound(bound_raw);
  const guint16 port = g_inet_socket_address_get_port(G_INET_SOCKET_ADDRESS(bound.get()));
  const std::string redirect = "http://127.0.0.1:" + std::to_string(port) + state->path;

  ListenState* owned = state.release();
  g_signal_connect_data(
      service.get(), "run", G_CALLBACK(on_connection), owned,
      [](gpointer data, GClosure*) { delete static_cast<ListenState*>(data); }, GConnectFlags{});
  g_socket_service_start(service.get());
  service_ = std::move(service);
  timer_ = g_timeout_add_seconds(static_cast<guint>(std::chrono::seconds(kSignInTimeout).count()), &on_timeout, this);
  reply(IpcResponse{200, json{{"redirectUri", redirect}}.dump()});
}

void SystemBrowserSignIn::finish(const json& args, IpcReply reply) {
  const auto url = args.is_object() ? args.find("url") : args.end();
  if (url == args.end() || !url->is_string()) {
    return reply_error(reply, 400, "invalid args `url` for `signin/finish`: expected a string");
  }
  if (auto checked = check_sign_in_address(url->get_ref<const std::string&>(), account_origins_); !checked) {
    return reply_error(reply, 400, checked.error().message);
  }
  if (!service_) return reply_error(reply, 409, "No sign-in is waiting: start it again");
  fail_pending("A newer sign-in replaced this one");
  if (auto opened = open_in_browser(url->get<std::string>()); !opened) {
    reply_error(reply, 500, opened.error().message);
    return stop();
  }
  pending_ = std::move(reply);
  if (early_) {
    const RedirectOutcome outcome = std::move(*early_);
    early_.reset();
    answer(outcome);
  }
}

void SystemBrowserSignIn::deliver(std::uint64_t attempt, RedirectOutcome outcome) {
  if (attempt != attempt_ || !service_) return;  // an attempt that has ended
  if (!pending_) {
    early_ = std::move(outcome);
    return;
  }
  answer(outcome);
}

void SystemBrowserSignIn::answer(const RedirectOutcome& outcome) {
  IpcReply reply = std::move(*pending_);
  pending_.reset();
  stop();
  if (outcome.kind == RedirectOutcome::Kind::kCode) {
    reply(IpcResponse{200, json{{"code", outcome.value}}.dump(-1, ' ', false, json::error_handler_t::replace)});
  } else {
    reply_error(reply, 400, outcome.value);
  }
  // Back to Corvanta, where the sign-in ends.
  if (GtkWindow* window = window_()) gtk_window_present(window);
}

void SystemBrowserSignIn::fail_pending(const std::string& text) {
  if (!pending_) return;
  IpcReply reply = std::move(*pending_);
  pending_.reset();
  reply_error(reply, 409, text);
}

gboolean SystemBrowserSignIn::on_timeout(gpointer data) {
  auto* self = static_cast<SystemBrowserSignIn*>(data);
  self->timer_ = 0;
  self->fail_pending("Sign-in timed out: the browser did not come back within 5 minutes");
  self->stop();
  return G_SOURCE_REMOVE;
}

void SystemBrowserSignIn::stop() {
  if (timer_ != 0) {
    g_source_remove(timer_);
    timer_ = 0;
  }
  early_.reset();
  if (service_) {
    g_socket_service_stop(service_.get());
    g_socket_listener_close(G_SOCKET_LISTENER(service_.get()));
    service_.reset();
  }
}

}  // namespace corvanta::gtk
