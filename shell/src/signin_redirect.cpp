#include "signin_redirect.hpp"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "ipc_router.hpp"
#include "navigation_policy.hpp"
#include "utf8.hpp"

namespace corvanta {
namespace {

// One query value, form-decoded ("+" is a space) and made valid text.
std::string query_value(std::string_view raw) {
  std::string spaced(raw);
  for (char& c : spaced) {
    if (c == '+') c = ' ';
  }
  return to_valid_utf8(percent_decode(spaced));
}

std::vector<std::pair<std::string, std::string>> query_pairs(std::string_view query) {
  std::vector<std::pair<std::string, std::string>> pairs;
  while (!query.empty()) {
    const auto amp = query.find('&');
    const std::string_view part = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    const auto eq = part.find('=');
    if (eq == std::string_view::npos) continue;
    pairs.emplace_back(query_value(part.substr(0, eq)), query_value(part.substr(eq + 1)));
  }
  return pairs;
}

std::string html_page(std::string_view title, std::string_view message) {
  return R"(<!doctype html><html lang="en"><head><meta charset="utf-8"><title>)" + std::string(title) +
         R"(</title></head><body style="font-family:sans-serif;background:#030712;color:#f3f4f6;text-align:center;)"
         R"(padding:48px"><h1>)" +
         std::string(title) + "</h1><p>" + std::string(message) + "</p></body></html>";
}

std::string http_answer(int status, std::string_view reason, const std::string& body) {
  return "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason) +
         "\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\nConnection: close\r\n"
         "Content-Length: " +
         std::to_string(body.size()) + "\r\n\r\n" + body;
}

}  // namespace

std::string make_callback_path() { return "/auth/" + make_bridge_token(); }

RedirectOutcome read_redirect(std::string_view request_line, std::string_view callback_path) {
  // "GET <target> HTTP/1.x" and nothing else: a line cut short has no version.
  if (!request_line.starts_with("GET ")) return {};
  std::string_view target = request_line.substr(4);
  const auto space = target.find(' ');
  if (space == std::string_view::npos || !target.substr(space + 1).starts_with("HTTP/1.")) return {};
  target = target.substr(0, space);
  if (target.find_first_of(" #") != std::string_view::npos) return {};
  const auto question = target.find('?');
  if (target.substr(0, question) != callback_path) return {};
  std::string code;
  std::string error;
  std::string description;
  if (question != std::string_view::npos) {
    for (auto& [name, value] : query_pairs(target.substr(question + 1))) {
      if (name == "code") {
        code = std::move(value);
      } else if (name == "error") {
        error = std::move(value);
      } else if (name == "error_description") {
        description = std::move(value);
      }
    }
  }
  if (!error.empty() || code.empty()) {
    std::string text = "The sign-in did not complete";
    if (!error.empty()) text += ": " + quotable_utf8(description.empty() ? error : description, 300);
    return {RedirectOutcome::Kind::kError, text};
  }
  return {RedirectOutcome::Kind::kCode, code};
}

std::string redirect_answer(const RedirectOutcome& outcome) {
  switch (outcome.kind) {
    case RedirectOutcome::Kind::kCode:
      return http_answer(200, "OK", html_page("Signed in", "You can close this tab and return to Corvanta."));
    case RedirectOutcome::Kind::kError:
      return http_answer(
          200, "OK", html_page("Sign-in did not complete", "Return to Corvanta to try again. You can close this tab."));
    case RedirectOutcome::Kind::kNotOurs:
      break;
  }
  return http_answer(404, "Not Found", html_page("Not found", "Nothing is here."));
}

Result<std::string> read_request_line(int fd, std::chrono::milliseconds budget) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + budget;
  std::string received;
  for (;;) {
    // npos (no line end yet) is larger than any limit.
    const auto newline = received.find('\n');
    if (newline <= kMaxRequestLineBytes) {
      std::string line = received.substr(0, newline);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
    if (received.size() > kMaxRequestLineBytes) return make_error("the request line is too long");
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return make_error("the request did not arrive in time");
    pollfd ready{fd, POLLIN, 0};
    const int polled = ::poll(&ready, 1, static_cast<int>(std::min<long long>(left.count(), 1000)));
    if (polled < 0 && errno != EINTR) return make_error("the connection failed while the request arrived");
    if (polled <= 0) continue;
    char buffer[1024];
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n == 0) return make_error("the connection closed before the request line ended");
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
      return make_error("the connection failed while the request arrived");
    }
    received.append(buffer, static_cast<std::size_t>(n));
  }
}

Result<void> check_sign_in_address(std::string_view url, const std::vector<std::string>& allowed_origins) {
  const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F;
  });
  const std::string origin = clean && is_web_address(url) ? origin_of(url) : std::string();
  for (const std::string& allowed : allowed_origins) {
    if (!origin.empty() && origin == origin_of(allowed)) return {};
  }
  return make_error("the sign-in address must be one of the account service's own addresses");
}

}  // namespace corvanta
