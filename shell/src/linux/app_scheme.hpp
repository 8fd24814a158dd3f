#pragma once
// The app origin, corvanta://localhost: serves the embedded interface files.
#include <webkit2/webkit2.h>

#include <string>

#include "embedded_files.hpp"
#include "worker_pool.hpp"

namespace corvanta::gtk {

inline constexpr const char* kAppScheme = "corvanta";

// `table` and `pool` must outlive the web context. HTML documents are served
// with `content_policy` as their Content-Security-Policy.
void register_app_scheme(WebKitWebContext* context, const EmbeddedTable& table, WorkerPool& pool,
                         std::string content_policy);

}  // namespace corvanta::gtk
