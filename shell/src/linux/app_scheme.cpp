#include "linux/app_scheme.hpp"

#include <gio/gio.h>
#include <libsoup/soup.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "byte_range.hpp"
#include "linux/gobject_ptr.hpp"
#include "linux/main_thread.hpp"
#include "linux/scheme_response.hpp"

namespace corvanta::gtk {
namespace {

struct AppSchemeState {
  const EmbeddedTable* table;
  WorkerPool* pool;
  std::string content_policy;
  ModelFileLookup model_file;
};

constexpr std::string_view kModelsPrefix = "/models/";

// Cross-origin isolation: the document gets SharedArrayBuffer (with the
// JavaScriptCore option the shell sets at start), so the in-app model's
// WebAssembly can run on several threads.
HeaderList isolation_headers() {
  return {{"Cross-Origin-Opener-Policy", "same-origin"}, {"Cross-Origin-Embedder-Policy", "require-corp"}};
}

// A ready model file from disk: whole and streamed, or the one range asked
// for (206), read into memory. The id is only looked up, never used as a
// path, so "../x" or "a/b" finds nothing. Runs on a worker.
void serve_model(const AppSchemeState& state, std::string_view encoded_id, const std::string& range_header,
                 std::shared_ptr<WebKitURISchemeRequest> request) {
  const std::string id = percent_decode_lossy(encoded_id);
  const auto file = state.model_file ? state.model_file(id) : std::nullopt;
  GObjectPtr<GFile> handle(file ? g_file_new_for_path(file->c_str()) : nullptr);
  GObjectPtr<GFileInputStream> stream(handle ? g_file_read(handle.get(), nullptr, nullptr) : nullptr);
  GObjectPtr<GFileInfo> info(
      stream ? g_file_input_stream_query_info(stream.get(), G_FILE_ATTRIBUTE_STANDARD_SIZE, nullptr, nullptr)
             : nullptr);
  const auto size = info ? static_cast<std::uint64_t>(g_file_info_get_size(info.get())) : 0;
  const RangeDecision decision = decide_range(range_header, size);
  // A range is read here, on the worker, so the main thread only hands the bytes on.
  std::optional<std::string> piece;
  if (stream && info && decision.ask == RangeAsk::kRange) {
    std::string bytes(decision.range.length, '\0');
    gsize got = 0;
    const bool read = g_seekable_seek(G_SEEKABLE(stream.get()), static_cast<goffset>(decision.range.first), G_SEEK_SET,
                                      nullptr, nullptr) != FALSE &&
                      g_input_stream_read_all(G_INPUT_STREAM(stream.get()), bytes.data(), bytes.size(), &got, nullptr,
                                              nullptr) != FALSE &&
                      got == bytes.size();
    if (read) piece = std::move(bytes);
  }
  post_to_main([request = std::move(request), stream = std::shared_ptr<GFileInputStream>(std::move(stream)),
                found = info != nullptr, size, decision, piece = std::move(piece)]() mutable {
    HeaderList headers = isolation_headers();
    if (!stream || !found) {
      finish_scheme_request(request.get(), 404, "no such model file", "text/plain", headers);
      return;
    }
    headers.emplace_back("Accept-Ranges", "bytes");
    if (decision.ask == RangeAsk::kUnsatisfiable) {
      headers.emplace_back("Content-Range", "bytes */" + std::to_string(size));
      finish_scheme_request(request.get(), 416, "range not satisfiable", "text/plain", headers);
      return;
    }
    if (decision.ask == RangeAsk::kRange) {
      if (!piece) {
        finish_scheme_request(request.get(), 500, "the model file could not be read", "text/plain", headers);
        return;
      }
      const std::uint64_t last = decision.range.first + decision.range.length - 1;
      headers.emplace_back("Content-Range", "bytes " + std::to_string(decision.range.first) + "-" +
                                                std::to_string(last) + "/" + std::to_string(size));
      finish_scheme_request(request.get(), 206, std::move(*piece), "application/octet-stream", headers);
      return;
    }
    headers.emplace_back("Content-Length", std::to_string(size));
    finish_scheme_request_sized(request.get(), G_INPUT_STREAM(stream.get()), static_cast<gint64>(size),
                                "application/octet-stream", headers);
  });
}

// "corvanta://localhost/..." only; any other host of the scheme is not ours.
bool is_localhost(const char* uri) {
  const std::string_view text(uri != nullptr ? uri : "");
  constexpr std::string_view kPrefix = "corvanta://localhost";
  if (!text.starts_with(kPrefix)) return false;
  const std::string_view rest = text.substr(kPrefix.size());
  return rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#';
}

void handle_request(WebKitURISchemeRequest* raw_request, gpointer data) {
  auto* state = static_cast<AppSchemeState*>(data);
  watch_request_finalization(raw_request);
  if (!is_localhost(webkit_uri_scheme_request_get_uri(raw_request))) {
    fail_scheme_request(raw_request, "unknown host for the app scheme");
    return;
  }
  const char* path = webkit_uri_scheme_request_get_path(raw_request);
  if (const std::string_view wanted(path != nullptr ? path : ""); wanted.starts_with(kModelsPrefix)) {
    SoupMessageHeaders* asked = webkit_uri_scheme_request_get_http_headers(raw_request);
    const char* range = asked != nullptr ? soup_message_headers_get_one(asked, "Range") : nullptr;
    state->pool->post([state, id = std::string(wanted.substr(kModelsPrefix.size())),
                       range = std::string(range != nullptr ? range : ""),
                       request = std::shared_ptr<WebKitURISchemeRequest>(retain(raw_request))]() mutable {
      serve_model(*state, id, range, std::move(request));
    });
    return;
  }
  // Decompressing the main bundle takes a few milliseconds: do it on a
  // worker and finish the request back on the main thread. The worker hands
  // its only reference on with the answer, so the request is always released
  // on the main thread, whichever thread finishes first.
  state->pool->post([state, path = std::string(path != nullptr ? path : ""),
                     request = std::shared_ptr<WebKitURISchemeRequest>(retain(raw_request))]() mutable {
    auto served = serve_embedded(*state->table, path);
    post_to_main([state, request = std::move(request), served = std::move(served)]() mutable {
      if (!served.ok()) {
        fail_scheme_request(request.get(), served.error().message);
        return;
      }
      HeaderList headers = isolation_headers();
      if (served->content_type.starts_with("text/html")) {
        headers.emplace_back("Content-Security-Policy", state->content_policy);
      }
      finish_scheme_request(request.get(), 200, std::move(served->bytes), served->content_type, headers);
    });
  });
}

}  // namespace

void register_app_scheme(WebKitWebContext* context, const EmbeddedTable& table, WorkerPool& pool,
                         std::string content_policy, ModelFileLookup model_file) {
  auto* state = new AppSchemeState{&table, &pool, std::move(content_policy), std::move(model_file)};
  webkit_web_context_register_uri_scheme(context, kAppScheme, &handle_request, state,
                                         [](gpointer data) { delete static_cast<AppSchemeState*>(data); });
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, kAppScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kAppScheme);
}

}  // namespace corvanta::gtk
