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
std::string read_body(WebKitURISchemeRequest* request, std::size_t limit) {
  GObjectPtr<GInputStream> stream(webkit_uri_scheme_request_get_http_body(request));
  std::string body;
  if (!stream) return body;
  char buffer[64 * 1024];
  while (body.size() <= limit) {
    const gssize n = g_input_stream_read(stream.get(), buffer, sizeof buffer, nullptr, nullptr);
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

void handle_request(WebKitURISchemeRequest* raw_request, gpointer data) {
  auto& router = *static_cast<IpcRouter*>(data);
  SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(raw_request);
  const char* method = webkit_uri_scheme_request_get_http_method(raw_request);
  IpcRequest request;
  request.method = method != nullptr ? method : "GET";
  request.origin = header(headers, "Origin");
  request.token = header(headers, "X-Corvanta-Bridge");
  const char* path = webkit_uri_scheme_request_get_path(raw_request);
  request.path = path != nullptr ? path : "";

  if (request.method == "OPTIONS") {
    // CORS preflight: allowed origins learn what they may send; nothing runs.
    HeaderList answer = cors_headers(router, request.origin);
    answer.emplace_back("Access-Control-Allow-Methods", "POST");
    answer.emplace_back("Access-Control-Allow-Headers", "Content-Type, X-Corvanta-Bridge");
    answer.emplace_back("Access-Control-Max-Age", "600");
    finish_scheme_request(raw_request, router.origin_allowed(request.origin) ? 204 : 403, "", "text/plain", answer);
    return;
  }
  request.body = read_body(raw_request, kMaxIpcBodyBytes);

  std::shared_ptr<WebKitURISchemeRequest> shared_request = retain(raw_request);
  HeaderList answer_headers = cors_headers(router, request.origin);
  router.handle(request, [shared_request, answer_headers](IpcResponse response) {
    post_to_main([shared_request, answer_headers, response = std::move(response)]() mutable {
      finish_scheme_request(shared_request.get(), response.status, std::move(response.body), kJson, answer_headers);
    });
  });
}

}  // namespace

void register_ipc_scheme(WebKitWebContext* context, IpcRouter& router) {
  webkit_web_context_register_uri_scheme(context, kIpcScheme, &handle_request, &router, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, kIpcScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kIpcScheme);
}

}  // namespace corvanta::gtk
