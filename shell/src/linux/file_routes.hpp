#pragma once
// POST ipc://localhost/file/save {name, type, text}: the page offers a file
// (a backup, a chat export) and the user decides where it goes, in GTK's
// save dialog with the suggested name. The answer is {"saved": true} once
// written, {"saved": false} when the user cancelled, or an error that says
// why the write failed. A page can write nothing to disk any other way.
#include <gtk/gtk.h>

#include <functional>

#include "ipc_router.hpp"

namespace corvanta::gtk {

// `parent` gives the window the dialog belongs to (it may change under automation).
IpcRouteHandler make_file_routes(std::function<GtkWindow*()> parent);

}  // namespace corvanta::gtk
