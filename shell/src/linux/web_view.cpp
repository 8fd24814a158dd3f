#include "linux/web_view.hpp"

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "build_config.hpp"
#include "linux/external_opener.hpp"
#include "linux/gpu_presence.hpp"
#include "linux/test_services.hpp"
#include "linux/usable_cores.hpp"
#include "owned.hpp"

namespace corvanta::gtk {
namespace {

// A link counts as clicked only when the user clicked it; a script's click()
// on a link is like any other scripted navigation.
NavigationKind kind_of(WebKitNavigationAction* action) {
  return webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED &&
                 webkit_navigation_action_is_user_gesture(action) != FALSE
             ? NavigationKind::kLinkClick
             : NavigationKind::kOther;
}

std::string request_uri(WebKitURIRequest* request) {
  const char* uri = request != nullptr ? webkit_uri_request_get_uri(request) : nullptr;
  return uri != nullptr ? uri : "";
}

// Test builds: say what was refused, so a test can wait for the refusal
// itself instead of for a time in which nothing loaded.
void report_refusal(std::string_view stage, const std::string& uri) {
  if (!build::kAutomation) return;
  (void)std::printf("corvanta: refused %.*s %.300s\n", static_cast<int>(stage.size()), stage.data(), uri.c_str());
  (void)std::fflush(stdout);
}

gboolean on_decide_policy(WebKitWebView* /*view*/, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                          gpointer data) {
  const auto& policy = *static_cast<const NavigationPolicy*>(data);
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
    // Documents arrive here, the main frame's and frames'. The action could
    // not tell a frame from the main frame; now a frame's document is dropped
    // unseen.
    auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
    const bool main_frame = webkit_response_policy_decision_is_main_frame_main_resource(response) != FALSE;
    const std::string uri = request_uri(webkit_response_policy_decision_get_request(response));
    if (!frame_may_show(policy, uri, main_frame)) {
      report_refusal(main_frame ? "document" : "frame document", uri);
      webkit_policy_decision_ignore(decision);
      return TRUE;
    }
    return FALSE;
  }
  auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(navigation);
  const std::string uri = request_uri(webkit_navigation_action_get_request(action));
  const NavigationKind kind =
      type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION ? NavigationKind::kNewWindow : kind_of(action);
  switch (decide_navigation(policy, uri, kind)) {
    case NavigationDecision::kAllow:
      if (kind == NavigationKind::kNewWindow) break;  // never a new web view
      webkit_policy_decision_use(decision);
      return TRUE;
    case NavigationDecision::kOpenExternally:
      open_externally(uri);
      break;
    case NavigationDecision::kRefuse:
      report_refusal("navigation", uri);
      break;
  }
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

// window.open lands here (a target=_blank link comes through the policy
// above as a new-window action). The app never makes a second web view: a web
// or mail address goes to the system's programs, anything else is dropped.
GtkWidget* on_create(WebKitWebView* /*view*/, WebKitNavigationAction* action, gpointer data) {
  const auto& policy = *static_cast<const NavigationPolicy*>(data);
  const std::string uri = request_uri(webkit_navigation_action_get_request(action));
  if (decide_navigation(policy, uri, NavigationKind::kNewWindow) == NavigationDecision::kOpenExternally) {
    open_externally(uri);
  }
  return nullptr;
}

gboolean on_permission_request(WebKitWebView* /*view*/, WebKitPermissionRequest* request, gpointer /*data*/) {
  webkit_permission_request_deny(request);
  return TRUE;
}

gboolean on_web_process_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer /*data*/) {
  (void)std::fprintf(stderr, "Corvanta: the web process ended (%s); reloading the page\n",
                     reason == WEBKIT_WEB_PROCESS_CRASHED ? "crashed" : "out of memory");
  webkit_web_view_reload(view);
  return FALSE;
}

// Test and benchmark builds: report when the page has loaded (its scripts
// have run), so start-up can be timed from outside.
void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer /*data*/) {
  if (event != WEBKIT_LOAD_FINISHED) return;
  const char* uri = webkit_web_view_get_uri(view);
  (void)std::printf("corvanta: page loaded %s\n", uri != nullptr ? uri : "");
  (void)std::fflush(stdout);
}

std::string js_string(const std::string& text) {
  std::string out = "'";
  for (char c : text) {
    if (c == '\'' || c == '\\') out.push_back('\\');
    out.push_back(c);
  }
  return out + "'";
}

// Test and benchmark builds: the page's "first frame" mark reaches the shell's
// own stdout, flushed at once. (The web process's console lines are written
// through a buffer that only empties at exit, too late to time anything.)
void on_trace_message(WebKitUserContentManager* /*manager*/, WebKitJavascriptResult* result, gpointer /*data*/) {
  JSCValue* value = webkit_javascript_result_get_js_value(result);
  if (jsc_value_is_string(value) == FALSE) return;
  const Owned<char, g_free> text(jsc_value_to_string(value));
  if (text == nullptr || std::string_view(text.get()) != "first frame") return;
  (void)std::printf("corvanta: first frame\n");
  (void)std::fflush(stdout);
}

}  // namespace

std::string bridge_script(const std::string& token, int cores) {
  return "Object.defineProperty(window, '__CORVANTA__', {value: Object.freeze({ipcBase: 'ipc://localhost/', token: " +
         js_string(token) + ", cores: " + std::to_string(cores) + test_services_member() +
         "}), writable: false, configurable: false, enumerable: false});";
}

WebKitUserContentManager* create_content_manager(const std::string& token,
                                                 const std::vector<std::string>& app_url_patterns) {
  WebKitUserContentManager* manager = webkit_user_content_manager_new();
  std::vector<const char*> allow;
  allow.reserve(app_url_patterns.size() + 1);
  for (const auto& pattern : app_url_patterns) allow.push_back(pattern.c_str());
  allow.push_back(nullptr);
  const std::string source = bridge_script(token, usable_cores());
  const Owned<WebKitUserScript, webkit_user_script_unref> script(
      webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow.data(), nullptr));
  webkit_user_content_manager_add_script(manager, script.get());
  if (build::kAutomation) {
    g_signal_connect(manager, "script-message-received::corvantaTrace", G_CALLBACK(on_trace_message), nullptr);
    webkit_user_content_manager_register_script_message_handler(manager, "corvantaTrace");
  }
  return manager;
}

WebKitSettings* create_settings() {
  WebKitSettings* settings = webkit_settings_new();
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  webkit_settings_set_allow_file_access_from_file_urls(settings, FALSE);
  webkit_settings_set_allow_universal_access_from_file_urls(settings, FALSE);
  webkit_settings_set_enable_write_console_messages_to_stdout(settings, build::kAutomation ? TRUE : FALSE);
  if (!has_gpu_render_node()) {
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  }
  return settings;
}

namespace {

// Whatever the page that leaves still waits for is no longer wanted: its
// transfers end now, in every state (waiting for the head, reading an
// error's text, streaming), not when a slow server gets round to it.
void on_page_left(CallCancellations* calls) {
  if (calls != nullptr) calls->cancel_all();
}

}  // namespace

WebKitWebView* create_web_view(const WebViewSetup& setup, bool controlled_by_automation) {
  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", setup.context, "user-content-manager",
                                            setup.content, "settings", setup.settings, "is-controlled-by-automation",
                                            controlled_by_automation ? TRUE : FALSE, nullptr));
  std::vector<const char*> cors;
  cors.reserve(setup.cors_allowlist.size() + 1);
  for (const auto& pattern : setup.cors_allowlist) cors.push_back(pattern.c_str());
  cors.push_back(nullptr);
  webkit_web_view_set_cors_allowlist(view, cors.data());
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): GLib user data is a plain gpointer; read back as const
  gpointer policy = const_cast<NavigationPolicy*>(setup.navigation);
  g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), policy);
  g_signal_connect(view, "create", G_CALLBACK(on_create), policy);
  g_signal_connect(view, "permission-request", G_CALLBACK(on_permission_request), nullptr);
  g_signal_connect(view, "web-process-terminated", G_CALLBACK(on_web_process_terminated), nullptr);
  if (build::kAutomation) g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), nullptr);
  g_signal_connect(view, "load-changed", G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer calls) {
                     if (event == WEBKIT_LOAD_STARTED) on_page_left(static_cast<CallCancellations*>(calls));
                   }),
                   setup.calls);
  g_signal_connect(view, "web-process-terminated",
                   G_CALLBACK(+[](WebKitWebView*, WebKitWebProcessTerminationReason, gpointer calls) {
                     on_page_left(static_cast<CallCancellations*>(calls));
                   }),
                   setup.calls);
  g_signal_connect(view, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer calls) {
                     on_page_left(static_cast<CallCancellations*>(calls));
                   }),
                   setup.calls);
  GdkRGBA background{0.0118, 0.0275, 0.0706, 1.0};  // #030712, so no white flash before the page paints
  webkit_web_view_set_background_color(view, &background);
  return view;
}

}  // namespace corvanta::gtk
