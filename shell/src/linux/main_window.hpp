#pragma once
// The one window, built from its fixed description, and the registry by which
// the start-up hook finds it by label.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string_view>

#include "shell_context.hpp"

namespace corvanta::gtk {

struct MainWindow {
  GtkWindow* window = nullptr;  // owned by GTK once shown
  WebKitWebView* view = nullptr;
};

MainWindow create_main_window(const ShellContext& context, WebKitWebView* view);

// Swaps the window's web view (an automation session asks for one it controls).
void replace_web_view(MainWindow& main, WebKitWebView* view);

// The window with `label`, or nullptr.
GtkWindow* find_window(std::string_view label);

}  // namespace corvanta::gtk
