// The yardstick for start-up and idle memory: the smallest WebKitGTK window
// that loads one inline page, built the way the app builds its own (GTK 3,
// sandbox on, hardware acceleration off where the app turns it off). It
// prints one line when the page has loaded and, through a trace channel like
// the app's benchmark build, one when its first frame has been painted (the
// second animation frame after the content is there).
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>

#include "linux/gpu_presence.hpp"

namespace {

void on_load_changed(WebKitWebView* /*view*/, WebKitLoadEvent event, gpointer /*data*/) {
  if (event != WEBKIT_LOAD_FINISHED) return;
  std::printf("baseline: page loaded\n");
  std::fflush(stdout);
}

void on_trace_message(WebKitUserContentManager* /*manager*/, WebKitJavascriptResult* /*result*/, gpointer /*data*/) {
  std::printf("baseline: first frame\n");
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
  WebKitSettings* settings = webkit_web_view_get_settings(view);
  webkit_settings_set_enable_write_console_messages_to_stdout(settings, TRUE);
  // The app's own rendering policy, so the two windows draw the same way.
  if (!corvanta::gtk::has_gpu_render_node()) {
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  }
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), nullptr);
  // The same trace channel as the app's benchmark build: a console line would reach stdout only at exit.
  WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(view);
  g_signal_connect(content, "script-message-received::corvantaTrace", G_CALLBACK(on_trace_message), nullptr);
  webkit_user_content_manager_register_script_message_handler(content, "corvantaTrace");
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  webkit_web_view_load_html(view,
                            "<!doctype html><title>baseline</title><div id=root>baseline</div><script>"
                            "requestAnimationFrame(() => requestAnimationFrame(() => "
                            "window.webkit.messageHandlers.corvantaTrace.postMessage('first frame')));</script>",
                            "about:blank");
  gtk_widget_show_all(window);
  gtk_main();
  g_object_unref(context);
  return 0;
}
