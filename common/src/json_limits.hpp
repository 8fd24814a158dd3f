#pragma once
// Parsing JSON that comes from outside the process (the page, local servers)
// with a bound on nesting: a deeply nested value would otherwise cost stack
// on every later recursive walk (serialising it back, for one).
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "result.hpp"

namespace corvanta {

inline constexpr std::size_t kMaxJsonDepth = 128;

// One JSON value, or an error saying what is wrong and where ("parse error at
// line 1, column 7: ...", "nested deeper than 128 levels"), always valid
// UTF-8 and short enough to show.
Result<nlohmann::json> parse_json_limited(std::string_view text, std::size_t max_depth = kMaxJsonDepth);

// A parser or library message made fit to travel in a JSON string: the
// library's "[json.exception...] " prefix dropped, invalid UTF-8 replaced,
// cut to at most `max_bytes`.
std::string presentable_message(std::string_view message, std::size_t max_bytes = 200);

}  // namespace corvanta
