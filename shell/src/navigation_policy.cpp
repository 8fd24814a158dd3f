#include "navigation_policy.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace corvanta {
namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string scheme_of(std::string_view uri) {
  const auto colon = uri.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  for (char c : uri.substr(0, colon)) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '+' && c != '-' && c != '.') return {};
  }
  return lower(uri.substr(0, colon));
}

bool contains(const std::vector<std::string>& list, std::string_view value) {
  return !value.empty() && std::find(list.begin(), list.end(), value) != list.end();
}

bool is_app_or_passthrough(const NavigationPolicy& policy, std::string_view uri) {
  const std::string origin = origin_of(uri);
  return contains(policy.app_origins, origin) || contains(policy.passthrough_origins, origin);
}

}  // namespace

std::string origin_of(std::string_view uri) {
  const std::string scheme = scheme_of(uri);
  if (scheme.empty()) return {};
  std::string_view rest = uri.substr(scheme.size() + 1);
  if (rest.substr(0, 2) != "//") return {};
  rest.remove_prefix(2);
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // Anything with user info is never treated as one of our origins:
  // "corvanta://localhost@elsewhere" names the host "elsewhere".
  if (authority.empty() || authority.find('@') != std::string_view::npos ||
      authority.find('\\') != std::string_view::npos) {
    return {};
  }
  std::string host_port = lower(authority);
  if ((scheme == "http" && host_port.ends_with(":80")) || (scheme == "https" && host_port.ends_with(":443"))) {
    host_port.erase(host_port.rfind(':'));
  }
  if (host_port.empty() || host_port.front() == ':') return {};
  return scheme + "://" + host_port;
}

bool is_web_address(std::string_view uri) {
  const std::string scheme = scheme_of(uri);
  return (scheme == "http" || scheme == "https") && !origin_of(uri).empty();
}

NavigationDecision decide_navigation(const NavigationPolicy& policy, std::string_view uri, NavigationKind kind) {
  const bool leaves_the_app = is_web_address(uri) || scheme_of(uri) == "mailto";
  if (kind == NavigationKind::kNewWindow) {
    // No new web views, ever: web and mail addresses go to the system's programs.
    return leaves_the_app ? NavigationDecision::kOpenExternally : NavigationDecision::kRefuse;
  }
  if (is_app_or_passthrough(policy, uri) || uri == "about:blank") return NavigationDecision::kAllow;
  if (leaves_the_app && kind == NavigationKind::kLinkClick) return NavigationDecision::kOpenExternally;
  // A form sent, a refresh or a script elsewhere: refused before its request
  // (and any body) goes out. data:, blob: and about:srcdoc documents would
  // only ever be frames, which load nothing.
  return NavigationDecision::kRefuse;
}

bool frame_may_show(const NavigationPolicy& policy, std::string_view uri, bool main_frame) {
  return main_frame && (uri == "about:blank" || is_app_or_passthrough(policy, uri));
}

std::vector<std::string> cors_allowlist(const std::vector<std::string>& service_base_urls, bool loopback) {
  std::vector<std::string> patterns;
  for (const auto& url : service_base_urls) {
    const std::string origin = origin_of(url);
    if (origin.empty() || !is_web_address(url)) continue;
    std::string pattern = origin + "/*";
    if (std::find(patterns.begin(), patterns.end(), pattern) == patterns.end()) patterns.push_back(std::move(pattern));
  }
  if (loopback) {
    patterns.emplace_back("http://localhost/*");
    patterns.emplace_back("http://127.0.0.1/*");
  }
  return patterns;
}

std::string content_security_policy(std::string_view app_origin, std::string_view ipc_origin,
                                    const std::vector<std::string>& service_base_urls, bool loopback) {
  const std::string self = "'self' " + std::string(app_origin);
  std::string connect = self + " " + std::string(ipc_origin);
  std::vector<std::string> listed;
  for (const auto& url : service_base_urls) {
    const std::string origin = origin_of(url);
    // Only plain origins go into the policy: nothing in them can end a directive.
    const bool plain = std::all_of(origin.begin(), origin.end(), [](unsigned char c) {
      return std::isalnum(c) != 0 || std::strchr(":/.-[]", c) != nullptr;
    });
    if (origin.empty() || !is_web_address(url) || !plain) continue;
    if (std::find(listed.begin(), listed.end(), origin) != listed.end()) continue;
    listed.push_back(origin);
    connect += " " + origin;
  }
  // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on " " + std::string in an optimised build.
  for (const std::string_view source : kModelDownloadSources) connect.append(" ").append(source);
  if (loopback) connect += " http://127.0.0.1:* http://localhost:*";
  // Styles: the document's own <style> element and the components' style
  // attributes are inline. Scripts: the kit of the on-device runtime
  // compiles WebAssembly. Workers: the runtime starts its threads from
  // blob: addresses it makes of its own bundled scripts.
  return "default-src " + self + "; script-src " + self + " 'wasm-unsafe-eval'; worker-src " + self +
         " blob:; style-src " + self + " 'unsafe-inline'; img-src " + self + " data: blob:; font-src " + self +
         " data:; connect-src " + connect +
         "; object-src 'none'; frame-src 'none'; base-uri 'none'; form-action 'none'";
}

}  // namespace corvanta
