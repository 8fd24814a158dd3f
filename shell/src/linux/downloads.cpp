#include "linux/downloads.hpp"

#include <cstdio>

namespace corvanta::gtk {
namespace {

// The one way a file will be written is a save the user confirmed in the
// app's own save dialog, started by the shell for the app origin. Until that
// dialog exists there is no such download, so none is the app's own; the
// dialog lets its download through here and nowhere else.
bool started_by_app(WebKitDownload* /*download*/) { return false; }

void on_download_started(WebKitWebContext* /*context*/, WebKitDownload* download, gpointer /*data*/) {
  if (started_by_app(download)) return;
  // The address is not shown: a data: address carries the file itself.
  (void)std::fprintf(stderr, "Corvanta: a download the app did not ask for was cancelled\n");
  webkit_download_cancel(download);
}

}  // namespace

void refuse_unasked_downloads(WebKitWebContext* context) {
  g_signal_connect(context, "download-started", G_CALLBACK(on_download_started), nullptr);
}

}  // namespace corvanta::gtk
