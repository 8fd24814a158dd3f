#include "signin_redirect.hpp"

#include <utility>
#include <vector>

#include "ipc_router.hpp"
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
  if (!request_line.starts_with("GET ")) return {};
  std::string_view target = request_line.substr(4);
  target = target.substr(0, target.find(' '));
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

Result<void> check_sign_in_address(std::string_view url) {
  if (url.starts_with("https://") || url.starts_with("http://")) {
    if (url.find_first_of(" \r\n\t") == std::string_view::npos) return {};
  }
  return make_error("the sign-in address must be an http(s) address");
}

}  // namespace corvanta
