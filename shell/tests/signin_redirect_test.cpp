// The sign-in listener's checks: which request ends the attempt, what the
// browser's return carries, how long a connection may take, and where the
// browser may be sent.
#include "signin_redirect.hpp"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "unique_fd.hpp"

namespace corvanta {
namespace {

using Kind = RedirectOutcome::Kind;

const std::string kPath = "/auth/" + std::string(64, 'a');

// What value holds depends on kind: the decoded code for kCode, the message for kError, and
// nothing for kNotOurs.
struct RedirectCase {
  std::string name;
  std::string request_line;
  Kind kind;
  std::string value;
};

TEST(SignInRedirect, OnlyTheExactCallbackPathEndsTheAttempt) {
  // A GET on the exact path ends the attempt even without a usable code, as kError; a near miss is
  // kNotOurs. The path is compared as sent, so %61 does not count as a, but query values are
  // decoded: in a%2Bb+c the + becomes a space and %2B a plus, giving "a+b c". An error parameter
  // outranks a code, and error_description replaces the bare error name in the message.
  const std::vector<RedirectCase> cases = {
      {"code", "GET " + kPath + "?code=abc123&state=s HTTP/1.1", Kind::kCode, "abc123"},
      {"form-encoded code", "GET " + kPath + "?code=a%2Bb+c HTTP/1.1", Kind::kCode, "a+b c"},
      {"provider error wins over a code", "GET " + kPath + "?code=abc&error=access_denied HTTP/1.1", Kind::kError,
       "The sign-in did not complete: access_denied"},
      {"error description shown", "GET " + kPath + "?error=x&error_description=User+said+no HTTP/1.1", Kind::kError,
       "The sign-in did not complete: User said no"},
      {"no code at all", "GET " + kPath + " HTTP/1.1", Kind::kError, "The sign-in did not complete"},
      {"empty code", "GET " + kPath + "?code= HTTP/1.1", Kind::kError, "The sign-in did not complete"},
      {"favicon", "GET /favicon.ico HTTP/1.1", Kind::kNotOurs, ""},
      {"root", "GET / HTTP/1.1", Kind::kNotOurs, ""},
      {"path prefix", "GET " + kPath.substr(0, kPath.size() - 1) + "?code=abc HTTP/1.1", Kind::kNotOurs, ""},
      {"path with more after it", "GET " + kPath + "/x?code=abc HTTP/1.1", Kind::kNotOurs, ""},
      {"trailing slash", "GET " + kPath + "/?code=abc HTTP/1.1", Kind::kNotOurs, ""},
      {"percent-encoded path", "GET /auth/%61" + std::string(63, 'a') + "?code=abc HTTP/1.1", Kind::kNotOurs, ""},
      {"upper-case path", "GET /AUTH/" + std::string(64, 'a') + "?code=abc HTTP/1.1", Kind::kNotOurs, ""},
      {"POST", "POST " + kPath + "?code=abc HTTP/1.1", Kind::kNotOurs, ""},
      {"HEAD", "HEAD " + kPath + "?code=abc HTTP/1.1", Kind::kNotOurs, ""},
      {"line cut before the version", "GET " + kPath + "?code=abc", Kind::kNotOurs, ""},
      {"not HTTP", "GET " + kPath + "?code=abc SPDY/3", Kind::kNotOurs, ""},
      {"fragment", "GET " + kPath + "#x?code=abc HTTP/1.1", Kind::kNotOurs, ""},
      {"empty line", "", Kind::kNotOurs, ""},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const RedirectOutcome outcome = read_redirect(row.request_line, kPath);
    EXPECT_EQ(outcome.kind, row.kind);
    EXPECT_EQ(outcome.value, row.value);
  }
}

TEST(SignInRedirect, AnswersTheBrowser) {
  EXPECT_TRUE(redirect_answer({Kind::kCode, "abc"}).starts_with("HTTP/1.1 200 OK\r\n"));
  EXPECT_TRUE(redirect_answer({Kind::kError, "no"}).starts_with("HTTP/1.1 200 OK\r\n"));
  EXPECT_TRUE(redirect_answer({}).starts_with("HTTP/1.1 404 Not Found\r\n"));
  // The code never goes back into the page the browser shows.
  EXPECT_EQ(redirect_answer({Kind::kCode, "secret-code"}).find("secret-code"), std::string::npos);
}

// A connected socket pair takes the place of a TCP connection: the test writes to browser and the
// code under test reads from listener. Each end belongs to its UniqueFd, so a test can close one
// side early with reset().
struct Connection {
  Connection() {
    int ends[2] = {-1, -1};
    // Fatal assertions cannot be used in a constructor, hence EXPECT.
    EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    listener = UniqueFd(ends[0]);
    browser = UniqueFd(ends[1]);
  }
  void send(const std::string& text) const {
    // MSG_NOSIGNAL makes a closed peer an error return instead of a SIGPIPE that would end the
    // test process. A short write fails the check too.
    EXPECT_EQ(::send(browser.get(), text.data(), text.size(), MSG_NOSIGNAL), static_cast<ssize_t>(text.size()));
  }
  UniqueFd listener;
  UniqueFd browser;
};

TEST(SignInRedirect, ReadsTheRequestLine) {
  Connection whole;
  whole.send("GET " + kPath + "?code=1 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
  auto line = read_request_line(whole.listener.get(), std::chrono::seconds(5));
  ASSERT_TRUE(line.ok()) << line.error().message;
  EXPECT_EQ(*line, "GET " + kPath + "?code=1 HTTP/1.1");

  Connection closed;
  closed.send("GET / HT");
  // The eight bytes already sent stay readable; after them the reader meets the end of the stream
  // and must report that, not a time-out.
  closed.browser.reset();
  line = read_request_line(closed.listener.get(), std::chrono::seconds(5));
  ASSERT_FALSE(line.ok());
  EXPECT_EQ(line.error().message, "the connection closed before the request line ended");

  // A line longer than the limit is refused, not cut to a shorter code.
  Connection long_line;
  // The code value alone is as long as the limit, so the path in front takes the line over it. A
  // second thread sends it because send can block on a full socket buffer until this thread reads.
  std::thread writer([&] { long_line.send("GET " + kPath + "?code=" + std::string(kMaxRequestLineBytes, 'x')); });
  line = read_request_line(long_line.listener.get(), std::chrono::seconds(5));
  // Joined before the assertion: a failing ASSERT returns from the test, and destroying a joinable
  // std::thread terminates the process.
  writer.join();
  ASSERT_FALSE(line.ok());
  EXPECT_EQ(line.error().message, "the request line is too long");
}

// A peer that sends a byte now and then, never a whole line, is cut off by
// the one deadline of the whole request (a time-out per read would wait on it
// for as long as it keeps dripping).
TEST(SignInRedirect, DrippingPeerMeetsTheWholeRequestDeadline) {
  Connection drip;
  std::atomic<bool> done{false};
  std::thread writer([&] {
    // A byte about every 20 ms keeps the gaps far below the 300 ms deadline, so some 15 bytes
    // arrive and no single read waits long. MSG_DONTWAIT returns at once on a full buffer, so the
    // loop gets back to checking done.
    while (!done.load()) {
      (void)::send(drip.browser.get(), "G", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  });
  const auto line = read_request_line(drip.listener.get(), std::chrono::milliseconds(300));
  done = true;
  writer.join();
  ASSERT_FALSE(line.ok());
  EXPECT_EQ(line.error().message, "the request did not arrive in time");
}

TEST(SignInRedirect, OpensOnlyTheAccountServicesAddresses) {
  const std::vector<std::string> account = {"https://corvanta.supabase.co", "http://127.0.0.1:4000"};
  // The host compares without regard to case and :443 equals the https default, so the second
  // address matches the first account entry. Path and query may vary.
  const std::vector<std::string> allowed = {
      "https://corvanta.supabase.co/auth/v1/authorize?provider=google&redirect_to=http%3A%2F%2F127.0.0.1",
      "https://CORVANTA.supabase.co:443/auth/v1/authorize",
      "http://127.0.0.1:4000/auth/v1/authorize",
  };
  for (const auto& url : allowed) EXPECT_TRUE(check_sign_in_address(url, account).ok()) << url;
  const std::vector<std::string> refused = {
      "https://accounts.example.com/o/oauth2/auth",
      "https://corvanta.supabase.co.example.com/auth",
      "https://corvanta.supabase.co@example.com/auth",
      "http://corvanta.supabase.co/auth/v1/authorize",
      "https://corvanta.supabase.co:8443/auth",
      "http://127.0.0.1:4001/auth",
      "https://corvanta.supabase.co/auth v1",
      "https://corvanta.supabase.co/auth\n",
      "file:///etc/passwd",
      "javascript:alert(1)",
      "",
  };
  for (const auto& url : refused) {
    const auto checked = check_sign_in_address(url, account);
    ASSERT_FALSE(checked.ok()) << url;
    EXPECT_EQ(checked.error().message, "the sign-in address must be one of the account service's own addresses");
  }
}

}  // namespace
}  // namespace corvanta
