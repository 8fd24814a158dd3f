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

TEST(NavigationPolicy, CorsAllowlistHoldsServicesAndLoopbackOnlyInTestBuilds) {
  const std::vector<std::string> services{"https://api.anthropic.com", "https://api.openai.com/",
                                          "https://api.anthropic.com/v1", "ftp://x", ""};
  const std::vector<std::string> release{"https://api.anthropic.com/*", "https://api.openai.com/*"};
  EXPECT_EQ(cors_allowlist(services, false), release);
  const std::vector<std::string> test_build{"https://api.anthropic.com/*", "https://api.openai.com/*",
                                            "http://localhost/*", "http://127.0.0.1/*"};
  EXPECT_EQ(cors_allowlist(services, true), test_build);
}

// The directive `name` of `policy` ("connect-src ..."), without its name.
std::string directive(const std::string& policy, const std::string& name) {
  const auto start = policy.find(name + " ");
  if (start == std::string::npos) return "(missing)";
  const auto end = policy.find(';', start);
  return policy.substr(start + name.size() + 1,
                       end == std::string::npos ? std::string::npos : end - start - name.size() - 1);
}

TEST(NavigationPolicy, ContentSecurityPolicyKeepsThePageToItsOwnSources) {
  const std::vector<std::string> services{"https://api.anthropic.com/v1",       "https://corvanta.supabase.co",
                                          "https://api.anthropic.com",          "javascript:alert(1)",
                                          "https://evil.example; script-src *", ""};
  const std::string release = content_security_policy("corvanta://localhost", "ipc://localhost", services, false);
  EXPECT_EQ(directive(release, "default-src"), "'self' corvanta://localhost");
  EXPECT_EQ(directive(release, "img-src"), "'self' corvanta://localhost data: blob:");
  EXPECT_EQ(directive(release, "script-src"), "'self' corvanta://localhost 'wasm-unsafe-eval'");
  // The on-device runtime's threads start from blob: addresses; nothing wider.
  EXPECT_EQ(directive(release, "worker-src"), "'self' corvanta://localhost blob:");
  EXPECT_EQ(directive(release, "object-src"), "'none'");
  EXPECT_EQ(directive(release, "base-uri"), "'none'");
  EXPECT_EQ(directive(release, "connect-src"),
            "'self' corvanta://localhost ipc://localhost https://api.anthropic.com https://corvanta.supabase.co "
            "https://huggingface.co https://*.huggingface.co https://*.hf.co https://raw.githubusercontent.com");
  // Nothing a service address holds can add a directive of its own.
  EXPECT_EQ(release.find("evil"), std::string::npos);

  const std::string test_build = content_security_policy("corvanta://localhost", "ipc://localhost", services, true);
  EXPECT_TRUE(directive(test_build, "connect-src").ends_with(" http://127.0.0.1:* http://localhost:*"));
  EXPECT_EQ(directive(test_build, "img-src"), directive(release, "img-src"));
}

}  // namespace
}  // namespace corvanta
