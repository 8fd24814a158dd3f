#pragma once
// The IPC routes beyond commands and credentials that need the desktop:
// "/file/" (saving a file the user chose to export) and "/signin/" (sign-in
// through the system browser).
#include <gtk/gtk.h>

#include <functional>
#include <memory>

#include "ipc_router.hpp"
#include "linux/signin_listener.hpp"

namespace corvanta::gtk {

struct PageRoutes {
  std::unique_ptr<SystemBrowserSignIn> signin;
};

// Adds the routes to `router`; the result must outlive it. `window` gives the main window.
PageRoutes install_page_routes(IpcRouter& router, const std::function<GtkWindow*()>& window);

}  // namespace corvanta::gtk
