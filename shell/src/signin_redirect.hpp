#pragma once
// Sign-in through the system browser (a native app's loopback redirect):
// the parts that do not depend on the platform. The shell listens once on
// 127.0.0.1 at an unguessable path; the browser comes back there with the
// provider's authorization code (or its error), and gets a short page that
// sends the user back to Corvanta.
#include <chrono>
#include <string>
#include <string_view>

#include "result.hpp"

namespace corvanta {

// How long the shell waits for the browser to come back.
inline constexpr std::chrono::minutes kSignInTimeout{5};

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

// Reads the request line ("GET /auth/...?code=... HTTP/1.1") of a request to the listener.
RedirectOutcome read_redirect(std::string_view request_line, std::string_view callback_path);

// The whole HTTP answer to the browser for `outcome`.
std::string redirect_answer(const RedirectOutcome& outcome);

// Only web addresses are opened in the system browser.
Result<void> check_sign_in_address(std::string_view url);

}  // namespace corvanta
