#include "http_client.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <exception>

#include "json_limits.hpp"
#include "owned.hpp"
#include "utf8.hpp"

namespace corvanta {
namespace {

using EasyPtr = Owned<CURL, curl_easy_cleanup>;
using SlistPtr = Owned<curl_slist, curl_slist_free_all>;
using UrlPtr = Owned<CURLU, curl_url_cleanup>;
using CurlString = Owned<char, curl_free>;

// libcurl's global set-up is not safe to race; a function-local static runs
// it exactly once, whichever thread makes the first client.
CURLcode global_init() {
  static const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
  return code;
}

// What the client tells about an address in its texts: never more than
// 200 bytes, always valid UTF-8.
std::string shown(std::string_view text) { return to_valid_utf8(truncate_utf8(text, 200)); }

struct ParsedUrl {
  UrlPtr handle;
  std::string display;  // the address without user name or password
};

Result<ParsedUrl> parse_url(const std::string& url) {
  auto invalid = [&](std::string_view reason) {
    return make_error("invalid URL `" + shown(url) + "`: " + std::string(reason));
  };
  if (url.find('\0') != std::string::npos) return invalid("it contains a NUL byte");
  UrlPtr handle(curl_url());
  if (!handle) return make_error("could not create the HTTP client: out of memory");
  if (const CURLUcode code = curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0); code != CURLUE_OK) {
    return invalid(curl_url_strerror(code));
  }
  char* raw_scheme = nullptr;
  if (curl_url_get(handle.get(), CURLUPART_SCHEME, &raw_scheme, 0) != CURLUE_OK) return invalid("it has no scheme");
  const CurlString scheme(raw_scheme);
  if (std::strcmp(scheme.get(), "http") != 0 && std::strcmp(scheme.get(), "https") != 0) {
    return invalid("only http and https are supported");
  }

  // Credentials in the address must not end up in an error text.
  ParsedUrl parsed{std::move(handle), shown(url)};
  UrlPtr display(curl_url_dup(parsed.handle.get()));
  if (display) {
    curl_url_set(display.get(), CURLUPART_USER, nullptr, 0);
    curl_url_set(display.get(), CURLUPART_PASSWORD, nullptr, 0);
    char* raw_display = nullptr;
    if (curl_url_get(display.get(), CURLUPART_URL, &raw_display, 0) == CURLUE_OK) {
      const CurlString text(raw_display);
      parsed.display = shown(text.get());
    }
  }
  return parsed;
}

bool is_token_char(unsigned char c) { return std::isalnum(c) != 0 || std::strchr("!#$%&'*+-.^_`|~", c) != nullptr; }

Result<SlistPtr> build_header_list(const HttpHeaders& headers, bool has_body) {
  SlistPtr list;
  auto append = [&list](const std::string& line) {
    curl_slist* grown = curl_slist_append(list.get(), line.c_str());
    if (grown == nullptr) return false;
    (void)list.release();
    list.reset(grown);
    return true;
  };
  bool has_content_type = false;
  for (const auto& [name, value] : headers) {
    if (name.empty() ||
        !std::all_of(name.begin(), name.end(), [](char c) { return is_token_char(static_cast<unsigned char>(c)); })) {
      return make_error("invalid request header name `" + shown(name) + "`");
    }
    const bool clean = std::none_of(value.begin(), value.end(), [](char c) {
      const auto byte = static_cast<unsigned char>(c);
      return (byte < 0x20 && byte != '\t') || byte == 0x7F;
    });
    if (!clean)
      return make_error("invalid value for request header `" + name + "`: control characters are not allowed");
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "content-type") has_content_type = true;
    // "Name:" alone would tell libcurl to drop the header; "Name;" sends it empty.
    std::string line = name;
    line += value.empty() ? ";" : ": ";
    line += value;
    if (!append(line)) return make_error("could not build the request: out of memory");
  }
  // The one default header, and nothing libcurl would add on its own
  // ("Expect: 100-continue" for larger bodies, a form Content-Type).
  bool ok = append("Accept: */*") && append("Expect:");
  if (has_body && !has_content_type) ok = ok && append("Content-Type:");
  if (!ok) return make_error("could not build the request: out of memory");
  return list;
}

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kReaderCheckInterval{200};

// State of one transfer, filled in by libcurl's callbacks.
struct Transfer {
  int status = 0;
  std::string content_type;
  bool head_complete = false;
  bool too_large = false;
  std::string body;
  std::size_t received = 0;  // body bytes, streamed ones included
  std::size_t body_limit = HttpClient::kMaxBodyBytes;

  const std::atomic<bool>* stop = nullptr;
  bool stopped = false;  // `stop` ended the transfer
  const std::atomic<bool>* cancel = nullptr;
  bool cancelled = false;  // `cancel` ended the transfer

  // Streamed requests only: libcurl's own time-out would bound the whole
  // transfer, so the progress callback keeps this deadline instead; it
  // moves on with the head and with every piece of the body.
  const HeadHandler* on_head = nullptr;
  BodyPieces pieces;  // where the body goes once on_head chose
  std::chrono::milliseconds silence{0};
  Clock::time_point deadline{};
  bool silence_expired = false;
  bool deadline_fixed = false;  // a collected body: the deadline no longer moves
  bool reader_gone = false;
  Clock::time_point next_reader_check{};
  std::optional<std::string> callback_error;  // a handler threw

  void heard_from_server() {
    if (on_head != nullptr && !deadline_fixed) deadline = Clock::now() + silence;
  }
};

// Runs a caller's handler inside a libcurl callback, where no exception may
// pass: one that is thrown ends the transfer with its text.
template <class F>
bool contained(Transfer& transfer, F&& handler) {
  try {
    handler();
    return true;
  } catch (const std::exception& error) {
    transfer.callback_error = shown(error.what());
  } catch (...) {
    transfer.callback_error = "unknown error";
  }
  return false;
}

int on_progress(void* user, curl_off_t /*dltotal*/, curl_off_t /*dlnow*/, curl_off_t /*ultotal*/,
                curl_off_t /*ulnow*/) {
  auto& transfer = *static_cast<Transfer*>(user);
  if (transfer.stop != nullptr && transfer.stop->load()) {
    transfer.stopped = true;
    return 1;
  }
  if (transfer.cancel != nullptr && transfer.cancel->load()) {
    transfer.cancelled = true;
    return 1;
  }
  if (transfer.on_head == nullptr) return 0;
  const auto now = Clock::now();
  if (now > transfer.deadline) {
    transfer.silence_expired = true;
    return 1;
  }
  // A reader that left while the server is silent ends the transfer too,
  // not only at the next piece.
  if (transfer.pieces && now >= transfer.next_reader_check) {
    transfer.next_reader_check = now + kReaderCheckInterval;
    bool present = false;
    if (!contained(transfer, [&] { present = transfer.pieces(std::string_view()); })) return 1;
    if (!present) {
      transfer.reader_gone = true;
      return 1;
    }
  }
  return 0;
}

std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) {
    // A new response head (after a 1xx, the final one) starts afresh.
    transfer.status = 0;
    transfer.content_type.clear();
    transfer.head_complete = false;
    const auto space = line.find(' ');
    if (space != std::string_view::npos) {
      int status = 0;
      for (std::size_t i = space + 1;
           i < line.size() && i < space + 4 && std::isdigit(static_cast<unsigned char>(line[i])); ++i) {
        status = status * 10 + (line[i] - '0');
      }
      transfer.status = status;
    }
  } else if (line == "\r\n" || line == "\n") {
    // Trailers after a chunked body end with a blank line too: the head is
    // handed on only once.
    if (transfer.status >= 200 && !transfer.head_complete) {
      transfer.head_complete = true;
      transfer.heard_from_server();
      if (transfer.on_head != nullptr && !contained(transfer, [&] {
            transfer.pieces = (*transfer.on_head)(transfer.status, transfer.content_type);
          })) {
        return 0;
      }
      if (transfer.on_head != nullptr && !transfer.pieces) {
        // Nobody streams this body (an error's text): it must not hold the
        // connection longer than one time-out, however slowly it drips.
        transfer.deadline_fixed = true;
        transfer.body_limit = HttpClient::kMaxCollectedStreamBodyBytes;
      }
    }
  } else if (line.size() > 13 && std::equal(line.begin(), line.begin() + 13, "content-type:", [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
             })) {
    std::string_view value = line.substr(13);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && std::strchr(" \t\r\n", value.back()) != nullptr) value.remove_suffix(1);
    transfer.content_type.assign(value);
  }
  return size * count;
}

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  if (transfer.received + n > transfer.body_limit) {
    transfer.too_large = true;
    return 0;  // makes libcurl stop with a write error
  }
  transfer.received += n;
  transfer.heard_from_server();
  if (!transfer.pieces) {
    transfer.body.append(data, n);
    return n;
  }
  bool taken = false;
  if (!contained(transfer, [&] { taken = transfer.pieces(std::string_view(data, n)); })) return 0;
  if (!taken) {
    transfer.reader_gone = true;
    return 0;
  }
  return n;
}

}  // namespace

struct HttpClient::Handle {
  EasyPtr easy;
};

Result<HttpClient> HttpClient::create(std::chrono::milliseconds timeout, const std::atomic<bool>* stop,
                                      const std::atomic<bool>* cancel) {
  if (const CURLcode code = global_init(); code != CURLE_OK) {
    return make_error(std::string("could not create the HTTP client: ") + curl_easy_strerror(code));
  }
  EasyPtr easy(curl_easy_init());
  if (!easy) return make_error("could not create the HTTP client: libcurl could not make a handle");
  return HttpClient(std::make_unique<Handle>(Handle{std::move(easy)}), timeout, stop, cancel);
}

HttpClient::HttpClient(std::unique_ptr<Handle> handle, std::chrono::milliseconds timeout, const std::atomic<bool>* stop,
                       const std::atomic<bool>* cancel)
    : handle_(std::move(handle)), timeout_(timeout), stop_(stop), cancel_(cancel) {}
HttpClient::HttpClient(HttpClient&&) noexcept = default;
HttpClient& HttpClient::operator=(HttpClient&&) noexcept = default;
HttpClient::~HttpClient() = default;

Result<HttpResponse> HttpClient::get(const std::string& url, const HttpHeaders& headers) {
  return perform(url, headers, nullptr, nullptr);
}

Result<HttpResponse> HttpClient::post(const std::string& url, const HttpHeaders& headers, const std::string& body) {
  return perform(url, headers, &body, nullptr);
}

Result<HttpResponse> HttpClient::post_streamed(const std::string& url, const HttpHeaders& headers,
                                               const std::string& body, const HeadHandler& on_head) {
  return perform(url, headers, &body, &on_head);
}

Result<HttpResponse> HttpClient::perform(const std::string& url, const HttpHeaders& headers, const std::string* body,
                                         const HeadHandler* on_head) {
  auto parsed = parse_url(url);
  if (!parsed) return parsed.error();
  auto header_list = build_header_list(headers, body != nullptr);
  if (!header_list) return header_list.error();
  const std::string& where = parsed->display;

  CURL* easy = handle_->easy.get();
  curl_easy_reset(easy);  // nothing of an earlier request carries over
  Transfer transfer;
  transfer.stop = stop_;
  transfer.cancel = cancel_;
  transfer.on_head = on_head;
  transfer.silence = timeout_;
  transfer.deadline = Clock::now() + timeout_;
  char error_buffer[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(easy, CURLOPT_CURLU, parsed->handle.get());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // time-outs must not use signals in a threaded process
  if (on_head == nullptr) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_PROXY, "");  // http_proxy and friends from the environment never apply
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error_buffer);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &on_header);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &on_body);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, header_list->get());
  if (stop_ != nullptr || cancel_ != nullptr || on_head != nullptr) {
    // libcurl calls this at least once a second, also while it waits.
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &on_progress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  }
  if (body != nullptr) {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body->data());
  } else {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  }

  const CURLcode code = curl_easy_perform(easy);
  // The handle must not keep pointers into this frame's objects.
  curl_easy_setopt(easy, CURLOPT_CURLU, nullptr);
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, nullptr);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, nullptr);

  const std::string detail = shown(error_buffer[0] != '\0' ? error_buffer : curl_easy_strerror(code));
  const bool timed_out = code == CURLE_OPERATION_TIMEDOUT || transfer.silence_expired;
  if (transfer.stopped) return make_error("request to " + where + " stopped: Corvanta is closing");
  if (transfer.cancelled) return make_error("request to " + where + " stopped: the page no longer waits for it");
  if (code != CURLE_OK && !transfer.head_complete) {
    if (timed_out) return make_error("request to " + where + " timed out after " + describe_duration(timeout_));
    return make_error("error sending request to " + where + ": " + detail);
  }

  HttpResponse response{transfer.status, std::move(transfer.content_type), std::move(transfer.body), std::nullopt,
                        transfer.reader_gone};
  if (code != CURLE_OK) {
    if (transfer.reader_gone) {
      response.body_error = "the reader of the response body from " + where + " stopped";
    } else if (transfer.callback_error) {
      response.body_error = "error handling the response from " + where + ": " + *transfer.callback_error;
    } else if (transfer.too_large) {
      response.body_error = "response body from " + where + " is larger than " +
                            (transfer.body_limit >= std::size_t{1024} * 1024
                                 ? std::to_string(transfer.body_limit / (std::size_t{1024} * 1024)) + " MiB"
                                 : std::to_string(transfer.body_limit / 1024) + " KiB");
    } else if (transfer.silence_expired && !transfer.deadline_fixed) {
      response.body_error = "request to " + where + " timed out: nothing arrived for " + describe_duration(timeout_) +
                            " while reading the response body";
    } else if (transfer.silence_expired || timed_out) {
      response.body_error = "request to " + where + " timed out after " + describe_duration(timeout_) +
                            " while reading the response body";
    } else {
      response.body_error = "error reading response body from " + where + ": " + detail;
    }
  }
  return response;
}

Result<nlohmann::json> json_body(const HttpResponse& response) {
  if (response.body_error) return make_error(*response.body_error);
  auto value =
      parse_json_limited(response.body, JsonLimits{.max_bytes = kMaxJsonReplyBytes, .max_values = kMaxJsonReplyValues});
  if (!value) return make_error("error decoding response body: " + value.error().message);
  return value;
}

std::string describe_duration(std::chrono::milliseconds duration) {
  const auto ms = duration.count();
  if (ms % 1000 == 0) return std::to_string(ms / 1000) + " s";
  return std::to_string(ms) + " ms";
}

}  // namespace corvanta
