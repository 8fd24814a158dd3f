#pragma once
// The app origin, corvanta://localhost: serves the embedded interface files.
#include <webkit2/webkit2.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "embedded_files.hpp"
#include "worker_pool.hpp"

namespace corvanta::gtk {

inline constexpr const char* kAppScheme = "corvanta";

// The file to serve at /models/<id>, only when that model is ready.
using ModelFileLookup = std::function<std::optional<std::filesystem::path>(std::string_view id)>;

// `table`, `pool` and `model_file` must outlive the web context. HTML
// documents are served with `content_policy` as their
// Content-Security-Policy. Every answer makes the page cross-origin isolated
// (Cross-Origin-Opener-Policy and -Embedder-Policy), which WebAssembly
// threads need.
void register_app_scheme(WebKitWebContext* context, const EmbeddedTable& table, WorkerPool& pool,
                         std::string content_policy, ModelFileLookup model_file);

}  // namespace corvanta::gtk
