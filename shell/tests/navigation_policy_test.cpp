#include "navigation_policy.hpp"

#include <gtest/gtest.h>

namespace corvanta {
namespace {

const NavigationPolicy kPolicy{{"corvanta://localhost"}, {}};

TEST(NavigationPolicy, OriginsAreParsedStrictly) {
  const std::pair<const char*, const char*> cases[] = {
      {"corvanta://localhost/index.html", "corvanta://localhost"},
      {"CORVANTA://LocalHost/x", "corvanta://localhost"},
      {"corvanta://localhost", "corvanta://localhost"},
      {"corvanta://localhost?x#y", "corvanta://localhost"},
      {"https://api.anthropic.com:443/v1", "https://api.anthropic.com"},
      {"http://127.0.0.1:8080/v1", "http://127.0.0.1:8080"},
      {"corvanta://localhost@evil.example/", ""},  // user info: the host is not ours
      {"corvanta://localhost.evil.example/", "corvanta://localhost.evil.example"},
      {"corvanta:localhost/index.html", ""},
      {"javascript:alert(1)", ""},
      {"", ""},
      {"://x", ""},
  };
  for (const auto& [uri, origin] : cases) EXPECT_EQ(origin_of(uri), origin) << uri;
}

TEST(NavigationPolicy, DecisionsByAddressAndKind) {
  using enum NavigationDecision;
  using enum NavigationKind;
  struct Case {
    const char* uri;
    NavigationKind kind;
    NavigationDecision expected;
  };
  const Case cases[] = {
      {"corvanta://localhost/index.html", kOther, kAllow},
      {"corvanta://localhost/settings", kLinkClick, kAllow},
      {"about:blank", kOther, kAllow},
      // Only the user's own click on a web or mail link leaves the app...
      {"https://example.com/", kLinkClick, kOpenExternally},
      {"mailto:someone@example.com", kLinkClick, kOpenExternally},
      {"http://example.com/", kNewWindow, kOpenExternally},
      {"mailto:someone@example.com", kNewWindow, kOpenExternally},
      // ...a form, a refresh or a script going there is refused before its request.
      {"https://example.com/form", kOther, kRefuse},
      {"http://127.0.0.1:9/refresh", kOther, kRefuse},
      {"mailto:someone@example.com", kOther, kRefuse},
      // Documents that could only be frames load nowhere.
      {"about:srcdoc", kOther, kRefuse},
      {"data:text/html,x", kOther, kRefuse},
      {"blob:corvanta://localhost/0b0e", kOther, kRefuse},
      {"data:text/html,x", kLinkClick, kRefuse},
      {"corvanta://localhost/index.html", kNewWindow, kRefuse},  // no second web view
      {"file:///etc/passwd", kLinkClick, kRefuse},
      {"file:///etc/passwd", kNewWindow, kRefuse},
      {"smb://server/share", kLinkClick, kRefuse},
      {"javascript:alert(1)", kNewWindow, kRefuse},
      {"corvanta://other/index.html", kOther, kRefuse},
  };
  for (const auto& c : cases) EXPECT_EQ(decide_navigation(kPolicy, c.uri, c.kind), c.expected) << c.uri;
}

TEST(NavigationPolicy, OnlyTheMainFrameShowsAnythingAndOnlyFromTheAppOriginAndPassthroughs) {
  NavigationPolicy policy = kPolicy;
  EXPECT_TRUE(frame_may_show(policy, "corvanta://localhost/index.html", true));
  EXPECT_TRUE(frame_may_show(policy, "about:blank", true));
  EXPECT_FALSE(frame_may_show(policy, "https://accounts.example.com/sign-in", true));
  EXPECT_FALSE(frame_may_show(policy, "data:text/html,x", true));
  for (const char* uri : {"corvanta://localhost/index.html", "about:srcdoc", "data:text/html,x", "http://127.0.0.1/"}) {
    EXPECT_FALSE(frame_may_show(policy, uri, false)) << uri;
  }
  policy.passthrough_origins.emplace_back("https://accounts.example.com");
  EXPECT_TRUE(frame_may_show(policy, "https://accounts.example.com/sign-in", true));
  EXPECT_FALSE(frame_may_show(policy, "https://accounts.example.com/sign-in", false));
}

TEST(NavigationPolicy, CorsAllowlistHoldsServicesAndLoopbackOnly) {
  const auto patterns = cors_allowlist(
      {"https://api.anthropic.com", "https://api.openai.com/", "https://api.anthropic.com/v1", "ftp://x", ""});
  const std::vector<std::string> expected{"https://api.anthropic.com/*", "https://api.openai.com/*",
                                          "http://localhost/*", "http://127.0.0.1/*"};
  EXPECT_EQ(patterns, expected);
}

}  // namespace
}  // namespace corvanta
