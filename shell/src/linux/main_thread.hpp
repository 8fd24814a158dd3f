#pragma once
// Hands work from worker threads back to the GTK main context, where every
// WebKit object must be touched.
#include <functional>

namespace corvanta::gtk {

void post_to_main(std::function<void()> task);

// Called once by the main thread at start; on_main_thread() then tells.
void remember_main_thread();
bool on_main_thread();

}  // namespace corvanta::gtk
