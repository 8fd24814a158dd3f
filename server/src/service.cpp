#include "service.hpp"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <limits>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/uuid/detail/sha1.hpp>

#include "log.hpp"
#include "offload.hpp"

namespace corvanta::server {

using namespace std::chrono_literals;

namespace {

constexpr std::size_t kHeaderLimit = std::size_t{16} * 1024;

// The route a request names, as logged: never the id or the query itself.
std::string route_name(std::string_view target) {
  const std::string_view path = target.substr(0, target.find('?'));
  if (path.starts_with("/api/integrations/") && path.ends_with("/vote")) return "/api/integrations/{id}/vote";
  for (std::string_view known : {"/api/chat", "/api/anthropic-proxy", "/api/knowledge", "/api/integrations",
                                 "/api/integrations/suggest", "/healthz"}) {
    if (path == known) return std::string(known);
  }
  return "other";
}

bool origin_allowed(const ServerConfig& config, std::string_view origin) {
  return std::ranges::any_of(config.allowed_origins, [origin](const auto& allowed) { return allowed == origin; });
}

}  // namespace

std::string address_subject(const std::string& salt, const std::string& address) {
  boost::uuids::detail::sha1 hash;
  hash.process_bytes(salt.data(), salt.size());
  hash.process_bytes("\n", 1);
  hash.process_bytes(address.data(), address.size());
  boost::uuids::detail::sha1::digest_type digest;
  hash.get_digest(digest);
  char text[41];
  // Eight hex digits of each 32-bit word always fit the nine bytes given.
  for (std::size_t i = 0; i < 5; ++i) (void)std::snprintf(text + i * 8, 9, "%08x", digest[i]);
  return {text, 40};
}

std::string utc_day() { return iso_now().substr(0, 10); }

Service::Service(ServerConfig config, std::unique_ptr<Store> store)
    : config_(std::move(config)),
      store_(std::move(store)),
      per_user_(config_.limits.per_user_per_minute),
      per_address_(config_.limits.per_address_per_minute),
      database_pool_(config_.database_url.empty() ? 1 : config_.database_connections),
      upstream_pool_(config_.upstream.workers) {
  auto salt = store_->address_salt();
  address_salt_ = salt ? *salt : std::string{};
}

Service::~Service() {
  stop();
  upstream_pool_.join();
  database_pool_.join();
}

Result<std::uint16_t> Service::listen() {
  boost::system::error_code ec;
  const auto address = net::ip::make_address(config_.listen_address, ec);
  if (ec) return make_error("cannot listen on \"" + config_.listen_address + "\": not an IP address");
  const tcp::endpoint endpoint(address, config_.port);
  acceptor_.open(endpoint.protocol(), ec);
  if (!ec) acceptor_.set_option(net::socket_base::reuse_address(true), ec);
  if (!ec) acceptor_.bind(endpoint, ec);
  if (!ec) acceptor_.listen(net::socket_base::max_listen_connections, ec);
  if (ec)
    return make_error("cannot listen on " + config_.listen_address + ":" + std::to_string(config_.port) + ": " +
                      ec.message());
  return acceptor_.local_endpoint().port();
}

void Service::run() {
  net::signal_set signals(io_, SIGINT, SIGTERM);
  signals.async_wait([this](const boost::system::error_code& ec, int) {
    if (!ec) stop();
  });
  net::co_spawn(io_, accept_loop(), net::detached);
  io_.run();
}

void Service::stop() {
  if (stopping_.exchange(true)) return;
  // Upstream transfers see the flag within about a second; nothing the
  // clients were promised is in flight here, since every write has
  // committed before its answer.
  net::post(io_, [this] {
    boost::system::error_code ignored;
    acceptor_.close(ignored);
    io_.stop();
  });
  upstream_pool_.stop();
  database_pool_.stop();
}

net::awaitable<void> Service::accept_loop() {
  for (;;) {
    boost::system::error_code ec;
    tcp::socket socket = co_await acceptor_.async_accept(net::redirect_error(net::use_awaitable, ec));
    if (ec) {
      if (stopping_ || ec == net::error::operation_aborted) co_return;
      // Out of descriptors and the like: wait a moment instead of spinning.
      log_event("warning", "accept_failed", {{"error", ec.message()}});
      net::steady_timer pause(io_, 100ms);
      co_await pause.async_wait(net::redirect_error(net::use_awaitable, ec));
      continue;
    }
    net::co_spawn(io_, session(std::move(socket)), net::detached);
  }
}

net::awaitable<void> Service::session(tcp::socket socket) {
  beast::tcp_stream stream(std::move(socket));
  boost::system::error_code ec;
  const auto peer = stream.socket().remote_endpoint(ec);
  const std::string peer_address = ec ? std::string{} : peer.address().to_string();
  beast::flat_buffer buffer;
  for (;;) {
    http::request_parser<http::string_body> parser;
    parser.header_limit(kHeaderLimit);
    // The cap is set once the head is in: set before, a declared length
    // above it would fail the head, and the client would get no answer.
    parser.body_limit(std::numeric_limits<std::uint64_t>::max());
    stream.expires_after(30s);
    co_await http::async_read_header(stream, buffer, parser, net::redirect_error(net::use_awaitable, ec));
    if (ec) break;
    parser.body_limit(config_.limits.max_body_bytes);
    const auto length = parser.content_length();
    bool too_large = length && *length > config_.limits.max_body_bytes;
    if (!too_large) {
      co_await http::async_read(stream, buffer, parser, net::redirect_error(net::use_awaitable, ec));
      too_large = ec == http::error::body_limit;
      if (ec && !too_large) break;
    }
    if (too_large) {
      // Answer, then read what the client still sends for a moment, so it
      // sees the answer instead of a reset connection.
      HttpRequest head = parser.release();
      head.keep_alive(false);
      Reply reply{413,
                  {{"error", "The request body is too large (at most " + std::to_string(config_.limits.max_body_bytes) +
                                 " bytes)"}}};
      co_await send(stream, head, reply);
      log_event("info", "request",
                {{"method", std::string(head.method_string())}, {"route", route_name(head.target())}, {"status", 413}});
      // The rest of a declared body is read and dropped (up to 64 MiB, for
      // at most 5 s): a client still sending would see a reset instead.
      constexpr std::size_t kMaxDrain = std::size_t{64} * 1024 * 1024;
      const std::size_t declared =
          length ? static_cast<std::size_t>(std::min<std::uint64_t>(*length, kMaxDrain)) : kMaxDrain;
      stream.expires_after(5s);
      std::array<char, std::size_t{16} * 1024> sink{};
      for (std::size_t drained = buffer.size(); drained < declared;) {
        const std::size_t n =
            co_await stream.async_read_some(net::buffer(sink), net::redirect_error(net::use_awaitable, ec));
        if (ec) break;
        drained += n;
      }
      break;
    }
    HttpRequest request = parser.release();
    stream.expires_never();
    std::string address = peer_address;
    if (!config_.client_address_header.empty()) {
      const auto named = request.find(config_.client_address_header);
      if (named != request.end()) {
        std::string_view value = named->value();
        value = value.substr(value.rfind(',') == std::string_view::npos ? 0 : value.rfind(',') + 1);
        while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
        if (!value.empty()) address = std::string(value);
      }
    }
    co_await handle(stream, request, address);
    if (!request.keep_alive() || stopping_) break;
  }
  stream.socket().shutdown(tcp::socket::shutdown_send, ec);
}

void Service::add_common_headers(http::fields& fields, const HttpRequest& request) const {
  fields.set(http::field::cache_control, "no-store");
  fields.set("X-Content-Type-Options", "nosniff");
  const auto origin = request.find(http::field::origin);
  if (origin != request.end() && origin_allowed(config_, origin->value())) {
    fields.set(http::field::access_control_allow_origin, origin->value());
    fields.set(http::field::vary, "Origin");
  }
}

net::awaitable<void> Service::send(beast::tcp_stream& stream, const HttpRequest& request, const Reply& reply) {
  http::response<http::string_body> response{static_cast<http::status>(reply.status), request.version()};
  add_common_headers(response.base(), request);
  response.set(http::field::content_type, "application/json");
  response.body() = reply.body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  response.keep_alive(request.keep_alive() && !stopping_);
  response.prepare_payload();
  stream.expires_after(60s);
  boost::system::error_code ec;
  co_await http::async_write(stream, response, net::redirect_error(net::use_awaitable, ec));
  stream.expires_never();
}

net::awaitable<void> Service::handle(beast::tcp_stream& stream, HttpRequest& request, const std::string& address) {
  const auto started = std::chrono::steady_clock::now();
  const std::string route = route_name(request.target());
  unsigned status = 0;
  const auto origin = request.find(http::field::origin);
  const bool foreign = origin != request.end() && !origin_allowed(config_, origin->value());
  if (foreign) {
    // Only the app may call from a web page; programs without an Origin may.
    Reply reply{403, {{"error", "This origin may not use the service"}}};
    co_await send(stream, request, reply);
    status = reply.status;
  } else if (request.method() == http::verb::options) {
    http::response<http::empty_body> response{http::status::no_content, request.version()};
    add_common_headers(response.base(), request);
    response.set(http::field::access_control_allow_methods, "GET, POST, OPTIONS");
    response.set(http::field::access_control_allow_headers, "Content-Type");
    response.set(http::field::access_control_max_age, "600");
    response.keep_alive(request.keep_alive());
    boost::system::error_code ec;
    co_await http::async_write(stream, response, net::redirect_error(net::use_awaitable, ec));
    status = 204;
  } else if (route != "/healthz" && !per_address_.allow(address)) {
    Reply reply{429, {{"error", "Too many requests: the rate limit is reached. Wait a minute and try again."}}};
    co_await send(stream, request, reply);
    status = reply.status;
  } else if (route == "/api/chat" && request.method() == http::verb::post) {
    unsigned streamed_status = 0;
    auto reply = co_await chat(stream, request, address, streamed_status);
    if (reply) {
      co_await send(stream, request, *reply);
      status = reply->status;
    } else {
      status = streamed_status;
    }
  } else {
    Reply reply = co_await route_request(request, address);
    co_await send(stream, request, reply);
    status = reply.status;
  }
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
  log_event("info", "request",
            {{"method", std::string(request.method_string())}, {"route", route}, {"status", status}, {"ms", ms}});
}

}  // namespace corvanta::server
