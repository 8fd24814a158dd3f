#include "linux/scheme_response.hpp"

#include <libsoup/soup.h>

#include <atomic>

#include "build_config.hpp"
#include "linux/gobject_ptr.hpp"
#include "linux/main_thread.hpp"

namespace corvanta::gtk {

namespace {

// `size` is -1 when the length is not known ahead.
void finish_with(WebKitURISchemeRequest* request, int status, GInputStream* stream, gint64 size,
                 const std::string& content_type, const HeaderList& headers) {
  GObjectPtr<WebKitURISchemeResponse> response(webkit_uri_scheme_response_new(stream, size));
  webkit_uri_scheme_response_set_status(response.get(), static_cast<guint>(status), nullptr);
  webkit_uri_scheme_response_set_content_type(response.get(), content_type.c_str());
  SoupMessageHeaders* soup_headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_replace(soup_headers, "Content-Type", content_type.c_str());
  soup_message_headers_replace(soup_headers, "Cache-Control", "no-store");
  for (const auto& [name, value] : headers) soup_message_headers_replace(soup_headers, name.c_str(), value.c_str());
  webkit_uri_scheme_response_set_http_headers(response.get(), soup_headers);  // takes ownership
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

}  // namespace

void finish_scheme_request(WebKitURISchemeRequest* request, int status, std::string body,
                           const std::string& content_type, const HeaderList& headers) {
  // The bytes move into GBytes without a copy; GLib frees the string.
  auto* owned = new std::string(std::move(body));
  GBytesPtr bytes(g_bytes_new_with_free_func(
      owned->data(), owned->size(), [](gpointer data) { delete static_cast<std::string*>(data); }, owned));
  const auto size = static_cast<gint64>(g_bytes_get_size(bytes.get()));
  GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes.get()));
  finish_with(request, status, stream.get(), size, content_type, headers);
}

void finish_scheme_request_streaming(WebKitURISchemeRequest* request, GInputStream* body,
                                     const std::string& content_type, const HeaderList& headers) {
  finish_with(request, 200, body, -1, content_type, headers);
}

void finish_scheme_request_sized(WebKitURISchemeRequest* request, GInputStream* body, gint64 size,
                                 const std::string& content_type, const HeaderList& headers) {
  finish_with(request, 200, body, size, content_type, headers);
}

void fail_scheme_request(WebKitURISchemeRequest* request, const std::string& message) {
  GErrorPtr error(g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, message.c_str()));
  webkit_uri_scheme_request_finish_error(request, error.get());
}

namespace {
std::atomic<unsigned long> finalized{0};
std::atomic<unsigned long> finalized_off_main{0};
}  // namespace

void watch_request_finalization(WebKitURISchemeRequest* request) {
  if (!build::kAutomation) return;
  g_object_weak_ref(
      G_OBJECT(request),
      [](gpointer /*data*/, GObject* /*gone*/) {
        ++finalized;
        if (!on_main_thread()) ++finalized_off_main;
      },
      nullptr);
}

std::string request_finalization_report() {
  return "scheme requests finalized: " + std::to_string(finalized.load()) +
         ", off the main thread: " + std::to_string(finalized_off_main.load());
}

}  // namespace corvanta::gtk
