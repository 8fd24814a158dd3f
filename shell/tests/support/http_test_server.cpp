/*
 * Plays back scripted answers to real HTTP clients: one thread accepts connections, and each
 * connection's thread reads a request, records it, looks up the script for its target and sends
 * what that says. Scripts, recorded requests, the thread list and the stop flag share one mutex,
 * which is not held during socket reads, sends or script callbacks. Shutdown reaches waiting
 * threads in two ways: a byte in the wake pipe ends polls, and a condition variable releases
 * connections that are merely held open. A script must be registered before its request is read,
 * or the fallback answers.
 */
#include "http_test_server.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace corvanta::testing {
namespace {

[[noreturn]] void die(const char* what) {
  std::perror(what);
  std::abort();
}

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

const char* reason_phrase(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 401:
      return "Unauthorized";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    default:
      return "Status";
  }
}

// Waits until `fd` is readable or the wake pipe fires; false on the latter.
bool wait_readable(int fd, int wake_fd) {
  pollfd fds[2] = {{fd, POLLIN, 0}, {wake_fd, POLLIN, 0}};
  while (true) {
    const int n = ::poll(fds, 2, -1);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    // Nothing reads the byte out of the pipe, so one write stays visible to every thread that
    // polls it, and a stop wins over pending data. Hang-ups and errors on fd count as readable,
    // leaving the next call on it to report them.
    if ((fds[1].revents & (POLLIN | POLLHUP)) != 0) return false;
    return true;
  }
}

void send_all(int fd, const std::string& data) {
  std::size_t sent = 0;
  while (sent < data.size()) {
    const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;  // the client went away; nothing to do
    sent += static_cast<std::size_t>(n);
  }
}

}  // namespace

std::vector<std::string> RecordedRequest::header_values(const std::string& name) const {
  std::vector<std::string> values;
  for (const auto& [key, value] : headers) {
    if (lower(key) == lower(name)) values.push_back(value);
  }
  return values;
}

HttpTestServer::HttpTestServer() {
  if (::pipe(wake_fds_) != 0) die("pipe");
  listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listen_fd_ < 0) die("socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel choose; getsockname reads the choice back below. The thread starts last
  // because accept_loop uses the listening socket.
  address.sin_port = 0;
  if (::bind(listen_fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) die("bind");
  if (::listen(listen_fd_, 64) != 0) die("listen");
  socklen_t length = sizeof address;
  if (::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) die("getsockname");
  port_ = ntohs(address.sin_port);
  acceptor_ = std::thread([this] { accept_loop(); });
}

// The order matters. stopping_ is set under the lock so no waiter misses the notification between
// its test and its sleep. The acceptor is joined first, as it alone adds to connection_threads_,
// which can then be walked without the lock. Descriptors are closed last because the threads poll
// them. A script callback that still blocks delays the join.
HttpTestServer::~HttpTestServer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stopped_cv_.notify_all();
  const char byte = 0;
  (void)!::write(wake_fds_[1], &byte, 1);
  acceptor_.join();
  for (auto& thread : connection_threads_) thread.join();
  ::close(listen_fd_);
  ::close(wake_fds_[0]);
  ::close(wake_fds_[1]);
}

std::string HttpTestServer::url() const { return "http://127.0.0.1:" + std::to_string(port_); }

void HttpTestServer::on(const std::string& target, ScriptedResponse response) {
  std::lock_guard lock(mutex_);
  scripts_[target] = std::move(response);
}

void HttpTestServer::otherwise(ScriptedResponse response) {
  std::lock_guard lock(mutex_);
  fallback_ = std::move(response);
}

std::vector<RecordedRequest> HttpTestServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

ScriptedResponse HttpTestServer::script_for(const std::string& target) const {
  std::lock_guard lock(mutex_);
  const auto found = scripts_.find(target);
  // Returned as a copy, so serve can use it without the lock while a test replaces the entry.
  return found != scripts_.end() ? found->second : fallback_;
}

void HttpTestServer::wait_for_stop() {
  std::unique_lock lock(mutex_);
  stopped_cv_.wait(lock, [this] { return stopping_; });
}

void HttpTestServer::accept_loop() {
  while (wait_readable(listen_fd_, wake_fds_[0])) {
    const int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    ++connections_;
    std::lock_guard lock(mutex_);
    connection_threads_.emplace_back([this, fd] {
      serve(fd);
      ::close(fd);
    });
  }
}

void HttpTestServer::serve(int fd) {
  constexpr std::size_t kMaxHead = 1 << 20;
  std::string data;
  char buffer[16 * 1024];
  auto read_more = [&]() {
    if (!wait_readable(fd, wake_fds_[0])) return false;
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) return false;
    data.append(buffer, static_cast<std::size_t>(n));
    return true;
  };

  std::size_t head_end;
  // The search covers all data so far, so a blank line split across two reads is found. A
  // connection that ends before the blank line leaves no record.
  while ((head_end = data.find("\r\n\r\n")) == std::string::npos) {
    if (data.size() > kMaxHead || !read_more()) return;
  }

  RecordedRequest request;
  // Keeps the CRLF of the last header line, so the loop below finds a line end each time. For "GET
  // /a HTTP/1.1", "Host: x" and the blank line, head_end is 24 and raw_head 26 bytes; start goes
  // from 17 to 26, and the loop ends.
  request.raw_head = data.substr(0, head_end + 2);
  std::size_t line_end = request.raw_head.find("\r\n");
  const std::string request_line = request.raw_head.substr(0, line_end);
  const auto first_space = request_line.find(' ');
  const auto second_space = request_line.find(' ', first_space + 1);
  request.method = request_line.substr(0, first_space);
  request.target = request_line.substr(first_space + 1, second_space - first_space - 1);
  std::size_t content_length = 0;
  for (std::size_t start = line_end + 2; start < request.raw_head.size(); start = line_end + 2) {
    line_end = request.raw_head.find("\r\n", start);
    const std::string line = request.raw_head.substr(start, line_end - start);
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string name = line.substr(0, colon);
    std::string value = trim(line.substr(colon + 1));
    if (lower(name) == "content-length") content_length = std::strtoul(value.c_str(), nullptr, 10);
    request.headers.emplace_back(std::move(name), std::move(value));
  }
  // The subtraction cannot wrap, since the blank line at head_end was found. Body bytes that came
  // with the head already count.
  while (data.size() - (head_end + 4) < content_length) {
    if (!read_more()) return;
  }
  request.body = data.substr(head_end + 4, content_length);
  const ScriptedResponse script = script_for(request.target);
  {
    // Recorded before any answer is sent, so a client holding its response will find its request
    // in requests().
    std::lock_guard lock(mutex_);
    requests_.push_back(std::move(request));
  }

  if (script.never_answer) {
    wait_for_stop();
    return;
  }
  if (script.before_answer) script.before_answer();
  if (script.raw) {
    send_all(fd, *script.raw);
  } else {
    std::string answer = "HTTP/1.1 " + std::to_string(script.status) + " " + reason_phrase(script.status) + "\r\n";
    // Counts script.body alone; bytes from pieces come on top and are not announced here.
    answer += "Content-Length: " + std::to_string(script.body.size()) + "\r\n";
    answer += "Connection: close\r\n";
    for (const auto& [name, value] : script.headers) answer += name + ": " + value + "\r\n";
    answer += "\r\n";
    answer += script.body;
    send_all(fd, answer);
  }
  for (const ScriptedResponse::Piece& piece : script.pieces) {
    if (piece.before) piece.before();
    send_all(fd, piece.bytes);
  }
  // Takes precedence over hold_open, as both ways out of this block return. A recv error counts as
  // the client's close, just like a result of 0.
  if (script.after_client_closed) {
    // Whatever the client still sends is read and dropped; its end of the
    // connection closing is what counts.
    while (wait_readable(fd, wake_fds_[0])) {
      if (::recv(fd, buffer, sizeof buffer, 0) <= 0) {
        script.after_client_closed();
        return;
      }
    }
    return;
  }
  if (script.hold_open) wait_for_stop();
}

int unused_port() {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) die("socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port field is still 0 from the initialiser, so the kernel picks a free one. Once fd is
  // closed, nothing reserves it.
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) die("bind");
  socklen_t length = sizeof address;
  if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) die("getsockname");
  ::close(fd);
  return ntohs(address.sin_port);
}

void Signal::notify() {
  {
    std::lock_guard lock(mutex_);
    set_ = true;
  }
  cv_.notify_all();
}

bool Signal::wait(int seconds) {
  std::unique_lock lock(mutex_);
  // The flag is never cleared, so a notify that came first makes this return at once, and a
  // spurious wake-up does not end the wait.
  return cv_.wait_for(lock, std::chrono::seconds(seconds), [this] { return set_; });
}

}  // namespace corvanta::testing
