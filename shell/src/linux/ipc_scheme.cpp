#include "linux/ipc_scheme.hpp"

#include <libsoup/soup.h>

#include <memory>
#include <optional>
#include <string>

#include "linux/gobject_ptr.hpp"
#include "linux/main_thread.hpp"
#include "linux/scheme_response.hpp"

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
  WorkerPool* pool;  // reads bodies; never one that runs command bodies
};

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
  auto shared_request = std::shared_ptr<WebKitURISchemeRequest>(retain(raw_request));
  auto stream =
      std::shared_ptr<GInputStream>(GObjectPtr<GInputStream>(webkit_uri_scheme_request_get_http_body(raw_request)));
  state.pool->post([&router, request = std::move(request), answer_headers = std::move(answer_headers),
                    shared_request = std::move(shared_request), stream = std::move(stream)]() mutable {
    request.body = read_body(stream.get(), kMaxIpcBodyBytes);
    router.handle(request, [shared_request = std::move(shared_request), stream = std::move(stream),
                            answer_headers = std::move(answer_headers)](IpcResponse response) mutable {
      post_to_main([shared_request = std::move(shared_request), stream = std::move(stream),
                    answer_headers = std::move(answer_headers), response = std::move(response)]() mutable {
        stream.reset();
        finish_scheme_request(shared_request.get(), response.status, std::move(response.body), kJson, answer_headers);
      });
    });
  });
}

}  // namespace

void register_ipc_scheme(WebKitWebContext* context, IpcRouter& router, WorkerPool& body_pool) {
  auto* state = new IpcSchemeState{&router, &body_pool};
  webkit_web_context_register_uri_scheme(context, kIpcScheme, &handle_request, state,
                                         [](gpointer data) { delete static_cast<IpcSchemeState*>(data); });
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, kIpcScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kIpcScheme);
}

}  // namespace corvanta::gtk
