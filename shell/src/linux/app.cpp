#include "app.hpp"

#include <gtk/gtk.h>
#include <malloc.h>
#include <webkit2/webkit2.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "build_config.hpp"
#include "command_dispatcher.hpp"
#include "ipc_router.hpp"
#include "linux/app_scheme.hpp"
#include "linux/credential_setup.hpp"
#include "linux/data_paths.hpp"
#include "linux/downloads.hpp"
#include "linux/gobject_ptr.hpp"
#include "linux/ipc_scheme.hpp"
#include "linux/main_thread.hpp"
#include "linux/main_window.hpp"
#include "linux/model_setup.hpp"
#include "linux/page_routes.hpp"
#include "linux/scheme_response.hpp"
#include "linux/web_view.hpp"
#include "model_routes.hpp"
#include "shell_context.hpp"

namespace corvanta {
namespace {

[[noreturn]] void fatal(const std::string& message) {
  (void)std::fprintf(stderr, "%s\n", message.c_str());
  std::exit(101);
}

// The threads that work for the page. Command bodies may wait two minutes on
// a slow server, so they have a pool of their own: serving the app's files
// and reading IPC bodies, and credential operations, never queue behind them.
struct Workers {
  std::atomic<bool> closing{false};  // stops running transfers (HttpClient)
  WorkerPool commands{256};
  WorkerPool serving{4};
  WorkerPool credentials{2};
  WorkerPool models{16};  // model files: a download runs for as long as it takes

  // After the event loop: transfers stop within about a second, credential
  // saves already accepted complete (or fail on their own deadline), and
  // every answer reaches the main context, which finishes what it can.
  void close() {
    closing = true;
    serving.shutdown();  // first: it hands work to the other two
    commands.shutdown();
    credentials.shutdown();
    models.shutdown();
    // Bounded: a source that is always due must not keep the process alive.
    for (int round = 0; round < 10000 && g_main_context_iteration(nullptr, FALSE) != FALSE; ++round) {
    }
  }
};

// What the builder gathers before the event loop starts, in start-up order.
struct AppBuilder {
  std::vector<std::string_view> plugins;
  std::unique_ptr<Workers> workers;
  std::unique_ptr<CommandDispatcher> dispatcher;
  void (*setup_hook)() = nullptr;
};

// Everything that lives while the event loop runs.
struct RunningShell {
  ShellContext context;
  NavigationPolicy navigation;
  std::unique_ptr<CredentialService> credentials;
  std::unique_ptr<ModelFiles> models;
  std::unique_ptr<IpcRouter> router;
  gtk::PageRoutes page_routes;
  gtk::GObjectPtr<WebKitWebContext> web_context;
  gtk::GObjectPtr<WebKitUserContentManager> content;
  gtk::GObjectPtr<WebKitSettings> settings;
  gtk::WebViewSetup view_setup;
  gtk::MainWindow main_window;
};

// Runs once the loop has started: the window "main" must exist and hold a web view.
void setup_hook() {
  GtkWindow* window = gtk::find_window("main");
  GtkWidget* child = window != nullptr ? gtk_bin_get_child(GTK_BIN(window)) : nullptr;
  if (child == nullptr || !WEBKIT_IS_WEB_VIEW(child)) {
    g_error("the start-up hook found no window \"main\" holding a web view");
  }
}

// The data and cache folders, and the web view's folders inside them, are
// made owner-only before the web context (or anything else) creates files in
// them: they hold the local-storage database with the conversations, memory
// files and profile.
void prepare_private_folders() {
  const std::pair<std::filesystem::path, const char*> folders[] = {
      {gtk::app_data_dir(), "data folder"},
      {gtk::app_data_dir() / "web", "web data folder"},
      {gtk::app_cache_dir(), "cache folder"},
      {gtk::app_cache_dir() / "web", "web cache folder"},
  };
  for (const auto& [dir, what] : folders) {
    if (auto ready = gtk::ensure_private_dir(dir, what); !ready) {
      fatal("error while running Corvanta: " + ready.error().message);
    }
  }
}

WebKitWebContext* create_web_context() {
  const std::string data = (gtk::app_data_dir() / "web").string();
  const std::string cache = (gtk::app_cache_dir() / "web").string();
  // Local storage lives under the data folder and survives restarts.
  gtk::GObjectPtr<WebKitWebsiteDataManager> manager(
      WEBKIT_WEBSITE_DATA_MANAGER(g_object_new(WEBKIT_TYPE_WEBSITE_DATA_MANAGER, "base-data-directory", data.c_str(),
                                               "base-cache-directory", cache.c_str(), nullptr)));
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(manager.get());
  webkit_web_context_set_sandbox_enabled(context, TRUE);
  webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  gtk::refuse_unasked_downloads(context);
  return context;
}

void on_automation_started(WebKitWebContext* /*context*/, WebKitAutomationSession* session, gpointer data);

void start_event_loop(RunningShell& shell, AppBuilder& builder) {
  prepare_private_folders();
  // The window's WM_CLASS and Wayland app id: what a launcher matches against
  // the installed desktop entry to group the window under its icon. Set
  // before GTK opens the display, so nothing depends on the executable's file
  // name. GTK derives the class from the name while it reads its options, so
  // the class is set after that step and before the display opens (the
  // second call only opens it).
  g_set_prgname(shell.context.config->identifier.data());
  gtk_parse_args(nullptr, nullptr);
  gdk_set_program_class(build::kWindowClass.data());
  if (gtk_init_check(nullptr, nullptr) == FALSE) {
    fatal("error while running Corvanta: the display could not be opened (is DISPLAY set and an X server running?)");
  }
  g_set_application_name(shell.context.config->product_name.data());

  shell.web_context.reset(create_web_context());
  const std::string app_origin(build::kDevServer ? build::kDevServerOrigin : shell.context.config->app_origin);
  std::vector<std::string> services(std::begin(build::kServiceBaseUrls), std::end(build::kServiceBaseUrls));
  shell.models = gtk::make_model_files(&builder.workers->closing);
  if (!build::kDevServer) {
    gtk::register_app_scheme(shell.web_context.get(), *shell.context.files, builder.workers->serving,
                             content_security_policy(app_origin, std::string(gtk::kIpcScheme) + "://localhost",
                                                     services, build::kAutomation),
                             [models = shell.models.get()](std::string_view id) { return models->ready_file(id); });
  }

  shell.navigation.app_origins = {app_origin};
  shell.credentials = gtk::make_credential_service();
  IpcPolicy policy{{app_origin}, make_bridge_token()};
  const std::string token = policy.bridge_token;
  shell.router = std::make_unique<IpcRouter>(std::move(policy), *builder.dispatcher, shell.credentials.get(),
                                             builder.workers->commands, builder.workers->credentials);
  shell.page_routes = gtk::install_page_routes(*shell.router, [&shell] { return shell.main_window.window; });
  shell.router->add_streaming_route(
      "/model/", make_model_routes(*shell.models, builder.workers->models, builder.dispatcher->cancellations(),
                                   gtk::make_model_chooser([&shell] { return shell.main_window.window; })));
  gtk::register_ipc_scheme(shell.web_context.get(), *shell.router, builder.workers->serving, builder.workers->closing);

  shell.content.reset(gtk::create_content_manager(token, {app_origin + "/*"}));
  shell.settings.reset(gtk::create_settings());
  shell.view_setup = {shell.web_context.get(),
                      shell.content.get(),
                      shell.settings.get(),
                      &shell.navigation,
                      cors_allowlist(services, build::kAutomation),
                      &builder.dispatcher->cancellations()};

  if (build::kAutomation) {
    webkit_web_context_set_automation_allowed(shell.web_context.get(), TRUE);
    g_signal_connect(shell.web_context.get(), "automation-started", G_CALLBACK(on_automation_started), &shell);
  }

  WebKitWebView* view = gtk::create_web_view(shell.view_setup, false);
  shell.main_window = gtk::create_main_window(shell.context, view);
  webkit_web_view_load_uri(view, shell.context.config->entry_url.data());
  gtk_widget_show_all(GTK_WIDGET(shell.main_window.window));
  g_idle_add_once([](gpointer hook) { reinterpret_cast<void (*)()>(hook)(); },
                  reinterpret_cast<gpointer>(builder.setup_hook));
  gtk_main();
}

// Test builds: WebKitWebDriver asks for a browsing context; the main window's
// view is replaced by one the session controls, built the same way.
WebKitWebView* on_create_automation_view(WebKitAutomationSession* /*session*/, gpointer data) {
  auto& shell = *static_cast<RunningShell*>(data);
  WebKitWebView* view = gtk::create_web_view(shell.view_setup, true);
  gtk::replace_web_view(shell.main_window, view);
  return view;
}

void on_automation_started(WebKitWebContext* /*context*/, WebKitAutomationSession* session, gpointer data) {
  const Owned<WebKitApplicationInfo, webkit_application_info_unref> info(webkit_application_info_new());
  webkit_application_info_set_name(info.get(), "Corvanta");
  webkit_application_info_set_version(info.get(), 1, 0, 0);
  webkit_automation_session_set_application_info(session, info.get());
  g_signal_connect(session, "create-web-view", G_CALLBACK(on_create_automation_view), data);
}

}  // namespace

int run() {
  // SharedArrayBuffer for the cross-origin isolated page (the in-app model's
  // WebAssembly threads): JavaScriptCore enables it only with this option,
  // which the web processes inherit from the shell's environment. Set
  // before any other thread or the web context exists.
  (void)::setenv("JSC_useSharedArrayBuffer", "1", 1);
  // Large buffers (a model file's 8 MiB ranges served to the page) go back
  // to the system when freed. glibc otherwise raises its mmap threshold after
  // the first such free and serves the next ones from the heap, which then
  // keeps about 15 MiB for good after a model has been loaded once.
#if defined(__GLIBC__)
  (void)::mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  gtk::remember_main_thread();
  // 1-4: builder, plug-ins, command dispatcher, start-up hook.
  AppBuilder builder;
  for (auto plugin : shell_config().plugins) builder.plugins.push_back(plugin);
  builder.workers = std::make_unique<Workers>();
  builder.dispatcher = std::make_unique<CommandDispatcher>(ScanOptions{.stop = &builder.workers->closing},
                                                           ChatOptions{.stop = &builder.workers->closing},
                                                           ListModelsOptions{.stop = &builder.workers->closing});
  builder.setup_hook = &setup_hook;

  // 5: the shell context, built on its own thread with an 8 MiB stack.
  std::optional<Result<ShellContext>> built;
  const auto thread = run_on_context_thread(kContextThreadName.data(),
                                            [&built] { built.emplace(build_shell_context(embedded_table())); });
  if (!thread.ok()) fatal("unable to create thread with 8MiB stack: " + thread.error().message);
  if (!built || !built->ok()) {
    fatal("the generated shell context failed during creation: " +
          (built ? built->error().message : std::string("no result")));
  }

  // 6: run the event loop with the context until the window closes.
  RunningShell shell;
  shell.context = std::move(*built).value();
  start_event_loop(shell, builder);

  // The window has closed. No task may outlive what it uses: the workers
  // finish before the shell's members (credential store, router, web
  // context) go.
  builder.workers->close();
  if (build::kAutomation) (void)std::printf("corvanta: %s\n", gtk::request_finalization_report().c_str());
  return 0;
}

}  // namespace corvanta
