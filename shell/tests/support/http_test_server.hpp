#pragma once
// A small, real HTTP/1.1 server on 127.0.0.1 with an ephemeral port, for tests
// that must see exactly what the HTTP client puts on the wire. Responses are
// scripted per path; every request is recorded with its raw head and body.
// Each connection gets its own thread and is closed after one answer.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace corvanta::testing {

struct ScriptedResponse {
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers{};  // sent after Content-Length
  std::string body{};
  // Runs on the connection's thread after the request was read and recorded,
  // before anything is sent (to hold an answer back until the test says so).
  std::function<void()> before_answer{};
  // Read the request, then send nothing until the server is destroyed.
  bool never_answer = false;
  // Sent verbatim instead of the answer built from status, headers and body
  // (to send a head that promises more body than follows, say).
  std::optional<std::string> raw{};
  // After answering, keep the connection open until the server is destroyed.
  bool hold_open = false;

  // Sent after the answer, one after another, to write a body in pieces:
  // each waits for its `before` (to hold the rest back until the test has
  // seen what came so far). Then `hold_open` applies.
  struct Piece {
    std::function<void()> before{};
    std::string bytes{};
  };
  std::vector<Piece> pieces{};
  // When set: after everything was sent, wait for the client to close the
  // connection and then call this (not when the server is destroyed first).
  std::function<void()> after_client_closed{};
};

struct RecordedRequest {
  std::string method;
  std::string target;    // request-target exactly as sent, e.g. "//v1/chat/completions"
  std::string raw_head;  // request line and header lines, CRLFs included, up to the blank line
  std::vector<std::pair<std::string, std::string>> headers;  // in the order sent
  std::string body;

  // Values of every header named `name` (compared without regard to case).
  [[nodiscard]] std::vector<std::string> header_values(const std::string& name) const;
};

class HttpTestServer {
 public:
  HttpTestServer();   // listening when constructed; aborts the test run if it cannot bind
  ~HttpTestServer();  // releases held connections and joins every thread
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  [[nodiscard]] int port() const { return port_; }
  [[nodiscard]] std::string url() const;  // "http://127.0.0.1:{port}"

  // The answer for requests whose target (query included) equals `target`.
  void on(const std::string& target, ScriptedResponse response);
  // The answer for every target without its own script (default: 404, empty body).
  void otherwise(ScriptedResponse response);

  [[nodiscard]] std::vector<RecordedRequest> requests() const;
  [[nodiscard]] std::size_t connections() const { return connections_.load(); }

 private:
  void accept_loop();
  void serve(int fd);
  ScriptedResponse script_for(const std::string& target) const;
  void wait_for_stop();

  int listen_fd_ = -1;
  int wake_fds_[2] = {-1, -1};
  int port_ = 0;
  std::thread acceptor_;
  mutable std::mutex mutex_;
  std::condition_variable stopped_cv_;
  bool stopping_ = false;
  std::map<std::string, ScriptedResponse> scripts_;
  ScriptedResponse fallback_{.status = 404};
  std::vector<RecordedRequest> requests_;
  std::vector<std::thread> connection_threads_;
  std::atomic<std::size_t> connections_{0};
};

// A loopback port with no listener at the moment of the call.
int unused_port();

// A one-shot signal with a bounded wait, for ordering threads in tests
// without sleeping.
class Signal {
 public:
  void notify();
  // True once notified; false when `seconds` passed first (a deadlock guard,
  // not a timing check).
  bool wait(int seconds = 20);

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  bool set_ = false;
};

}  // namespace corvanta::testing
