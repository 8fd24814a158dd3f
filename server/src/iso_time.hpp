#pragma once

#include <string>

namespace corvanta::server {

// The current time, ISO-8601 UTC with milliseconds ("2026-12-15T21:40:05.123Z"):
// the form the store keeps and the logs print.
std::string iso_now();

}  // namespace corvanta::server
