#pragma once
// Where the window may go. This is the one place that decides: the main frame
// stays on the app origin (plus any sign-in pages a later flow lets through),
// http(s) links and new windows open in the system browser, every other
// scheme is refused, and no new web view is ever made.
#include <string>
#include <string_view>
#include <vector>

namespace corvanta {

enum class NavigationDecision {
  kAllow,           // load it in the web view
  kOpenExternally,  // hand it to the system browser, load nothing
  kRefuse,          // load nothing
};

enum class NavigationKind {
  kLinkClick,  // the user followed a link
  kOther,      // script, form, reload, back/forward, frame load
  kNewWindow,  // window.open or target=_blank
};

struct NavigationPolicy {
  std::vector<std::string> app_origins;  // "corvanta://localhost"
  // Origins the main frame may visit and come back from (an account
  // provider's sign-in pages, for example). Empty for now.
  std::vector<std::string> passthrough_origins;
};

// "scheme://host[:port]" in lower case, or "" when `uri` has no usable
// authority (user info, an empty host, no "//").
std::string origin_of(std::string_view uri);

bool is_web_address(std::string_view uri);  // http: or https:

// Decision for a navigation action (before anything loads).
NavigationDecision decide_navigation(const NavigationPolicy& policy, std::string_view uri, NavigationKind kind);

// Whether the main frame may show a document from `uri` (checked again when
// the response arrives, since a navigation action cannot tell frames apart).
bool main_frame_may_show(const NavigationPolicy& policy, std::string_view uri);

// CORS allowlist patterns for the web view: each outside service's origin and
// loopback HTTP on any port.
std::vector<std::string> cors_allowlist(const std::vector<std::string>& service_base_urls);

}  // namespace corvanta
