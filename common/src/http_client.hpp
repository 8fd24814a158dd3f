#pragma once
// The native side's HTTP client: one libcurl easy handle per client, one
// request at a time. Every request has a total time-out (connecting, sending,
// head and body together), follows no redirect, ignores proxy settings from
// the environment and speaks only http and https (a streamed request bounds
// the head and each silence instead, see post_streamed). Besides the caller's
// headers it sends exactly `Accept: */*` (and the Host and Content-Length
// that HTTP needs). Its error texts are its own and are shown to the user.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "result.hpp"

namespace corvanta {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpResponse {
  int status = 0;
  std::string content_type;  // empty when the server sent none
  std::string body;
  // Set when the head arrived but the body could not be read in full (the
  // connection broke, the time ran out, the body was too large); `body` then
  // holds what did arrive.
  std::optional<std::string> body_error;
  // A streamed body whose reader stopped taking pieces (see post_streamed).
  bool reader_gone = false;
};

// Takes a streamed body piece by piece as it arrives; false stops the
// transfer (nobody reads any more). While the body is silent it is also
// called now and then with an empty piece, which asks only whether the
// reader is still there.
using BodyPieces = std::function<bool(std::string_view piece)>;
// Decides, once the final head is in, where the body goes: to the returned
// function, or (when it returns an empty one) into HttpResponse::body.
using HeadHandler = std::function<BodyPieces(int status, const std::string& content_type)>;

class HttpClient {
 public:
  // Bodies larger than this are not read on: a misbehaving server must not
  // be able to fill memory.
  static constexpr std::size_t kMaxBodyBytes = std::size_t{64} * 1024 * 1024;
  // A streamed request's body that its head handler did not take (an error
  // status, whose text only a few hundred bytes of are shown) is read up to
  // this many bytes, and within one time-out in all.
  static constexpr std::size_t kMaxCollectedStreamBodyBytes = std::size_t{64} * 1024;

  // `stop` and `cancel`, when given, must outlive the client: once one
  // reads true, a running request ends within about a second with an error.
  // The shell sets `stop` when the window has closed and `cancel` when the
  // page that asked no longer waits for the answer (it stopped the call or
  // left), so nobody waits on a slow server.
  static Result<HttpClient> create(std::chrono::milliseconds timeout, const std::atomic<bool>* stop = nullptr,
                                   const std::atomic<bool>* cancel = nullptr);

  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;
  HttpClient(HttpClient&&) noexcept;
  HttpClient& operator=(HttpClient&&) noexcept;
  ~HttpClient();

  Result<HttpResponse> get(const std::string& url, const HttpHeaders& headers = {});
  // `headers` are sent in the given order, ahead of the client's Accept.
  Result<HttpResponse> post(const std::string& url, const HttpHeaders& headers, const std::string& body);

  // A POST whose answer may stream for many minutes. The client's time-out
  // bounds connecting, sending and the head, and after that every silence
  // (no byte of the body for that long), never the whole transfer. Once the
  // final head is in, `on_head` says where the body goes; a body it leaves
  // to HttpResponse::body gets one time-out in all and
  // kMaxCollectedStreamBodyBytes. The body limit counts streamed bytes too; a failure after the head is `body_error`,
  // a reader that stopped taking pieces is `reader_gone`.
  Result<HttpResponse> post_streamed(const std::string& url, const HttpHeaders& headers, const std::string& body,
                                     const HeadHandler& on_head);

 private:
  struct Handle;
  HttpClient(std::unique_ptr<Handle> handle, std::chrono::milliseconds timeout, const std::atomic<bool>* stop,
             const std::atomic<bool>* cancel);
  Result<HttpResponse> perform(const std::string& url, const HttpHeaders& headers, const std::string* body,
                               const HeadHandler* on_head);

  std::unique_ptr<Handle> handle_;
  std::chrono::milliseconds timeout_;
  const std::atomic<bool>* stop_;
  const std::atomic<bool>* cancel_;
};

// A reply is parsed as JSON only when it is at most this large and holds at
// most this many values: a model list or a chat answer is far smaller, and a
// 64 MiB `[0,0,...]` would otherwise become a tree of about a gigabyte.
inline constexpr std::size_t kMaxJsonReplyBytes = std::size_t{8} * 1024 * 1024;
inline constexpr std::size_t kMaxJsonReplyValues = 100000;

// The whole body of a response parsed as JSON, or the client's decoding
// error text ("error decoding response body: ...").
Result<nlohmann::json> json_body(const HttpResponse& response);

// "3 s", "300 ms": how error texts state a time-out.
std::string describe_duration(std::chrono::milliseconds duration);

}  // namespace corvanta
