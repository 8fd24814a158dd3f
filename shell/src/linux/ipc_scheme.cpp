#include "linux/ipc_scheme.hpp"

#include <fcntl.h>
#include <gio/gunixinputstream.h>
#include <libsoup/soup.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "linux/gobject_ptr.hpp"
#include "linux/main_thread.hpp"
#include "linux/scheme_response.hpp"
#include "unique_fd.hpp"

namespace corvanta::gtk {
namespace {

constexpr const char* kJson = "application/json";

std::optional<std::string> header(SoupMessageHeaders* headers, const char* name) {
  if (headers == nullptr) return std::nullopt;
  const char* value = soup_message_headers_get_one(headers, name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

// Reads at most `limit` + 1 bytes, so an oversized body is seen as such.
std::string read_body(GInputStream* stream, std::size_t limit) {
  std::string body;
  if (stream == nullptr) return body;
  char buffer[64 * 1024];
  while (body.size() <= limit) {
    const gssize n = g_input_stream_read(stream, buffer, sizeof buffer, nullptr, nullptr);
    if (n <= 0) break;
    body.append(buffer, static_cast<std::size_t>(n));
  }
  return body;
}

HeaderList cors_headers(const IpcRouter& router, const std::optional<std::string>& origin) {
  HeaderList headers{{"Vary", "Origin"}};
  if (router.origin_allowed(origin)) headers.emplace_back("Access-Control-Allow-Origin", *origin);
  return headers;
}

struct IpcSchemeState {
  IpcRouter* router;
  WorkerPool* pool;                  // reads bodies; never one that runs command bodies
  const std::atomic<bool>* closing;  // set once the window has closed
};

// The writing end of a streamed answer: one end of a local socket pair whose
// other end WebKit reads. A socket rather than a pipe, so that a write after
// WebKit let its end go fails with an error (MSG_NOSIGNAL) instead of a
// SIGPIPE that would end the process.
class SocketSink final : public PieceSink {
 public:
  SocketSink(UniqueFd socket, const std::atomic<bool>* closing) : socket_(std::move(socket)), closing_(closing) {}

  bool write(std::string_view piece) override {
    if (piece.empty()) {
      // WebKit's end closed (the page cancelled, the view went) hangs this end up.
      pollfd state{socket_.get(), POLLOUT, 0};
      return ::poll(&state, 1, 0) >= 0 && (state.revents & (POLLHUP | POLLERR | POLLNVAL)) == 0;
    }
    while (!piece.empty()) {
      const ssize_t n = ::send(socket_.get(), piece.data(), piece.size(), MSG_NOSIGNAL);
      if (n > 0) {
        piece.remove_prefix(static_cast<std::size_t>(n));
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        // The page is behind. While the window closes, the main thread no
        // longer reads for it: the wait is short, so the flag is seen.
        if (closing_->load()) return false;
        pollfd ready{socket_.get(), POLLOUT, 0};
        (void)::poll(&ready, 1, 200);
        continue;
      }
      return false;  // WebKit let its end go: the page cancelled or left
    }
    return true;
  }

 private:
  UniqueFd socket_;
  const std::atomic<bool>* closing_;
};

// One request's WebKit objects on their way to its answer. Whichever answer
// comes (whole or streamed) takes them, once, into the closure that finishes
// the request on the main thread, so they are released there and nowhere else.
struct PendingRequest {
  struct Parts {
    std::shared_ptr<WebKitURISchemeRequest> request;
    std::shared_ptr<GInputStream> body;
    HeaderList headers;
  };

  Parts take() {
    const std::lock_guard lock(mutex);
    return std::exchange(parts, Parts{});
  }

  std::mutex mutex;
  Parts parts;
};

// Answers with a socket pair: WebKit reads the one end on the main thread
// and hands each piece to the page as it comes; the command writes into the
// other from its worker.
std::unique_ptr<PieceSink> open_streamed_answer(const std::shared_ptr<PendingRequest>& pending,
                                                const std::string& content_type, const std::atomic<bool>* closing) {
  int ends[2] = {-1, -1};
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return nullptr;
  UniqueFd reading(ends[0]);
  UniqueFd writing(ends[1]);
  const int flags = ::fcntl(writing.get(), F_GETFL);
  if (flags < 0 || ::fcntl(writing.get(), F_SETFL, flags | O_NONBLOCK) != 0) return nullptr;
  post_to_main(
      [parts = pending->take(), content_type, reading = std::make_shared<UniqueFd>(std::move(reading))]() mutable {
        parts.body.reset();
        if (!parts.request) return;  // answered already
        GObjectPtr<GInputStream> stream(g_unix_input_stream_new(reading->release(), TRUE));
        finish_scheme_request_streaming(parts.request.get(), stream.get(), content_type, parts.headers);
      });
  return std::make_unique<SocketSink>(std::move(writing), closing);
}

void handle_request(WebKitURISchemeRequest* raw_request, gpointer data) {
  auto& state = *static_cast<IpcSchemeState*>(data);
  IpcRouter& router = *state.router;
  watch_request_finalization(raw_request);
  SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(raw_request);
  const char* method = webkit_uri_scheme_request_get_http_method(raw_request);
  IpcRequest request;
  request.method = method != nullptr ? method : "GET";
  request.origin = header(headers, "Origin");
  request.token = header(headers, "X-Corvanta-Bridge");
  const char* path = webkit_uri_scheme_request_get_path(raw_request);
  request.path = path != nullptr ? path : "";

  HeaderList answer_headers = cors_headers(router, request.origin);
  if (request.method == "OPTIONS") {
    // CORS preflight: allowed origins learn what they may send; nothing runs.
    answer_headers.emplace_back("Access-Control-Allow-Methods", "POST");
    answer_headers.emplace_back("Access-Control-Allow-Headers", "Content-Type, X-Corvanta-Bridge");
    answer_headers.emplace_back("Access-Control-Max-Age", "600");
    finish_scheme_request(raw_request, router.origin_allowed(request.origin) ? 204 : 403, "", "text/plain",
                          answer_headers);
    return;
  }
  // A caller that may not call is answered before a byte of its body is read.
  if (auto refused = router.refusal(request)) {
    finish_scheme_request(raw_request, refused->status, std::move(refused->body), kJson, answer_headers);
    return;
  }

  // The body (up to 8 MiB) is read and parsed on a worker. The request and
  // its body stream go along and come back with the answer: their only
  // references move into the main-thread closure, so WebKit's objects are
  // always released on the main thread.
  auto pending = std::make_shared<PendingRequest>();
  pending->parts.request = std::shared_ptr<WebKitURISchemeRequest>(retain(raw_request));
  pending->parts.body =
      std::shared_ptr<GInputStream>(GObjectPtr<GInputStream>(webkit_uri_scheme_request_get_http_body(raw_request)));
  pending->parts.headers = std::move(answer_headers);
  state.pool->post([&router, closing = state.closing, request = std::move(request), pending]() mutable {
    request.body = read_body(pending->parts.body.get(), kMaxIpcBodyBytes);
    auto reply = [pending](IpcResponse response) {
      post_to_main([parts = pending->take(), response = std::move(response)]() mutable {
        parts.body.reset();
        if (!parts.request) return;  // answered already
        finish_scheme_request(parts.request.get(), response.status, std::move(response.body), kJson, parts.headers);
      });
    };
    auto open_stream = [pending, closing](const std::string& content_type) {
      return open_streamed_answer(pending, content_type, closing);
    };
    router.handle(request, std::move(reply), std::move(open_stream));
  });
}

}  // namespace

void register_ipc_scheme(WebKitWebContext* context, IpcRouter& router, WorkerPool& body_pool,
                         const std::atomic<bool>& closing) {
  auto* state = new IpcSchemeState{&router, &body_pool, &closing};
  webkit_web_context_register_uri_scheme(context, kIpcScheme, &handle_request, state,
                                         [](gpointer data) { delete static_cast<IpcSchemeState*>(data); });
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, kIpcScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kIpcScheme);
}

}  // namespace corvanta::gtk
