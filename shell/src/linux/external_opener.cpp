#include "linux/external_opener.hpp"

#include <gio/gio.h>

#include <cstdio>

#include "linux/gobject_ptr.hpp"

namespace corvanta::gtk {

void open_externally(const std::string& uri) {
  GError* raw = nullptr;
  if (g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &raw) == FALSE) {
    GErrorPtr error(raw);
    (void)std::fprintf(stderr, "Corvanta: could not open %s in the system browser: %s\n", uri.c_str(),
                       error_text(error.get()).c_str());
  }
}

}  // namespace corvanta::gtk
