#include "rate_limiter.hpp"

#include <algorithm>

namespace corvanta::server {

bool RateLimiter::allow(const std::string& key, Clock::time_point now) {
  if (per_minute_ == 0) return true;
  const std::lock_guard lock(mutex_);
  if (buckets_.size() > 10'000 && now - last_sweep_ > std::chrono::seconds(10)) forget_idle(now);
  const double capacity = per_minute_;
  auto [it, added] = buckets_.try_emplace(key, Bucket{capacity, now});
  Bucket& bucket = it->second;
  if (!added) {
    const double seconds = std::chrono::duration<double>(now - bucket.updated).count();
    bucket.tokens = std::min(capacity, bucket.tokens + seconds * capacity / 60.0);
    bucket.updated = now;
  }
  if (bucket.tokens < 1.0) return false;
  bucket.tokens -= 1.0;
  return true;
}

std::size_t RateLimiter::tracked() const {
  const std::lock_guard lock(mutex_);
  return buckets_.size();
}

void RateLimiter::forget_idle(Clock::time_point now) {
  last_sweep_ = now;
  // A bucket idle for a minute is full again: forgetting it changes nothing.
  std::erase_if(buckets_, [now](const auto& entry) { return now - entry.second.updated > std::chrono::minutes(1); });
}

}  // namespace corvanta::server
