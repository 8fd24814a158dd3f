#pragma once
// The shell-opener: hands web and mail addresses to the system's default
// programs. The shell uses it for links; the page cannot call it.
#include <string>

namespace corvanta::gtk {

void open_externally(const std::string& uri);

}  // namespace corvanta::gtk
