#pragma once
// The IPC scheme, ipc://localhost: the page's only way into native code.
// Requests are handed to the IpcRouter, which checks origin and token before
// anything runs; answers go back on the main thread.
#include <webkit2/webkit2.h>

#include <atomic>

#include "ipc_router.hpp"
#include "worker_pool.hpp"

namespace corvanta::gtk {

inline constexpr const char* kIpcScheme = "ipc";

// `router`, `body_pool` and `closing` must outlive the web context. Bodies
// are read on `body_pool`, which must not be the pool that runs command
// bodies. Streamed answers stop waiting for a page that is behind once
// `closing` is set (the window has closed and nobody reads for it).
void register_ipc_scheme(WebKitWebContext* context, IpcRouter& router, WorkerPool& body_pool,
                         const std::atomic<bool>& closing);

}  // namespace corvanta::gtk
