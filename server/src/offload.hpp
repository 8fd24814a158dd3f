#pragma once
// Runs blocking work (a database statement, an upstream call) on a thread
// pool and resumes the waiting coroutine on its own executor with the
// result: no thread waits for a client, and the network thread never waits
// for the work.
//
// Callers pass a named lambda (std::move(work)), never a temporary: GCC 12
// destroys a temporary with a destructor twice inside a co_await expression.
#include <type_traits>
#include <utility>

#include <boost/asio/async_result.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace corvanta::server {

template <class Work>
boost::asio::awaitable<std::invoke_result_t<Work&>> offload(boost::asio::thread_pool& pool, Work work) {
  namespace net = boost::asio;
  using R = std::invoke_result_t<Work&>;
  auto home = co_await net::this_coro::executor;
  co_return co_await net::async_initiate<const net::use_awaitable_t<>&, void(R)>(
      [&pool, home](auto handler, Work task) {
        net::post(pool, [handler = std::move(handler), task = std::move(task), home]() mutable {
          R result = task();
          net::post(home, [handler = std::move(handler), result = std::move(result)]() mutable {
            std::move(handler)(std::move(result));
          });
        });
      },
      net::use_awaitable, std::move(work));
}

}  // namespace corvanta::server
