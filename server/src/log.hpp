#pragma once
// Structured logs: one JSON object a line on standard error. Callers pass
// only what may be kept: routes, statuses, durations, counts. Never
// addresses, user ids, bodies, tokens or keys.
#include <string_view>

#include <nlohmann/json.hpp>

namespace corvanta::server {

void log_event(std::string_view level, std::string_view event, nlohmann::json fields = nlohmann::json::object());

}  // namespace corvanta::server
