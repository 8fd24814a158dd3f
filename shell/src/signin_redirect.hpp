#pragma once
// Sign-in through the system browser (a native app's loopback redirect):
// the parts that do not depend on the platform. The shell listens once on
// 127.0.0.1 at an unguessable path; the browser comes back there with the
// provider's authorization code (or its error), and gets a short page that
// sends the user back to Corvanta.
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "result.hpp"

namespace corvanta {

// How long the shell waits for the browser to come back.
inline constexpr std::chrono::minutes kSignInTimeout{5};
// How long one connection may take to send its whole request line, however
// it spreads the bytes: a browser sends it at once, and the listener has
// only a couple of threads that a slow sender must not hold.
inline constexpr std::chrono::seconds kRequestLineTimeout{5};
inline constexpr std::size_t kMaxRequestLineBytes = 8192;

struct RedirectOutcome {
  enum class Kind {
    kNotOurs,  // another path or method: answered 404, the listener keeps waiting
    kCode,     // value: the authorization code
    kError,    // value: the provider's error, for the user
  };
  Kind kind = Kind::kNotOurs;
  std::string value;
};

// A fresh path for one sign-in: "/auth/" and 64 random hex digits.
std::string make_callback_path();

// Reads the request line ("GET /auth/...?code=... HTTP/1.1") of a request to
// the listener. Only a GET of exactly `callback_path` (with or without a
// query) ends the attempt; any other request line is kNotOurs.
RedirectOutcome read_redirect(std::string_view request_line, std::string_view callback_path);

// The first line of the request arriving on the connected socket `fd`
// (without its CR LF), read within `budget` in all. An error when the time
// runs out, the line is longer than kMaxRequestLineBytes or the peer closes
// first. POSIX (poll and recv).
Result<std::string> read_request_line(int fd, std::chrono::milliseconds budget);

// The whole HTTP answer to the browser for `outcome`.
std::string redirect_answer(const RedirectOutcome& outcome);

// Only addresses of the account service (one of `allowed_origins`, such as
// "https://corvanta.supabase.co") are opened in the system browser.
Result<void> check_sign_in_address(std::string_view url, const std::vector<std::string>& allowed_origins);

}  // namespace corvanta
