#pragma once
// Hands work from worker threads back to the GTK main context, where every
// WebKit object must be touched.
#include <functional>

namespace corvanta::gtk {

void post_to_main(std::function<void()> task);

}  // namespace corvanta::gtk
