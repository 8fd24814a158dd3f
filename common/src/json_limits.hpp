#pragma once
// Parsing JSON that comes from outside the process (the page, local servers)
// with a bound on nesting: a deeply nested value would otherwise cost stack
// on every later recursive walk (serialising it back, for one). Server
// replies are also bounded in size and in the number of values, checked
// before any value is built (each costs far more memory than its text).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "result.hpp"

namespace corvanta {

inline constexpr std::size_t kMaxJsonDepth = 128;

struct JsonLimits {
  std::size_t max_depth = kMaxJsonDepth;
  std::size_t max_bytes = SIZE_MAX;   // of the text
  std::size_t max_values = SIZE_MAX;  // every value counts, containers and their members alike
};

// One JSON value, or an error saying what is wrong and where ("parse error at
// line 1, column 7: ...", "nested deeper than 128 levels", "larger than
// 8388608 bytes", "more than 100000 values"), always valid UTF-8 and short
// enough to show.
Result<nlohmann::json> parse_json_limited(std::string_view text, const JsonLimits& limits = {});

// A parser or library message made fit to travel in a JSON string: the
// library's "[json.exception...] " prefix dropped, invalid UTF-8 replaced,
// cut to at most `max_bytes`.
std::string presentable_message(std::string_view message, std::size_t max_bytes = 200);

}  // namespace corvanta
