#pragma once
// The IPC scheme, ipc://localhost: the page's only way into native code.
// Requests are handed to the IpcRouter, which checks origin and token before
// anything runs; answers go back on the main thread.
#include <webkit2/webkit2.h>

#include "ipc_router.hpp"

namespace corvanta::gtk {

inline constexpr const char* kIpcScheme = "ipc";

// `router` must outlive the web context.
void register_ipc_scheme(WebKitWebContext* context, IpcRouter& router);

}  // namespace corvanta::gtk
