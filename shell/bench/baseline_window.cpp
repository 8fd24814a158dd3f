// The yardstick for start-up: the smallest WebKitGTK window that loads one
// inline page, built the way the app builds its own (GTK 3, sandbox on). It
// prints one line when the page has loaded and, through the console like the
// app's benchmark build, one when its first frame has been painted (the
// second animation frame after the content is there).
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>

namespace {

void on_load_changed(WebKitWebView* /*view*/, WebKitLoadEvent event, gpointer /*data*/) {
  if (event != WEBKIT_LOAD_FINISHED) return;
  std::printf("baseline: page loaded\n");
  std::fflush(stdout);
}

}  // namespace

int main() {
  if (gtk_init_check(nullptr, nullptr) == FALSE) {
    std::fprintf(stderr, "baseline: no display\n");
    return 1;
  }
  WebKitWebContext* context = webkit_web_context_new();
  webkit_web_context_set_sandbox_enabled(context, TRUE);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 420, 780);
  auto* view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context));
  webkit_settings_set_enable_write_console_messages_to_stdout(webkit_web_view_get_settings(view), TRUE);
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), nullptr);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  webkit_web_view_load_html(
      view,
      "<!doctype html><title>baseline</title><div id=root>baseline</div><script>"
      "requestAnimationFrame(() => requestAnimationFrame(() => console.info('baseline: first frame')));</script>",
      "about:blank");
  gtk_widget_show_all(window);
  gtk_main();
  g_object_unref(context);
  return 0;
}
