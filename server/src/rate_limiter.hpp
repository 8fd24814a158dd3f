#pragma once
// Requests per minute per key (a user id, a client address), as a token
// bucket: a burst up to the limit, then one request per 60/limit seconds.
// Kept in memory only; idle keys are forgotten so memory stays bounded.
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace corvanta::server {

class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;
  explicit RateLimiter(std::uint32_t per_minute) : per_minute_(per_minute) {}
  // Whether `key` may make one more request now (and counts it).
  bool allow(const std::string& key, Clock::time_point now = Clock::now());
  [[nodiscard]] std::size_t tracked() const;

 private:
  struct Bucket {
    double tokens;
    Clock::time_point updated;
  };
  void forget_idle(Clock::time_point now);

  std::uint32_t per_minute_;
  mutable std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
  Clock::time_point last_sweep_{};
};

}  // namespace corvanta::server
