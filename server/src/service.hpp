#pragma once
// The HTTP service: one network thread runs every connection as a coroutine
// (Boost.Asio/Beast), so a waiting client costs no thread. Database work
// runs on a small pool and upstream calls on a bounded pool of their own;
// both hand their results back to the network thread.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <nlohmann/json.hpp>

#include "config.hpp"
#include "rate_limiter.hpp"
#include "store.hpp"
#include "upstream.hpp"

namespace corvanta::server {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;
using HttpRequest = http::request<http::string_body>;

class Service {
 public:
  Service(ServerConfig config, std::unique_ptr<Store> store);
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;
  Service(Service&&) = delete;
  Service& operator=(Service&&) = delete;
  ~Service();

  // Binds the listening socket; the port actually bound (for port 0).
  Result<std::uint16_t> listen();
  // Serves until stop() or SIGINT/SIGTERM; `on_ready` runs once listening.
  void run();
  // Safe from any thread.
  void stop();

  // One request, answered on `stream`. Public for the session loop.
  net::awaitable<void> handle(beast::tcp_stream& stream, HttpRequest& request, const std::string& address);

  struct Reply {
    unsigned status = 200;
    nlohmann::json body = nlohmann::json::object();
  };

 private:
  net::awaitable<void> accept_loop();
  net::awaitable<void> session(tcp::socket socket);

  net::awaitable<Reply> route_request(HttpRequest& request, const std::string& address);
  net::awaitable<Reply> integrations();
  net::awaitable<Reply> vote(const std::string& id, const HttpRequest& request);
  net::awaitable<Reply> suggest(const HttpRequest& request);
  net::awaitable<Reply> knowledge(const HttpRequest& request);
  net::awaitable<Reply> healthz();
  net::awaitable<Reply> anthropic_proxy(const HttpRequest& request);
  // Streams itself when asked to; otherwise gives the reply to send.
  // `streamed_status` tells the log what a streamed answer began with.
  net::awaitable<std::optional<Reply>> chat(beast::tcp_stream& stream, const HttpRequest& request,
                                            const std::string& address, unsigned& streamed_status);
  net::awaitable<unsigned> stream_chat(beast::tcp_stream& stream, const HttpRequest& request,
                                       std::vector<ChatMessage> messages, std::function<void()> refund);

  // Takes one free answer from today's budgets; the error when none is left.
  net::awaitable<std::optional<ApiError>> take_free_answer(const std::string& address, std::function<void()>& refund);
  void add_common_headers(http::fields& fields, const HttpRequest& request) const;
  net::awaitable<void> send(beast::tcp_stream& stream, const HttpRequest& request, const Reply& reply);

  ServerConfig config_;
  std::unique_ptr<Store> store_;
  net::io_context io_{1};
  tcp::acceptor acceptor_{io_};
  std::atomic<bool> stopping_{false};
  RateLimiter per_user_;
  RateLimiter per_address_;
  std::string address_salt_;
  net::thread_pool database_pool_;
  net::thread_pool upstream_pool_;
};

// A client address made unlinkable to the person outside this database:
// SHA-1 of the database's salt and the address, in hex.
std::string address_subject(const std::string& salt, const std::string& address);
// Today's UTC date as YYYY-MM-DD.
std::string utc_day();

}  // namespace corvanta::server
