#pragma once
// Where the window may go. This is the one place that decides, and it decides
// when a navigation is asked for, before any request leaves: the main frame
// stays on the app origin (plus any sign-in pages a later flow lets through);
// a link the user clicks to a web or mail address, and window.open to one,
// go to the system's programs; everything else (forms, refreshes, scripts
// changing the address, other schemes) is refused. No new web view is ever
// made, and no frame loads anything: the app has no use for frames.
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
  kLinkClick,  // the user clicked a link (a script's click() is kOther)
  kOther,      // script, form, refresh, reload, back/forward, frame load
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

// Decision for a navigation action (before any request is made). A
// navigation action does not tell frames apart, so what is allowed here is
// what the main frame may load; frames are refused when their response
// arrives (frame_may_show).
NavigationDecision decide_navigation(const NavigationPolicy& policy, std::string_view uri, NavigationKind kind);

// Whether a frame may show a document from `uri`, checked again when the
// response arrives: the main frame only the app origin and passthroughs,
// any other frame nothing at all.
bool frame_may_show(const NavigationPolicy& policy, std::string_view uri, bool main_frame);

// CORS allowlist patterns for the web view: each outside service's origin,
// and loopback HTTP on any port when `loopback` (test builds, whose fake
// services listen there; the app itself reaches the user's own servers
// through the shell, never with the page's fetch).
std::vector<std::string> cors_allowlist(const std::vector<std::string>& service_base_urls, bool loopback);

// The outside addresses the on-device runtime's kit downloads from: the
// model weights (and the hosts they redirect to) and the compiled model
// libraries.
inline constexpr std::string_view kModelDownloadSources[] = {"https://huggingface.co", "https://*.huggingface.co",
                                                             "https://*.hf.co", "https://raw.githubusercontent.com"};

// The Content-Security-Policy of the app document served from `app_origin`:
// everything from the app itself, images also from data: and blob: (a
// picked avatar is read through a blob: address and kept as data:), no
// plug-ins, frames, forms or base address; workers from the app and blob:
// addresses (the on-device runtime's threads); the page may connect to the
// bridge (`ipc_origin`), the outside services, the model downloads and,
// when `loopback`, to loopback HTTP (test builds).
std::string content_security_policy(std::string_view app_origin, std::string_view ipc_origin,
                                    const std::vector<std::string>& service_base_urls, bool loopback);

}  // namespace corvanta
