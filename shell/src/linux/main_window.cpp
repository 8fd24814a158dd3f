#include "linux/main_window.hpp"

#include <map>
#include <string>

#include "linux/gobject_ptr.hpp"

namespace corvanta::gtk {
namespace {

std::map<std::string, GtkWindow*, std::less<>>& registry() {
  static std::map<std::string, GtkWindow*, std::less<>> windows;
  return windows;
}

void set_icon(GtkWindow* window, const ShellContext& context) {
  // gdk_pixbuf_new_from_data does not copy: keep the pixels alive with the pixbuf.
  auto* pixels = new WindowIconRgba(context.window_icon);
  const GObjectPtr<GdkPixbuf> icon(gdk_pixbuf_new_from_data(
      pixels->data(), GDK_COLORSPACE_RGB, TRUE, 8, kWindowIconSize, kWindowIconSize, kWindowIconSize * 4,
      [](guchar* /*data*/, gpointer owner) { delete static_cast<WindowIconRgba*>(owner); }, pixels));
  gtk_window_set_icon(window, icon.get());
}

// window.close() from the page, or an automation session ending: the window
// goes, and with it the event loop.
void on_view_close(WebKitWebView* /*view*/, gpointer window) { gtk_widget_destroy(GTK_WIDGET(window)); }

}  // namespace

MainWindow create_main_window(const ShellContext& context, WebKitWebView* view) {
  const WindowDescription& description = context.config->main_window;
  GtkWidget* widget = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  auto* window = GTK_WINDOW(widget);
  const std::string title(description.title);
  gtk_window_set_title(window, title.c_str());
  gtk_window_set_default_size(window, description.width, description.height);
  gtk_window_set_resizable(window, description.resizable ? TRUE : FALSE);
  GdkGeometry geometry{};
  geometry.min_width = description.min_width;
  geometry.min_height = description.min_height;
  gtk_window_set_geometry_hints(window, nullptr, &geometry, GDK_HINT_MIN_SIZE);
  set_icon(window, context);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  g_signal_connect(view, "close", G_CALLBACK(on_view_close), window);
  // Closing the window ends the event loop, and with it the process.
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  registry()[std::string(description.label)] = window;
  return MainWindow{window, view};
}

void replace_web_view(MainWindow& main, WebKitWebView* view) {
  if (main.view != nullptr) gtk_container_remove(GTK_CONTAINER(main.window), GTK_WIDGET(main.view));
  gtk_container_add(GTK_CONTAINER(main.window), GTK_WIDGET(view));
  g_signal_connect(view, "close", G_CALLBACK(on_view_close), main.window);
  gtk_widget_show(GTK_WIDGET(view));
  main.view = view;
}

GtkWindow* find_window(std::string_view label) {
  const auto found = registry().find(label);
  return found != registry().end() ? found->second : nullptr;
}

}  // namespace corvanta::gtk
