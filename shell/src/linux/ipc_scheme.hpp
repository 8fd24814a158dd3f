#pragma once
// The IPC scheme, ipc://localhost: the page's only way into native code.
// Requests are handed to the IpcRouter, which checks origin and token before
// anything runs; answers go back on the main thread.
#include <webkit2/webkit2.h>

#include "ipc_router.hpp"
#include "worker_pool.hpp"

namespace corvanta::gtk {

inline constexpr const char* kIpcScheme = "ipc";

// `router` and `body_pool` must outlive the web context. Bodies are read on
// `body_pool`, which must not be the pool that runs command bodies.
void register_ipc_scheme(WebKitWebContext* context, IpcRouter& router, WorkerPool& body_pool);

}  // namespace corvanta::gtk
