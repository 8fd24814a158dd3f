#pragma once
// Creating the app's web view: settings, the bridge script, navigation and
// window policies, permission refusals and the CORS allowlist.
#include <webkit2/webkit2.h>

#include <string>
#include <vector>

#include "call_cancellation.hpp"
#include "navigation_policy.hpp"

namespace corvanta::gtk {

struct WebViewSetup {
  WebKitWebContext* context = nullptr;
  WebKitUserContentManager* content = nullptr;  // carries the bridge script
  WebKitSettings* settings = nullptr;
  const NavigationPolicy* navigation = nullptr;  // must outlive every view
  std::vector<std::string> cors_allowlist;
  // The page's running native calls, all cancelled when the page leaves
  // (another load starts, the web process ends, the view goes); must
  // outlive every view.
  CallCancellations* calls = nullptr;
};

// A floating (unowned) GtkWidget, as GTK hands out widgets.
WebKitWebView* create_web_view(const WebViewSetup& setup, bool controlled_by_automation);

// The page's bridge object, injected into the app's main frame only, before
// any page script runs. The token proves to the IPC scheme that a request
// comes from that frame; `cores` is how many cores the page's threads can
// really run on (its own count is not the machine's).
std::string bridge_script(const std::string& token, int cores);

WebKitUserContentManager* create_content_manager(const std::string& token,
                                                 const std::vector<std::string>& app_url_patterns);

WebKitSettings* create_settings();

}  // namespace corvanta::gtk
