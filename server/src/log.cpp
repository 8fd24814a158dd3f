#include "log.hpp"

#include "iso_time.hpp"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>

namespace corvanta::server {

void log_event(std::string_view level, std::string_view event, nlohmann::json fields) {
  static std::mutex mutex;
  fields["ts"] = iso_now();
  fields["level"] = level;
  fields["event"] = event;
  const std::string line = fields.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  const std::lock_guard lock(mutex);
  // A log line that stderr cannot take has nowhere else to be reported.
  (void)std::fwrite(line.data(), 1, line.size(), stderr);
  (void)std::fflush(stderr);
}

}  // namespace corvanta::server
